#pragma once
#include "engine/core/Component.h"

// Forbids the hero's tools, instruments and mirror item in its scene, from a moment after the scene
// starts until the blocker goes (with its scene, too).
class SceneSpecialObjectsBlocker final : public engine::Component {
public:
    static constexpr float DelaySeconds = 0.1f;

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine BlockLater();

    engine::RoutineSlot pending;
};
