/*
 * Tells the hero when he enters or leaves the zone, from the trigger events of a listener set up
 * on start. Without a listener the zone does nothing.
 */
#include "items/pickups/TrashController.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/util/CollisionListener.h"

namespace {

// Null for a collider that is not the hero's, which both handlers pass over.
HeroBody* HeroOf(engine::Collider2D& other) {
    return HeroBody::On(other.GetObject());
}

} // namespace

void TrashController::OnStart() {
    CollisionListener* listener = ColitionListener.Get();
    if (!listener) return;
    // The subscription is kept in a member because the callback captures `this` and must not
    // outlive the controller.
    entered = listener->TriggerEnter.Subscribe([this](engine::Collider2D& other) { ObjectDetected(other); });
    left =
        listener->TriggerExit.Subscribe([this](engine::Collider2D& other) { ObjectEditorDeSelected(other); });
    listener->SetAsTrigger(true);
}

void TrashController::ObjectDetected(engine::Collider2D& other) {
    if (HeroBody* hero = HeroOf(other)) hero->SetInTrashCanArea(true);
}

void TrashController::ObjectEditorDeSelected(engine::Collider2D& other) {
    if (HeroBody* hero = HeroOf(other)) hero->SetInTrashCanArea(false);
}
