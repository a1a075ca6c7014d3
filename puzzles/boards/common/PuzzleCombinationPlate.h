#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include <vector>

// One plate of a rune lock: it shows one rune of its own list at its origin, the others waiting below
// it. A turn slides the shown rune up and out and the next one in from below.
class PuzzleCombinationPlate final : public engine::Component {
public:
    static constexpr float SlideSeconds = 0.4f;

    engine::Event<> RuneChanged;
    std::vector<engine::Ref<engine::Object>> runes; // rune n is the plate's rune index n
    int currentRune = 0;
    float displacement = 1.0f;
    bool locked = false;
    bool moving = false; // a rune is sliding out: turns wait
    engine::RoutineSlot runInRoutine;
    engine::RoutineSlot runOutRoutine;

    // The player's turn to the next rune, back to the first after the last.
    void MoveUp();
    // Shows the rune at once, locked or not.
    void SetRune(int rune);
    void Lock(bool value) { locked = value; }
    int CurrentRune() const { return currentRune; }

protected:
    void OnDeactivate() override;

private:
    engine::Object* Rune(int index) const;
    engine::Routine RunOut(engine::Ref<engine::Object> rune);
    engine::Routine RunIn(engine::Ref<engine::Object> rune);
    static engine::Routine Slide(engine::Ref<engine::Object> rune, engine::Vector3 from, engine::Vector3 to);
};
