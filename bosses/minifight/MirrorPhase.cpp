/*
 * Sweeps a row of lasers back and forth until the father is struck. BeginPhase resets the state,
 * places the mirror and sends the father to his spot; his arrival fades the mirror in and then
 * starts Sweep. ZadDadHit accepts one hit and leads through EndPhase to Closing, which sets
 * hasZadDadRecievedDamage. Sweep reads that flag to leave its loop and clean up after itself,
 * while Closing plays the father's reaction, fades everything out and only then reports the end to
 * the fight.
 */
#include "bosses/minifight/MirrorPhase.h"
#include "bosses/FlashMaterial.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"

namespace {

constexpr const char* LaserLoop = "LV_05_FINAL_STAGE_LASER_LOOP";
constexpr const char* FatherHit = "LV_05_FINAL_STAGE_BOSS_F1_HIT";

AudioManagerController* Audio() {
    return AudioManagerController::Instance();
}

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.Get()) o->SetActive(shown);
}

void SetAlpha(engine::SpriteRenderer* renderer, float alpha) {
    if (renderer) renderer->color.a = alpha;
}

} // namespace

// Gives null both for a missing eye and for one without a sprite renderer, so callers need a
// single check.
engine::SpriteRenderer* MirrorPhase::EyeLook(const engine::Ref<engine::Object>& eye) const {
    engine::Object* o = eye.Get();
    return o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void MirrorPhase::BeginPhase() {
    phaseEnded = false;
    hasZadDadRecievedDamage = false;
    isLaserGoingDown = false;
    lastLaserIndex = currentLaserIndex = 0;
    if (engine::SpriteRenderer* mirror = mirrorRenderer.Get()) {
        if (!mirrorSpawnPositions.empty()) {
            const int spot = engine::Random::Range(0, static_cast<int>(mirrorSpawnPositions.size()));
            // Moves the mirror's parent if it has one, so anything else under that parent keeps
            // its place relative to the mirror.
            engine::Transform* holder = mirror->GetTransform().Parent();
            (holder ? *holder : mirror->GetTransform())
                .SetPosition(mirrorSpawnPositions[static_cast<std::size_t>(spot)]);
        }
        SetAlpha(mirror, 0.0f);
    }
    for (const engine::Ref<engine::Object>& laser : lasers)
        SetShown(laser, false);
    PlaceCharge(0);
    for (const engine::Ref<engine::Object>& eye : eyes)
        if (engine::SpriteRenderer* look = EyeLook(eye)) {
            SetAlpha(look, 0.0f);
            // Each eye gets a routine of its own, so they all fade in together; in Closing they
            // fade out one after another.
            StartRoutine(FadeRenderer(engine::Ref<engine::SpriteRenderer>(look), true, 0.1f));
        }
    for (const engine::Ref<engine::Object>& shown : objectsToEnable)
        SetShown(shown, true);
    if (lasers.empty())
        engine::Log::Error("MirrorPhase has no lasers; only the father's hit ends it", &GetObject());
    // The sweep hangs on the father's arrival, so without a path the arrival is reported at once.
    if (WayPoint* path = zadDadPath.Get())
        path->FollowPath();
    else
        ZadDadArrived();
}

void MirrorPhase::ZadDadArrived() {
    if (NPCController* father = zadDadController.Get()) father->HappyAnimation(20.0f);
    arrival = StartRoutine(ShowMirror());
}

engine::Routine MirrorPhase::ShowMirror() {
    // Awaited, so no laser is lit before the mirror is fully visible.
    co_await FadeRenderer(mirrorRenderer, true, 0.5f);
    sweep = StartRoutine(Sweep());
}

void MirrorPhase::PlaceCharge(int laser) {
    engine::ParticleSystem* charge = laserChargeParticle.Get();
    if (!charge || laser < 0 || laser >= static_cast<int>(lasers.size())) return;
    if (engine::Object* at = lasers[static_cast<std::size_t>(laser)].Get())
        charge->GetTransform().SetPosition(at->transform.Position());
}

void MirrorPhase::Light() {
    // When the index has not changed, as after a turn at an end, the lit laser is left on instead
    // of being switched off and on.
    if (lastLaserIndex != currentLaserIndex) {
        if (lastLaserIndex >= 0 && lastLaserIndex < static_cast<int>(lasers.size()))
            SetShown(lasers[static_cast<std::size_t>(lastLaserIndex)], false);
        lastLaserIndex = currentLaserIndex;
    }
    PlaceCharge(currentLaserIndex);
    if (engine::ParticleSystem* charge = laserChargeParticle.Get()) {
        charge->Stop();
        charge->Play();
    }
    // The range check matters when lasers is empty: Sweep then moves the index between -1 and 0,
    // and neither may be used.
    if (currentLaserIndex >= 0 && currentLaserIndex < static_cast<int>(lasers.size()))
        SetShown(lasers[static_cast<std::size_t>(currentLaserIndex)], true);
}

engine::Routine MirrorPhase::Sweep() {
    SetShown(zadDadHitColObject, true);
    SetShown(zadHitCollider, true);
    if (NPCController* father = zadDadController.Get())
        if (Movement* mover = father->movement.Get()) mover->ExternalChangeDirection(Enums::Direction::Down);
    PlaceCharge(currentLaserIndex);
    if (engine::ParticleSystem* charge = laserChargeParticle.Get()) {
        charge->Stop();
        charge->Play();
    }
    co_await engine::WaitForSeconds{startLaserDelay};
    if (AudioManagerController* audio = Audio()) audio->PlaySFX(LaserLoop);
    const int count = static_cast<int>(lasers.size());
    // The index starts at 0 and steps before lighting, so with three lasers the order is 1, 2, 2,
    // 1, 0, 0, 1. The flag is read once per step, so after a hit the loop ends only when its
    // current wait is over.
    while (!hasZadDadRecievedDamage) {
        NPCController* father = zadDadController.Get();
        // Both hit areas are moved to their figures once per step, not every frame, so
        // timeBetweenLasers sets how closely they follow.
        if (engine::Object* area = zadDadHitColObject.Get(); area && father)
            area->transform.SetPosition(father->GetTransform().Position());
        if (engine::Object* area = zadHitCollider.Get())
            if (HeroBody* hero = HeroBody::Current())
                area->transform.SetPosition(hero->GetTransform().Position());
        const int next = currentLaserIndex + (isLaserGoingDown ? -1 : 1);
        if (next < 0 || next >= count) {
            // Turning round at an end: the end laser stays lit through the turn.
            currentLaserIndex = next < 0 ? 0 : count - 1;
            // Past the top next equals count, so the sweep turns downwards; past the bottom it is
            // -1 and the sweep turns upwards.
            isLaserGoingDown = next >= 0;
            co_await engine::WaitForSeconds{timeBetweenLasers};
        } else {
            currentLaserIndex = next;
        }
        Light();
        co_await engine::WaitForSeconds{timeBetweenLasers};
    }
    if (AudioManagerController* audio = Audio()) audio->StopSFX(LaserLoop);
    SetShown(zadDadHitColObject, false);
    SetShown(zadHitCollider, false);
}

void MirrorPhase::ZadDadHit() {
    // Later hits during the closing are ignored, or each would start another Closing and report
    // the phase's end again. BeginPhase clears the flag.
    if (phaseEnded) return;
    phaseEnded = true;
    EndPhase();
}

void MirrorPhase::EndPhase() {
    if (WayPoint* path = zadDadPath.Get()) path->ResetPath();
    if (NPCController* father = zadDadController.Get()) father->ForceIdle();
    // The base EndPhase is left to the end of Closing, so the next phase does not start while the
    // mirror is still fading.
    closing = StartRoutine(Closing());
}

engine::Routine MirrorPhase::Closing() {
    co_await engine::NextFrame{};
    if (AudioManagerController* audio = Audio()) {
        // Stopping first makes the sound start from the beginning if it is still playing.
        audio->StopSFX(FatherHit);
        audio->PlaySFX(FatherHit);
    }
    if (NPCController* father = zadDadController.Get()) father->StartActivity5();
    // This ends the loop in Sweep, which then stops the laser sound and hides the hit areas.
    hasZadDadRecievedDamage = true;
    if (FlashMaterial* flash = flashMaterial.Get()) flash->ChangeMaterial(0.5f);
    engine::Log::Info("Mirror phase: the father is struck");
    co_await engine::WaitForSeconds{0.7f};

    if (NPCController* father = zadDadController.Get()) {
        father->StopActivity5();
        father->StartActivity1();
    }
    co_await engine::WaitForSeconds{1.0f};

    if (NPCController* father = zadDadController.Get()) father->StopActivity1();
    for (const engine::Ref<engine::Object>& laser : lasers)
        SetShown(laser, false);
    for (const engine::Ref<engine::Object>& eye : eyes) {
        // Awaited inside the loop, so the eyes go out in turn. At 60 frames per second a fade of
        // 0.02 seconds takes two frames.
        if (engine::SpriteRenderer* look = EyeLook(eye))
            co_await FadeRenderer(engine::Ref<engine::SpriteRenderer>(look), false, 0.02f);
        SetShown(eye, false);
    }
    co_await FadeRenderer(mirrorRenderer, false, 0.5f);
    for (const engine::Ref<engine::Object>& shown : objectsToEnable)
        SetShown(shown, false);
    for (const engine::Ref<engine::ParticleSystem>& smoke : disapearParticles)
        if (engine::ParticleSystem* p = smoke.Get()) p->Play();
    engine::Log::Info("Mirror phase: ends");
    MF_Phase::EndPhase();
}

// Takes the Ref by value and resolves it every frame, so the fade can outlast its caller and the
// renderer itself. Fading out over 0.5 seconds, an elapsed 0.25 gives t 0.5 and alpha 0.5. A
// duration of 0 skips the loop, and with it the division.
engine::Routine MirrorPhase::FadeRenderer(engine::Ref<engine::SpriteRenderer> renderer, bool in,
                                          float duration) {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        const float t = engine::Mathf::Clamp01(elapsed / duration);
        SetAlpha(renderer.Get(), in ? t : 1.0f - t);
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    // The loop stops short of the full duration, so the exact end value is set here.
    SetAlpha(renderer.Get(), in ? 1.0f : 0.0f);
}

void MirrorPhase::OnDestroy() {
    arrival.Stop();
    sweep.Stop();
    closing.Stop();
}
