/*
 * Turns the hero's entering and leaving of a trigger into an on/off state with events. Each change
 * sets currentState first and then invokes StateChanged before the pressed or released event, so
 * listeners find the new state already in place.
 */
#include "tower/blocks/ButtonSwitch.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/util/CollisionListener.h"

void ButtonSwitch::OnStart() {
    if (CollisionListener* listener = buttonCollision.Get()) {
        listener->SetAsTrigger(true);
        entered =
            listener->TriggerEnter.Subscribe([this](engine::Collider2D& other) { TriggerEnter(other); });
        left = listener->TriggerExit.Subscribe([this](engine::Collider2D& other) { TriggerExit(other); });
    }
    // The starting state goes through the same methods as a real press, so listeners subscribed by
    // now are told of it too.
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
    if (HeroBody::On(other.GetObject())) Press();
}

void ButtonSwitch::TriggerExit(engine::Collider2D& other) {
    if (HeroBody::On(other.GetObject())) Release();
}
