#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <vector>

namespace engine {
class Object;
}

// Shows the village without the owl once it has left, except in the chapter that brings it back.
class CheckOwlLeaveVillage final : public engine::Component {
public:
    static constexpr int OwlBackChapter = 6;

    std::vector<engine::Ref<engine::Object>> objToEnableWhenOwlLeaves;
    std::vector<engine::Ref<engine::Object>> objToDisableWhenOwlLeaves;

protected:
    void OnStart() override;
};
