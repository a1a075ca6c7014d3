#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <vector>

namespace engine {
class Object;
}

// Shows the scene as it is once the platypus is known (its objects on, the others off), or as it
// was before.
class PlatypusDiscovered final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> objectsToEnable;
    std::vector<engine::Ref<engine::Object>> objectsToDisable;

protected:
    void OnStart() override;
};
