#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "foundation/core/Enums.h"

class TweenUtilities;

// Two-state switch with scene events; can also snap a tween component to the state it has.
class Toggle : public engine::Component {
public:
    engine::Event<> Toggled;
    engine::Event<> TurnedOn;
    engine::Event<> TurnedOff;
    engine::Event<> StartingTurnedOn;
    engine::Event<> StartingTurnedOff;

    Enums::OnOffStates initialState = Enums::OnOffStates::On;
    Enums::OnOffStates currentState = Enums::OnOffStates::On;
    // On start use TurnOn/TurnOff (with Toggled) instead of the starting forms.
    bool normalCallbacksAtStart = true;

    void TurnOn();
    void TurnOff();
    void StartingTurnOn();
    void StartingTurnOff();
    void ToggleState();
    // Flips the state without any event, then snaps the given tween component (may be none) to it.
    void ToggleStateOnlyOnLogic(TweenUtilities* tween);
    void TweenBasedOnCurrentState(TweenUtilities* tween);

protected:
    void OnStart() override;
};
