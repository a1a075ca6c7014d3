#pragma once
#include "engine/core/Component.h"

// Scene events hide and bring back the pause and bag buttons through it.
class HUDDeactivator final : public engine::Component {
public:
    void DeactivateHUD();
    void ActivateHUD();
};
