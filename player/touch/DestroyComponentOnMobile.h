#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Removes a component the phone build does without.
class DestroyComponentOnMobile final : public engine::Component {
public:
    engine::Ref<engine::Component> component;

protected:
    void OnCreate() override;
};
