#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// Shows or hides the companion out with Zad when its scene starts.
class CompanionSceneRestriction final : public engine::Component {
public:
    static constexpr float Delay = 0.1f;

    bool isRestricted = false; // the scene hides the companion
    bool debug = false;

protected:
    void OnStart() override;

private:
    engine::Routine Apply();
};
