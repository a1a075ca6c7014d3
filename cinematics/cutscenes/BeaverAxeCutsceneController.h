#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include <memory>

namespace engine {
class Object;
}
class ItemData;
class NPCController;

// The beaver's track: the axe for Zad, Zad at his end place, and at the end the beaver's own talk
// starting at once.
class BeaverAxeCutsceneController final : public engine::Component {
public:
    static constexpr const char* BeaverObjectName = "NPC_Beaver Variant";

    std::shared_ptr<ItemData> axeItemData;
    engine::Vector3 finalPosition{};
    engine::Ref<NPCController> beaver;
    engine::Ref<engine::Object> tiemeline;

    void GiveItem();
    void TeleportToFinalPosition();
    void TurnCutsceneOff();
};
