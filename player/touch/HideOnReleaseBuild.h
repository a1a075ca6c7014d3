#pragma once
#include "engine/core/Component.h"

// Hides a developer aid in release builds.
class HideOnReleaseBuild final : public engine::Component {
protected:
    void OnCreate() override;
};
