#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <vector>

// Developer aid: lists the active objects of the loaded scenes when it starts; nothing reads it.
class ComponentFinderUtility final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> objectsWithComponent;

protected:
    void OnStart() override;
};
