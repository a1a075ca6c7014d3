/*
 * Picks a villager's view on each frame from its walk direction and two animator flags, and writes
 * the result only when it differs.
 */
#include "npc/villagers/VillagerFacing.h"
#include "engine/animation/Animator.h"
#include "npc/villagers/NPC_Movement.h"
#include "player/movement/FacingParameter.h"
#include <cmath>

namespace {
const int FacingId = engine::Animator::StringToHash(FacingParameter::Parameter);
const int FacingUpId = engine::Animator::StringToHash("IsFacingUp");
const int WalkingId = engine::Animator::StringToHash("IsWalking");
} // namespace

void VillagerFacing::OnFrame() {
    const NPC_Movement* walk = movement.Get();
    engine::Animator* target = animator.Get();
    if (!walk || !target) return;
    // The comparison is strict and ignores sign: (-0.8, 0.6) counts as across, while an even
    // diagonal such as (0.7, 0.7) does not.
    const bool across =
        target->GetBool(WalkingId) && std::fabs(walk->Direction.x) > std::fabs(walk->Direction.y);
    const int facing = across ? FacingParameter::Side
                              : (target->GetBool(FacingUpId) ? FacingParameter::Up : FacingParameter::Down);
    if (target->GetInteger(FacingId) != facing) target->SetInteger(FacingId, facing);
}
