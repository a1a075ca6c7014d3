/*
 * Turns a step onto the switch into a move of its walls. A collider tagged Player that enters asks
 * SwitchToggle for a direction, and each wall that is set then plays its tweens forward or in
 * reverse. Leaving restores the idle sprite and re-arms the toggle, but the walls stay where they
 * are.
 */
#include "puzzles/rooms/merlin/SwitchMerlinPuzzle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/tween/TweenUtilities.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"

void SwitchMerlinPuzzle::OnStart() {
    if (!renderer) renderer = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
}

void SwitchMerlinPuzzle::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetObject().CompareTag("Player")) return;
    const SwitchToggle::Walls move = state.Enter();
    // A second tagged collider entering while the switch is held gets Unchanged, so it neither
    // clicks nor moves the walls.
    if (move == SwitchToggle::Walls::Unchanged) return;
    TowerRoomStart::PlaySound("LV_02_TOWER_CLICK_BUTTON");
    if (engine::SpriteRenderer* look = renderer.Get()) look->sprite = spriteActivated;
    engine::Log::Info(std::string("Merlin room: switch ") + GetObject().name +
                      (move == SwitchToggle::Walls::Forward ? " raises its walls" : " lowers its walls"));
    for (const engine::Ref<TweenUtilities>& wall : walls)
        if (TweenUtilities* tweens = wall.Get()) {
            if (move == SwitchToggle::Walls::Forward)
                tweens->TweenAll();
            else
                tweens->TweenAllReverse();
        }
}

void SwitchMerlinPuzzle::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.GetObject().CompareTag("Player")) return;
    if (engine::SpriteRenderer* look = renderer.Get()) look->sprite = spriteIdle;
    state.Exit();
}
