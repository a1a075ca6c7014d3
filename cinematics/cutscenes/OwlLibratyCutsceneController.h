#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include <memory>

namespace engine {
class Object;
}
class ItemData;

// In the lake's library, the owl's track gives Zad the fishing rod; its signals call the operations.
class OwlLibratyCutsceneController final : public engine::Component {
public:
    engine::Vector3 tmpPosition{};
    std::shared_ptr<ItemData> fishingPool; // the fishing rod
    engine::Ref<engine::Object> tiemeline; // the track

    void TeleportRealZad();
    void GiveCaña();
    void TurnCutsceneOff();
};
