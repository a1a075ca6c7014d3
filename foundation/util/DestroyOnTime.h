#pragma once
#include "engine/core/Component.h"

// Gives its object a lifetime of Timer seconds from its start.
class DestroyOnTime final : public engine::Component {
public:
    float Timer = 0.0f;

protected:
    void OnStart() override;
};
