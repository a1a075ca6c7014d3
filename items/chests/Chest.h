#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/core/Enums.h"

class Configurator;

// A plain chest, opened or closed, that switches between two object sets; a locked one ignores the
// hero until a story script unlocks it.
class Chest final : public engine::Component {
public:
    engine::Event<> ChestOpened;
    engine::Event<> ChestClosed;
    Enums::OnOffStates initialState = Enums::OnOffStates::Off;
    Enums::OnOffStates currentState = Enums::OnOffStates::Off;
    engine::Ref<Configurator> chestStates; // with the configurations "opened" and "closed"
    bool locked = false;

    void SetConfiguration();
    void Toggle();
    void Unlock(bool isUnlocked) { locked = !isUnlocked; }

protected:
    void OnStart() override;
};
