#pragma once
#include "engine/core/Component.h"

// The sound of the village balloon, called by its animation event.
class BallonSounds final : public engine::Component {
public:
    void PlayBalloonSounds();

protected:
    void OnCreate() override;
};
