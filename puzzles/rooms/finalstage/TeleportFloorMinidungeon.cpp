/*
 * Moves the hero to a point in one go, for the plate itself and, through the static SendHero, for
 * rooms that send him back. The plate checks for a hero and a destination before handing over its
 * position.
 */
#include "puzzles/rooms/finalstage/TeleportFloorMinidungeon.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "player/movement/Movement.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include <string>

void TeleportFloorMinidungeon::TeleportToDestination() {
    if (!HeroBody::Current()) return;
    if (!destination) {
        engine::Log::Error("Teleport plate " + GetObject().name + " has no destination");
        return;
    }
    SendHero(GetRuntime(), destination->Position(), smokeParticles, true);
}

void TeleportFloorMinidungeon::SendHero(engine::Runtime& runtime, engine::Vector3 at, const std::string& puff,
                                        bool logged) {
    HeroBody* hero = HeroBody::Current();
    if (!hero) return;
    // Roll, walking and animation are ended before the move, so none of them carries on at the
    // landing point.
    HeroControl::Current()->stopRoll();
    if (Movement* mover = hero->Movement()) mover->Move({0.0f, 0.0f}, false);
    if (engine::Animator* animator = hero->GetAnimator()) {
        // Rebind returns the animator to its starting state, and an update of zero seconds applies
        // that pose at once.
        animator->Rebind();
        animator->Update(0.0f);
    }
    TowerRoomStart::PlaySound(PlateSound);
    if (logged)
        engine::Log::Info("Teleport to (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " +
                          std::to_string(at.z) + ")");
    // Depth is dropped: a target of (3, 4, 7) lands him and the puff at (3, 4, 0).
    const engine::Vector3 landing{at.x, at.y, 0.0f};
    hero->GetObject().transform.SetPosition(landing);
    if (!puff.empty()) runtime.Instantiate(puff, landing);
}
