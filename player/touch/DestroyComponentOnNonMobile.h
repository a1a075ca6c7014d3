#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Marks a component that only other builds remove; here it leaves everything as it is and goes.
class DestroyComponentOnNonMobile final : public engine::Component {
public:
    engine::Ref<engine::Component> component;

protected:
    void OnCreate() override;
};
