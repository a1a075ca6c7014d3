#pragma once
#include "engine/core/Component.h"

// Sets the frame rate the application aims for.
class TargetFPS final : public engine::Component {
public:
    int targetFrameRate = 30;

protected:
    void OnCreate() override;
};
