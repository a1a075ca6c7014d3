#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <vector>

namespace engine {
class Object;
}

// The gears board's row of slots: a lifted gear leaves its slot empty, and a dropped one lands in
// the nearest slot, whose gear moves to the emptied one.
class MindySnapController final : public engine::Component {
public:
    struct GearsPositions {
        engine::Ref<engine::Object> gear;
        int index = 0;
        bool isEmpty = false;
        engine::Ref<engine::Object> position;
    };

    engine::Ref<engine::Object> currentSelectectGear;
    std::vector<GearsPositions> gears;

    void EmptySpace();
    void Snap();
    // The slot holding the gear; -1 when none of the first `among` slots does.
    int SlotOf(const engine::Object* gear, int among) const;

protected:
    void OnStart() override;
};
