#pragma once
#include "engine/core/Component.h"

// A developer's frame-rate limiter: while active in a development build the vertical sync is off
// and the frame rate held at targetFrameRate; on leaving it gives the sync back and 60 frames.
class FPSSimulator final : public engine::Component {
public:
    static constexpr int NormalFrameRate = 60;

    int targetFrameRate = 60;
    int normalVSyncCount = 0;

    // The settings were edited: the target applies at once.
    void OnValidate();

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
};
