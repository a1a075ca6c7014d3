/*
 * Runs a boss phase as rounds: hide the figures, shuffle them over the spots, show them, let one
 * clone fire, then wait for hasEnergyBallHit. A collided ball sets that flag with no hit counted;
 * a hit on the father plays his reaction and adds to currentHits first. onHitRoutine makes the hit
 * win when both happen together. BeginPhase starts the chain, and when the count reaches
 * hitTimesToComplete, Closing tidies up and hands over to the base class.
 */
#include "bosses/minifight/CloneWheelPhase.h"
#include "bosses/FlashMaterial.h"
#include "bosses/minifight/CloneWheelClone.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "npc/older/NPCController.h"

namespace {

constexpr float Above = 0.3f;

void Play(const char* id) {
    if (AudioManagerController* audio = AudioManagerController::Instance()) audio->PlaySFX(id);
}

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.Get()) o->SetActive(shown);
}

void SetShown(const engine::Ref<CloneWheelClone>& figure, bool shown) {
    if (CloneWheelClone* f = figure.Get()) f->GetObject().SetActive(shown);
}

} // namespace

void CloneWheelPhase::OnFrame() {
    // The hit areas are carried along with the father and the hero every frame, 0.3 above their
    // positions, from BeginPhase until Closing clears this flag.
    if (!running) return;
    if (engine::Object* area = zadDadHitCollider.Get())
        if (CloneWheelClone* father = zadDadController.Get())
            area->transform.SetPosition(father->GetTransform().Position() +
                                        engine::Vector3{0.0f, Above, 0.0f});
    if (engine::Object* area = zadHitCollider.Get())
        if (HeroBody* hero = HeroBody::Current())
            area->transform.SetPosition(hero->GetTransform().Position() + engine::Vector3{0.0f, Above, 0.0f});
}

void CloneWheelPhase::Poof() {
    for (const engine::Ref<engine::ParticleSystem>& smoke : poofParticles)
        if (engine::ParticleSystem* p = smoke.Get()) p->Play();
}

void CloneWheelPhase::ShowFigures(bool shown) {
    for (const engine::Ref<CloneWheelClone>& clone : clones)
        SetShown(clone, shown);
    SetShown(zadDadController, shown);
}

void CloneWheelPhase::HideRing() {
    for (const engine::Ref<CloneWheelClone>& figure : clonesOnPositions)
        SetShown(figure, false);
}

void CloneWheelPhase::BeginPhase() {
    if (clonesOnPositions.size() != cloneSpawnPositions.size())
        clonesOnPositions.resize(cloneSpawnPositions.size());
    // Three clones need four spots, the fourth being the father's. A wrong layout is only logged:
    // the phase still runs, with PlaceFigures doubling figures up or leaving spots empty.
    if (cloneSpawnPositions.size() != clones.size() + 1)
        engine::Log::Error("CloneWheelPhase needs one spot more than its " + std::to_string(clones.size()) +
                               " clones and has " + std::to_string(cloneSpawnPositions.size()) +
                               "; figures may share a spot",
                           &GetObject());
    if (clones.empty())
        engine::Log::Error("CloneWheelPhase has no clones; nothing fires at Zad", &GetObject());
    running = true;
    beginning = StartRoutine(Begin());
}

engine::Routine CloneWheelPhase::Begin() {
    SetShown(zadDadHitCollider, true);
    SetShown(zadHitCollider, true);
    currentHits = 0;
    SetShown(clonesObject, true);
    SetShown(spotsObject, true);
    SetShown(fireObject, true);
    co_await engine::WaitForSeconds{1.2f};
    Play("LV_05_FINAL_STAGE_FLOOR_FIRE_FULL");
    for (const engine::Ref<CloneWheelClone>& clone : clones)
        SetShown(clone, false);
    if (CloneWheelClone* father = zadDadController.Get()) {
        if (engine::ParticleSystem* vanish = zadDadParticle.Get()) {
            vanish->GetTransform().SetPosition(father->GetTransform().Position());
            vanish->Play();
        }
        father->GetObject().SetActive(false);
    }
    co_await engine::WaitForSeconds{1.0f};
    cycles = StartRoutine(Cycles());
}

void CloneWheelPhase::PlaceFigures() {
    // Last round's holders are cleared first, or their spots would count as taken.
    std::fill(clonesOnPositions.begin(), clonesOnPositions.end(), engine::Ref<CloneWheelClone>());
    clonesOnPositions.resize(cloneSpawnPositions.size());
    const int spots = static_cast<int>(cloneSpawnPositions.size());
    if (spots == 0) return;
    auto place = [&](const engine::Ref<CloneWheelClone>& figure) {
        std::vector<int> free;
        for (int s = 0; s < spots; ++s)
            if (!clonesOnPositions[static_cast<std::size_t>(s)]) free.push_back(s);
        // The draw is made among the free spots only, so it needs no repeat: with spots 0 and 3
        // free, a draw of 1 gives spot 3. When none is free the figure shares a random spot, whose
        // first holder stays in the ring.
        const int spot =
            free.empty()
                ? engine::Random::Range(0, spots)
                : free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
        if (!clonesOnPositions[static_cast<std::size_t>(spot)])
            clonesOnPositions[static_cast<std::size_t>(spot)] = figure;
        if (CloneWheelClone* f = figure.Get())
            f->GetObject().transform.SetPosition(cloneSpawnPositions[static_cast<std::size_t>(spot)]);
    };
    for (const engine::Ref<CloneWheelClone>& clone : clones)
        place(clone);
    // The father takes what is left: the one free spot when the ring is laid out right.
    bool placed = false;
    for (int s = 0; s < spots; ++s)
        if (!clonesOnPositions[static_cast<std::size_t>(s)]) {
            clonesOnPositions[static_cast<std::size_t>(s)] = zadDadController;
            if (CloneWheelClone* f = zadDadController.Get())
                f->GetObject().transform.SetPosition(cloneSpawnPositions[static_cast<std::size_t>(s)]);
            placed = true;
        }
    if (!placed) place(zadDadController);
}

