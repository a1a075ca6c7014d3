/*
 * Registers the clone's animator with Movement and the hero's push skill while the clone is
 * active, and withdraws it afterwards.
 */
#include "puzzles/rooms/ZadClone.h"
#include "engine/animation/Animator.h"
#include "player/PlayerController.h"
#include "player/movement/Movement.h"
#include "player/tools/PushSkill.h"

void ZadClone::OnActivate() {
    if (!animator) animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    // Movement has a single slot, so the clone activated last takes over from an earlier one,
    // which is why OnDeactivate compares before clearing.
    Movement::animToUpdate = animator;
    if (PlayerController* hero = PlayerController::Instance())
        if (PushSkill* push = hero->pushSkill.Get()) push->animToUpdate = animator;
}

void ZadClone::OnDeactivate() {
    // Only our own registration is removed: another clone may have registered since.
    if (Movement::animToUpdate == animator) Movement::animToUpdate = {};
    if (PlayerController* hero = PlayerController::Instance())
        if (PushSkill* push = hero->pushSkill.Get(); push && push->animToUpdate == animator)
            push->animToUpdate = {};
}
