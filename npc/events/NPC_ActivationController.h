#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <string>
#include <vector>

namespace engine {
class Object;
}

// Shows each listed villager at scene start exactly when the key-value store holds a non-zero
// integer under its key (a missing key reads 0). It only reads the store.
class NPC_ActivationController final : public engine::Component {
public:
    struct NpcToActivate {
        engine::Ref<engine::Object> NPC;
        std::string playerPref;
    };
    std::vector<NpcToActivate> npcInScene;

protected:
    void OnStart() override;
};
