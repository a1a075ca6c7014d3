#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class NPCController;

// One figure of the clone wheel, the father's shadows and the father himself.
class CloneWheelClone final : public engine::Component {
public:
    engine::Ref<NPCController> controller;
    NPCController* Controller() const { return controller.Get(); }

    // Charges for `chargeTime`, then looks pleased with the shot.
    void Attack(float chargeTime);

private:
    engine::Routine Charge(float chargeTime);

    engine::RoutineSlot charge;
};
