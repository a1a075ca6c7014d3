#include "tower/blocks/ButtonSwitch.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "foundation/util/CollisionListener.h"
#include "player/PlayerController.h"

void ButtonSwitch::OnStart() {
    if (CollisionListener* listener = buttonCollision.Get()) {
        listener->SetAsTrigger(true);
        entered =
            listener->TriggerEnter.Subscribe([this](engine::Collider2D& other) { TriggerEnter(other); });
        left = listener->TriggerExit.Subscribe([this](engine::Collider2D& other) { TriggerExit(other); });
    }
    if (initialState == Enums::OnOffStates::On)
        Press();
    else
        Release();
}

void ButtonSwitch::Press() {
    currentState = Enums::OnOffStates::On;
    StateChanged.Invoke(currentState);
    OnButtonPressed.Invoke();
}

void ButtonSwitch::Release() {
    currentState = Enums::OnOffStates::Off;
    StateChanged.Invoke(currentState);
    OnButtonReleased.Invoke();
}

void ButtonSwitch::TriggerEnter(engine::Collider2D& other) {
    if (other.GetObject().GetComponent<PlayerController>()) Press();
}

void ButtonSwitch::TriggerExit(engine::Collider2D& other) {
    if (other.GetObject().GetComponent<PlayerController>()) Release();
}
