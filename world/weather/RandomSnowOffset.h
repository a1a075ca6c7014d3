#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}
class TimeController;

// Snow on one sprite: how much its shader shows follows the clock, with a random noise offset per
// sprite so that neighbours do not look alike. Written on the sprite's own material copy.
class RandomSnowOffset final : public engine::Component {
public:
    static constexpr float MaxNoiseOffset = 20.0f;
    static int NoiseOffsetId();
    static int SnowAmountId();
    // Rising from 18:00, melting away after midnight (negative by morning), none from 8:00 to 17:59.
    static float SnowAt(int hours, int minutes);

    engine::Ref<TimeController> timeController;
    engine::Ref<engine::SpriteRenderer> rend;

protected:
    void OnStart() override;
    void OnFrame() override;
};
