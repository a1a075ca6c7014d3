/*
 * Runs a timed attack of floor fire while the father stands behind his shield. BeginPhase starts a
 * short opening that sends him along his path, raises the shield and hands over to Patterns, which
 * shows one pattern per turn and then calls EndPhase. Between turns randomIndex carries the last
 * pattern, so the next draw can avoid it.
 */
#include "bosses/minifight/FirePhase.h"
#include "bosses/BossShield.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "foundation/audio/AudioManagerController.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"

int FirePhase::DrawPattern(int count, int previous) {
    if (count <= 0) return 0;
    if (count < 2 || previous < 0 || previous >= count) return engine::Random::Range(0, count);
    // One draw among the others instead of drawing until different, so thin content cannot hang it.
    const int drawn = engine::Random::Range(0, count - 1);
    // Draws from previous upwards move up by one to step over it: with count 4 and previous 1, the
    // draws 0, 1, 2 become 0, 2, 3.
    return drawn >= previous ? drawn + 1 : drawn;
}

void FirePhase::BeginPhase() {
    beginning = StartRoutine(Begin());
}

engine::Routine FirePhase::Begin() {
    co_await engine::WaitForSeconds{1.0f};
    if (WayPoint* path = zadDadPath.Get()) path->FollowPath();
    if (BossShield* guard = shield.Get()) guard->FadeIn(1.0f);
    const int count = static_cast<int>(firePatterns.size());
    if (count < 2)
        engine::Log::Error("FirePhase needs at least two fire patterns and has " + std::to_string(count) +
                               "; patterns may follow themselves",
                           &GetObject());
    // This index is not shown itself; it stands in as the previous pattern for the first draw in
    // Patterns.
    randomIndex = count > 0 ? engine::Random::Range(0, count) : 0;
    patterns = StartRoutine(Patterns());
}

void FirePhase::ZadDadArrivedToPosition() {
    if (NPCController* father = zadDadController.Get())
        father->HappyAnimation(fireTimeOn * static_cast<float>(timesToEndPhase));
}

engine::Routine FirePhase::Patterns() {
    co_await engine::WaitForSeconds{1.0f};
    const int count = static_cast<int>(firePatterns.size());
    // With no patterns the loop is skipped and the phase still ends, so the fight is not left
    // waiting.
    for (turnsPlayed = 0; turnsPlayed < timesToEndPhase && count > 0; ++turnsPlayed) {
        randomIndex = DrawPattern(count, randomIndex);
        engine::Ref<engine::Object> pattern = firePatterns[static_cast<std::size_t>(randomIndex)];
        engine::Log::Info("Fire phase: pattern " + std::to_string(randomIndex + 1) + " warns");
        if (engine::Object* shown = pattern.Get()) shown->SetActive(true);
        co_await engine::WaitForSeconds{1.2f};
        if (AudioManagerController* audio = AudioManagerController::Instance())
            audio->PlaySFX("LV_05_FINAL_STAGE_FLOOR_FIRE_FULL");
        co_await engine::WaitForSeconds{1.3f};
        if (engine::Object* shake = shakeCameraObject.Get()) shake->SetActive(true);
        // The 1.3 seconds waited since the sound count towards fireTimeOn, so with 3.0 the shake
        // lasts 1.7 seconds; fireTimeOn must not be below 1.3.
        co_await engine::WaitForSeconds{fireTimeOn - 1.3f};
        if (engine::Object* shake = shakeCameraObject.Get()) shake->SetActive(false);
        if (engine::Object* shown = pattern.Get()) shown->SetActive(false);
    }
    EndPhase();
}

void FirePhase::EndPhase() {
    if (WayPoint* path = zadDadPath.Get()) path->ResetPath();
    if (NPCController* father = zadDadController.Get()) father->ForceIdle();
    beginning.Stop();
    patterns.Stop();
    if (BossShield* guard = shield.Get()) guard->FadeOut(0.5f);
    engine::Log::Info("Fire phase: ends");
    // Comes last because it lets the fight begin its next phase, so this one has already let go of
    // the father.
    MF_Phase::EndPhase();
}

void FirePhase::OnDestroy() {
    beginning.Stop();
    patterns.Stop();
}
