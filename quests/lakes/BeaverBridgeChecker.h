#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <vector>

namespace engine {
class Object;
}

// The beavers stand by the forest bridge only once it has been built.
class BeaverBridgeChecker final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> npcBeaver;

protected:
    void OnStart() override;

private:
    engine::Routine AfterFirstFrame();

    engine::RoutineSlot check;
};
