#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "puzzles/rooms/dice/DiceRules.h"

namespace engine {
class Collider2D;
}

// A floor switch that waits for a die of its colour; the first one to arrive fires it for the
// rest of the visit.
class SwitchDicePuzzle final : public engine::Component {
public:
    DiceColors colorToActivate = DiceColors::Red;
    engine::Event<> eventWhenActivated;
    bool isActivated = false;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
