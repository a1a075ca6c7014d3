#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

// Restarts the user-interface input module shortly after the lake scene loads, so presses and
// focus carried over from the scene change are dropped.
class InputModuleReseter final : public engine::Component {
public:
    float resetDelay = 0.5f;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Routine ResetLater();

    engine::Subscription sceneLoaded;
};
