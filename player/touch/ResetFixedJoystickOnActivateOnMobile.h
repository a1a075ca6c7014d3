#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// Puts the fixed stick back in the middle of its base each time its layout is shown.
class ResetFixedJoystickOnActivateOnMobile final : public engine::Component {
public:
    engine::Ref<engine::Object> transformToReset;

protected:
    void OnActivate() override;
};
