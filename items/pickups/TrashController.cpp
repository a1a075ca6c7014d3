#include "items/pickups/TrashController.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "foundation/util/CollisionListener.h"
#include "player/PlayerController.h"

namespace {

PlayerController* HeroOf(engine::Collider2D& other) {
    return other.GetObject().GetComponent<PlayerController>();
}

} // namespace

void TrashController::OnStart() {
    CollisionListener* listener = ColitionListener.Get();
    if (!listener) return;
    entered = listener->TriggerEnter.Subscribe([this](engine::Collider2D& other) { ObjectDetected(other); });
    left =
        listener->TriggerExit.Subscribe([this](engine::Collider2D& other) { ObjectEditorDeSelected(other); });
    listener->SetAsTrigger(true);
}

void TrashController::ObjectDetected(engine::Collider2D& other) {
    if (PlayerController* hero = HeroOf(other)) hero->inTrashCanArea = true;
}

void TrashController::ObjectEditorDeSelected(engine::Collider2D& other) {
    if (PlayerController* hero = HeroOf(other)) hero->inTrashCanArea = false;
}
