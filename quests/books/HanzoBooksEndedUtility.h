#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <vector>

namespace engine {
class Object;
}

// A scene switch of the finished lost-books story: once every book is back, its objects change.
class HanzoBooksEndedUtility final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> objectsToEnable;
    std::vector<engine::Ref<engine::Object>> objectsToDisable;

protected:
    void OnStart() override;
};
