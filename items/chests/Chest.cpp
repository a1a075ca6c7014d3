/*
 * Keeps a two-state chest in step with its looks: SetConfiguration picks the object set and fires
 * the event for the current state, at start as well as after each Toggle that is not locked.
 */
#include "items/chests/Chest.h"
#include "foundation/ui/Configurator.h"

void Chest::OnStart() {
    currentState = initialState;
    SetConfiguration();
}

void Chest::SetConfiguration() {
    Configurator* states = chestStates.Get();
    if (currentState == Enums::OnOffStates::Off) {
        if (states) states->SelectConfiguration("closed");
        ChestClosed.Invoke();
    } else {
        if (states) states->SelectConfiguration("opened");
        ChestOpened.Invoke();
    }
}

void Chest::Toggle() {
    if (locked) return;
    currentState = currentState == Enums::OnOffStates::Off ? Enums::OnOffStates::On : Enums::OnOffStates::Off;
    SetConfiguration();
}
