/*
 * Raises the pad's direction and then triggers its animation when the player enters, unless a room
 * is set and its CanJump answers true.
 */
#include "puzzles/rooms/helena/JumpPlatform.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "puzzles/rooms/helena/HelenaPuzzleController.h"

void JumpPlatform::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    if (const HelenaPuzzleController* room = puzzleController.Get(); room && room->CanJump()) return;
    dirEvent.Invoke(direction);
    if (engine::Animator* pad = anim.Get()) pad->SetTrigger("Jump");
}