engine::Routine CloneWheelPhase::Cycles() {
    while (currentHits < hitTimesToComplete) {
        ShowFigures(false);
        co_await engine::WaitForSeconds{1.0f};
        // The figures move while they are hidden, so nobody sees which one went where.
        PlaceFigures();
        ShowFigures(true);
        Poof();
        // Cleared before the attack starts: a flag left true from the last round would end the
        // wait below at once.
        hasEnergyBallHit = false;
        // An index into the clones, not into the spots, so the father is never picked to fire.
        currentAttackPosition =
            clones.empty() ? 0 : engine::Random::Range(0, static_cast<int>(clones.size()));
        attack = StartRoutine(AttackRoutine());
        while (!hasEnergyBallHit)
            co_await engine::NextFrame{};
        Poof();
    }
    EndPhase();
}

engine::Routine CloneWheelPhase::AttackRoutine() {
    if (clones.empty()) {
        // Nobody to fire: the cycle closes after the charge time as if the ball had flown.
        co_await engine::WaitForSeconds{timeToShoot};
        EnergyBallCollided();
        co_return;
    }
    CloneWheelClone* shooter = clones[static_cast<std::size_t>(currentAttackPosition)].Get();
    if (shooter) shooter->Attack(timeToShoot);
    // The ball is placed first because the charge effect copies its position just after.
    if (engine::Object* ball = energyBall.Get(); ball && shooter)
        ball->transform.SetPosition(shooter->GetTransform().Position() + engine::Vector3{0.0f, Above, 0.0f});
    if (engine::ParticleSystem* charge = chargeParticle.Get())
        if (engine::Object* ball = energyBall.Get())
            charge->GetTransform().SetPosition(ball->transform.Position());
    // The last two seconds belong to the charge effect and sound: with timeToShoot 5, this waits
    // 3, charges for 2 and shows the ball at 5, when the clone's own charge ends too. timeToShoot
    // has to be at least 2 for the sum to hold.
    co_await engine::WaitForSeconds{timeToShoot - 2.0f};
    if (engine::ParticleSystem* charge = chargeParticle.Get()) charge->Play();
    Play("LV_05_FINAL_STAGE_BOSS_F1_ATTACK_CHARGE");
    co_await engine::WaitForSeconds{2.0f};
    Play("LV_05_FINAL_STAGE_BOSS_F1_ATTACK_RELEASE");
    engine::Log::Info("Clone wheel phase: clone " + std::to_string(currentAttackPosition + 1) + " fires");
    SetShown(energyBall, true);
}

void CloneWheelPhase::EnergyBallCollided() {
    StartRoutine(CloseAtFrameEnd());
}

engine::Routine CloneWheelPhase::CloseAtFrameEnd() {
    // Waiting for the frame's end lets a ZadDadHit from the same frame set onHitRoutine, whichever
    // call came first. The round is then left open for HitReaction, which closes it about 1.7
    // seconds after the hit; without the wait the father could be hidden in mid-reaction.
    co_await engine::WaitForEndOfFrame{};
    if (onHitRoutine) co_return;
    hasEnergyBallHit = true;
    HideRing();
}

void CloneWheelPhase::ZadDadHit() {
    onHitRoutine = true;
    reaction = StartRoutine(HitReaction());
}

engine::Routine CloneWheelPhase::HitReaction() {
    NPCController* father = zadDadController ? zadDadController->Controller() : nullptr;
    if (father) {
        father->ResetAnimatorValues();
        father->ForceIdle();
        father->StartActivity5();
    }
    Play("LV_05_FINAL_STAGE_BOSS_F1_HIT");
    if (FlashMaterial* flash = flashMaterial.Get()) flash->ChangeMaterial(0.5f);
    co_await engine::WaitForSeconds{0.7f};
    father = zadDadController ? zadDadController->Controller() : nullptr;
    if (father) {
        father->StopActivity5();
        father->StartActivity1();
    }
    co_await engine::WaitForSeconds{1.0f};
    father = zadDadController ? zadDadController->Controller() : nullptr;
    if (father) father->StopActivity1();
    // From here to the end there is no wait, so when Cycles next runs it finds the flag and the
    // new count together.
    ++currentHits;
    engine::Log::Info("Clone wheel phase: the father is hit (" + std::to_string(currentHits) + " of " +
                      std::to_string(hitTimesToComplete) + ")");
    Poof();
    hasEnergyBallHit = true;
    onHitRoutine = false;
    HideRing();
}

void CloneWheelPhase::EndPhase() {
    closing = StartRoutine(Closing());
}

engine::Routine CloneWheelPhase::Closing() {
    SetShown(zadDadHitCollider, false);
    SetShown(zadHitCollider, false);
    running = false;
    co_await engine::NextFrame{};
    SetShown(fireObject, false);
    // The father was switched off with the rest of the ring, so he is shown again before the phase
    // is handed on.
    SetShown(zadDadController, true);
    engine::Log::Info("Clone wheel phase: ends");
    // The qualified name matters: a plain EndPhase() would call this class's own and start Closing
    // again.
    MF_Phase::EndPhase();
}

// The kept routines use this object's fields after their waits, so they are stopped before it
// goes.
void CloneWheelPhase::OnDestroy() {
    beginning.Stop();
    cycles.Stop();
    attack.Stop();
    reaction.Stop();
    closing.Stop();
}
