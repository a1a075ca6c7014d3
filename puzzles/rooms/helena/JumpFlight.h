#pragma once
#include "engine/core/Vector2.h"
#include "foundation/core/Enums.h"
#include <cstddef>
#include <functional>
#include <optional>

// A spring pad's throw without the scene: a short jump of 6 units at full rate (one second) or a
// long one of 13 at 0.625 (1.6 s), along the pad's direction; nothing else starts while Zad flies.
// The flight follows the room's curves, each clamped to 0..1.
class JumpFlight {
public:
    static constexpr float ShortDistance = 6.0f;
    static constexpr float LongDistance = 13.0f;
    static constexpr float ShortRate = 1.0f;
    static constexpr float LongRate = 0.625f;
    static constexpr float GrowBy = 0.3f;
    using Curve = std::function<float(float)>;

    // False while a jump is under way. A direction of None keeps the previous jump's target.
    bool Begin(engine::Vector2 from, Enums::Direction direction, bool longJump);
    struct Step {
        engine::Vector2 position;
        float scale = 1.0f;
        bool landed = false; // the flight is over: the landing starts, position and scale stay
    };
    // One physics step of the flight.
    Step Advance(float stepSeconds, const Curve& positionCurve, const Curve& scaleCurve);
    // Landed: pads, resets and jumps are accepted again.
    void Land() { flying = false; }

    bool Flying() const { return flying; }
    engine::Vector2 Target() const { return target; }
    float Elapsed() const { return timeElapsed; }

    static engine::Vector2 Unit(Enums::Direction direction);

private:
    engine::Vector2 start;
    engine::Vector2 target;
    float timeElapsed = 0.0f;
    float rate = ShortRate;
    float lastScale = 1.0f;
    bool flying = false;
};

// The checkpoint of a section, bound-checked: none for a section the room has no checkpoint for.
template <class Point> std::optional<Point> CheckpointOf(const Point* points, std::size_t count, int phase) {
    if (phase < 0 || static_cast<std::size_t>(phase) >= count) return std::nullopt;
    return points[phase];
}
