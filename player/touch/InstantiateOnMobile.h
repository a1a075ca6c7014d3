#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <string>

namespace engine {
class Object;
}

// Adds a piece of the phone layout: spawns a registered template, under a parent when one is set.
class InstantiateOnMobile final : public engine::Component {
public:
    std::string templateName;
    engine::Ref<engine::Object> parent;

protected:
    void OnCreate() override;
};
