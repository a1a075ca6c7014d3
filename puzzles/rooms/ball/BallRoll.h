#pragma once
#include "engine/core/Vector2.h"
#include "foundation/core/Enums.h"
#include <string_view>

// How a stone ball answers a push and what it rolls into, free of the scene.
struct BallRoll {
    // Uneven on purpose: the rooms are laid out for these two sides.
    static constexpr float LeftOfBall = -0.4f;
    static constexpr float RightOfBall = 0.55f;
    static constexpr float RayStart = 0.55f;
    static constexpr float RayLength = 0.58f;

    struct FreeSides {
        bool up = true;
        bool down = true;
        bool left = true;
        bool right = true;
    };

    struct Motion {
        engine::Vector2 velocity;
        float spin = 0.0f; // degrees per second of the picture
        bool rolling = false;
    };

    // `offset` is the hero's place seen from the ball, on the ball's own axes. None: no push.
    static Enums::Direction PushDirection(engine::Vector2 offset, const FreeSides& free);
    // Whether a collider of this tag entering the ball's trigger stops it.
    static bool StopsOn(std::string_view tag);
    // Whether a side's look-ahead ray leaves it free: nothing hit, or only a switch.
    static bool FreeAfterRay(bool hit, std::string_view tag);
    static Motion MotionOf(Enums::Direction direction, float speed, float rotationSpeed);
};
