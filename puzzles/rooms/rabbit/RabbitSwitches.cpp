/*
 * Turns trigger contacts into calls on the room controller. Enter and stay share one path, so a
 * press is renewed for as long as the contact lasts, and isActive keeps a walker from lighting the
 * bulb again on each step. Exit releases the switch and darkens the bulb.
 */
#include "puzzles/rooms/rabbit/RabbitSwitches.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzles/rooms/rabbit/RabbitPuzzleController.h"
#include "puzzles/rooms/shared/ZadClone.h"

namespace {

// The clone stands on a switch as the hero does.
bool IsWalker(const engine::Object& object) {
    return object.CompareTag("Player") || object.CompareTag(ZadClone::Tag);
}

bool IsDroppedItem(const engine::Object& object) {
    return object.layer == RabbitSwitches::DroppedItemsLayer;
}

} // namespace

void RabbitSwitches::OnStart() {
    renderer = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
    ShowSprite(idleSprite);
}

void RabbitSwitches::ShowSprite(const std::shared_ptr<engine::Sprite>& sprite) const {
    if (engine::SpriteRenderer* look = renderer.Get()) look->sprite = sprite;
}

void RabbitSwitches::OnTriggerEnter2D(engine::Collider2D& other) {
    Pressed(other);
}

void RabbitSwitches::OnTriggerStay2D(engine::Collider2D& other) {
    Pressed(other);
}

void RabbitSwitches::Pressed(engine::Collider2D& other) {
    const engine::Object& object = other.GetObject();
    RabbitPuzzleController* room = controller.Get();
    if (IsWalker(object) && !isActive) {
        ShowSprite(pushedSprite);
        if (room) room->ActivateBulb(bulbToActivate.Get(), false);
        isActive = true;
    }
    if (IsDroppedItem(object)) {
        ShowSprite(pushedSprite);
        // Only the first item ever to land on this switch asks for the highlight. Without the
        // flag, the stay callbacks would ask for it again on each physics step.
        const bool highlight = !hasBeenHighlighted;
        hasBeenHighlighted = true;
        if (room) room->ActivateBulb(bulbToActivate.Get(), highlight);
        isActive = true;
        // Only an item runs the completion test. With an item on one second-chamber switch and the
        // hero on the other, the item's next stay callback finds both bulbs lit.
        if (room) room->CheckPuzzleCompleted();
    }
}

void RabbitSwitches::OnTriggerExit2D(engine::Collider2D& other) {
    const engine::Object& object = other.GetObject();
    // Any walker or item that leaves releases the switch, even if another remains; the one
    // remaining presses it again through its stay callback.
    if (!(IsWalker(object) || IsDroppedItem(object)) || !isActive) return;
    ShowSprite(idleSprite);
    if (RabbitPuzzleController* room = controller.Get()) room->DeactivateBulb(bulbToActivate.Get());
    isActive = false;
}
