#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <vector>

namespace engine {
class Object;
}

// Shows or hides scene objects by whether the fish and the slug characters have been released.
class FishesNPCReleasedController final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> objToEnableFishUnlocked;
    std::vector<engine::Ref<engine::Object>> objToDisableFishUnlocked;
    std::vector<engine::Ref<engine::Object>> objToEnableBabosaUnlocked;
    std::vector<engine::Ref<engine::Object>> objToDisableBabosaUnlocked;

    void Unlock();

protected:
    void OnStart() override { Unlock(); }
};
