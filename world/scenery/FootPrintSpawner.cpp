/*
 * Two footprint particle systems are hung under the hero and the companion, and their emission
 * follows whether each is walking. OnStart() silences both, Attach() finds the walkers after a
 * delay, and OnFrame() then switches emission each frame. OnDeactivate() destroys the systems,
 * since by then they may sit under other objects.
 */
#include "world/scenery/FootPrintSpawner.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubWorld.h"
#include "npc/companion/NPCFollower.h"
#include "player/movement/Movement.h"

namespace {
void Emit(const engine::Ref<engine::ParticleSystem>& system, bool on) {
    if (engine::ParticleSystem* target = system.Get()) target->emissionEnabled = on;
}
// The system takes the parent's place exactly: its local position is zeroed after the change of
// parent.
void Hang(const engine::Ref<engine::ParticleSystem>& system, engine::Transform& parent) {
    if (engine::ParticleSystem* target = system.Get()) {
        target->GetTransform().SetParent(&parent, false);
        target->GetTransform().SetLocalPosition({});
    }
}
} // namespace

void FootPrintSpawner::OnStart() {
    Emit(particleFootprintPlayer, false);
    Emit(particleFootprintCompanion, false);
    StartRoutine(Attach());
}

engine::Routine FootPrintSpawner::Attach() {
    // Until this wait is over playerMovement is not looked up here, and OnFrame() returns early
    // while it is empty.
    co_await engine::WaitForSeconds{LookUpDelay};
    HubWorld* hub = HubWorld::Current();
    HeroBody* hero = HeroBody::Of(hub && hub->SharedGameData() ? hub->GetGameData()->Player() : nullptr);
    playerMovement = hero ? hero->Movement() : nullptr;
    companion = NPCFollower::Instance();
    if (::Movement* mover = playerMovement.Get()) Hang(particleFootprintPlayer, mover->GetTransform());
    if (NPCFollower* follower = companion.Get()) {
        Hang(particleFootprintCompanion, follower->GetTransform());
        companionAttached = true;
    }
}

void FootPrintSpawner::OnFrame() {
    ::Movement* mover = playerMovement.Get();
    // Without a hero the companion's prints are not updated either.
    if (!mover) return;
    Emit(particleFootprintPlayer, mover->IsMoving());
    if (NPCFollower* follower = companion.Get()) Emit(particleFootprintCompanion, follower->isWalking);
}

void FootPrintSpawner::OnDeactivate() {
    if (engine::ParticleSystem* system = particleFootprintPlayer.Get())
        GetRuntime().Destroy(system->GetObject());
    // A companion system that was never hung under him is left alone.
    if (companionAttached)
        if (engine::ParticleSystem* system = particleFootprintCompanion.Get())
            GetRuntime().Destroy(system->GetObject());
}
