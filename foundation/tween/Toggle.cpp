/*
 * Keeps an on/off state and tells listeners about it through events. Start-up puts initialState
 * into effect by one of two routes: TurnOn/TurnOff, which also raise Toggled, or the starting
 * forms, which raise only their own event.
 */
#include "foundation/tween/Toggle.h"
#include "foundation/tween/TweenUtilities.h"

void Toggle::OnStart() {
    const bool off = initialState == Enums::OnOffStates::Off;
    if (normalCallbacksAtStart) {
        if (off)
            TurnOff();
        else
            TurnOn();
    } else {
        if (off)
            StartingTurnOff();
        else
            StartingTurnOn();
    }
}

// currentState is written before the events, so a listener already reads the new state. The
// present state is not checked: a second call in a row raises both events again.
void Toggle::TurnOn() {
    currentState = Enums::OnOffStates::On;
    TurnedOn.Invoke();
    Toggled.Invoke();
}

void Toggle::TurnOff() {
    currentState = Enums::OnOffStates::Off;
    TurnedOff.Invoke();
    Toggled.Invoke();
}

void Toggle::StartingTurnOn() {
    currentState = Enums::OnOffStates::On;
    StartingTurnedOn.Invoke();
}

void Toggle::StartingTurnOff() {
    currentState = Enums::OnOffStates::Off;
    StartingTurnedOff.Invoke();
}

void Toggle::ToggleState() {
    if (currentState == Enums::OnOffStates::Off)
        TurnOn();
    else
        TurnOff();
}

void Toggle::ToggleStateOnlyOnLogic(TweenUtilities* tween) {
    currentState = currentState == Enums::OnOffStates::On ? Enums::OnOffStates::Off : Enums::OnOffStates::On;
    TweenBasedOnCurrentState(tween);
}

void Toggle::TweenBasedOnCurrentState(TweenUtilities* tween) {
    if (!tween) return;
    if (currentState == Enums::OnOffStates::On)
        tween->TweenImmediately();
    else
        tween->TweenImmediatelyReversed();
}
