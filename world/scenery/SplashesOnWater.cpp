/*
 * Four particle systems, a left and a right one for the hero and for the companion, splash while
 * their walker is inside this trigger area. OnStart() stops them all, and Attach() hangs them
 * under the walkers after a delay. The trigger methods then pick a pair by the collider's tag, and
 * OnDeactivate() destroys all four.
 */
#include "world/scenery/SplashesOnWater.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubWorld.h"
#include "npc/companion/NPCFollower.h"

namespace {
// Sets the local position after the change of parent, so the offset is measured from the new
// parent and the splash moves along with it.
void Hang(const engine::Ref<engine::ParticleSystem>& system, engine::Transform& parent,
          engine::Vector3 local) {
    if (engine::ParticleSystem* target = system.Get()) {
        target->GetTransform().SetParent(&parent, false);
        target->GetTransform().SetLocalPosition(local);
    }
}
// Switching off only ends emission, so drops already thrown up fade out by themselves instead of
// vanishing as the walker leaves the water.
void Play(const engine::Ref<engine::ParticleSystem>& system, bool on) {
    if (engine::ParticleSystem* target = system.Get()) {
        if (on)
            target->Play(true);
        else
            target->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    }
}
} // namespace

void SplashesOnWater::OnStart() {
    for (auto* system : {&leftSplashPlayer, &rightSplashPlayer, &leftSplashCompanion, &rightSplashCompanion})
        Play(*system, false);
    StartRoutine(Attach());
}

engine::Routine SplashesOnWater::Attach() {
    co_await engine::WaitForSeconds{LookUpDelay};
    HubWorld* hub = HubWorld::Current();
    // The registry is checked first, because GetGameData() is dereferenced straight away.
    PlayerController* found = hub && hub->SharedGameData() ? hub->GetGameData()->Player() : nullptr;
    HeroBody* body = HeroBody::Of(found);
    player = body ? &body->GetObject() : nullptr;
    companion = NPCFollower::Instance();
    if (HeroBody* hero = player ? HeroBody::On(*player.Get()) : nullptr) {
        Hang(leftSplashPlayer, hero->GetTransform(), {-0.2f, 0.1f, 0.0f});
        Hang(rightSplashPlayer, hero->GetTransform(), {0.2f, 0.1f, 0.0f});
    }
    // The companion is handled apart from the hero: if either is missing, the other still gets his
    // splashes.
    if (NPCFollower* follower = companion.Get()) {
        // The companion's pair is 0.4 apart like the hero's, but centred 0.02 to the right and set
        // below his origin instead of above it.
        Hang(leftSplashCompanion, follower->GetTransform(), {-0.18f, -0.1f, 0.0f});
        Hang(rightSplashCompanion, follower->GetTransform(), {0.22f, -0.1f, 0.0f});
    }
}

void SplashesOnWater::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.GetObject().CompareTag("Player")) {
        Play(leftSplashPlayer, true);
        Play(rightSplashPlayer, true);
    } else if (other.GetObject().CompareTag("NPCFollower")) {
        Play(leftSplashCompanion, true);
        Play(rightSplashCompanion, true);
    }
}

// Mirrors the enter case by tag, so the hero leaving the water does not stop the companion's
// splashes.
void SplashesOnWater::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.GetObject().CompareTag("Player")) {
        Play(leftSplashPlayer, false);
        Play(rightSplashPlayer, false);
    } else if (other.GetObject().CompareTag("NPCFollower")) {
        Play(leftSplashCompanion, false);
        Play(rightSplashCompanion, false);
    }
}

void SplashesOnWater::OnDeactivate() {
    // They hang under the persistent hero and companion and must not outlive the water.
    for (auto* system : {&leftSplashPlayer, &rightSplashPlayer, &leftSplashCompanion, &rightSplashCompanion})
        if (engine::ParticleSystem* target = system->Get()) GetRuntime().Destroy(target->GetObject());
}
