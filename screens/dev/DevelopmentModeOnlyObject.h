#pragma once
#include "engine/core/Component.h"

// Marks an object as a developer's: it switches itself off as soon as it is made, in every build.
class DevelopmentModeOnlyObject final : public engine::Component {
protected:
    void OnCreate() override;
};
