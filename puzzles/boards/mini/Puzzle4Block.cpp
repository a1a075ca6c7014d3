/*
 * Gives a memory button its press feedback and reports its release to the board. The id is the
 * sibling index, the same number the board uses to pick the child to flash, so child order ties
 * the two together.
 */
#include "puzzles/boards/mini/Puzzle4Block.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "puzzles/boards/mini/Puzzle4Logic.h"

void Puzzle4Block::OnStart() {
    tokenId = GetTransform().SiblingIndex();
    originalSize = GetTransform().LocalScale();
}

void Puzzle4Block::Pressed() {
    GetTransform().SetLocalScale(GetTransform().LocalScale() * PressScale);
}

void Puzzle4Block::Released() {
    // Restores the stored size instead of dividing by PressScale, so rounding cannot build up over
    // many presses.
    GetTransform().SetLocalScale(originalSize);
    Shine();
    if (Puzzle4Logic::obj) Puzzle4Logic::obj->Pressed(tokenId);
}

void Puzzle4Block::Shine() {
    if (GetTransform().ChildCount() == 0) return;
    if (engine::Animator* animator = GetTransform().GetChild(0)->GetObject().GetComponent<engine::Animator>())
        animator->SetTrigger(shineAnimation);
}
