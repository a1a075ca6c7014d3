#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// Keeps the pause button and the bag hidden through the opening cinematics, against every restore
// that runs meanwhile; once stopped it brings them back a single time.
class BagOverwritter final : public engine::Component {
public:
    bool isOverWritting = false;

    void StartOverWritte();
    void StopOverWritte() { isOverWritting = false; }

private:
    engine::Routine Hold();

    engine::RoutineSlot hold;
};
