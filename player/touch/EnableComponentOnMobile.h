#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Switches a component on or off in the phone build.
class EnableComponentOnMobile final : public engine::Component {
public:
    bool enabled = true;
    engine::Ref<engine::Component> component;

protected:
    void OnStart() override;
};
