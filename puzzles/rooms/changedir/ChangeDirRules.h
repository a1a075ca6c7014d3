#pragma once
#include "foundation/core/Enums.h"
#include <cstddef>
#include <optional>
#include <vector>

// The change-direction tiles without the scene: which way a token leaves a tile, and the angle of a
// tile part-way through a turn.
class ChangeDirRules {
public:
    using Direction = Enums::Direction;

    // One of a tile's two mappings: arriving in input[i], the token leaves in output[i] towards
    // target i (parallel lists).
    struct Mapping {
        std::vector<Direction> input;
        std::vector<Direction> output;
    };
    struct Steer {
        Direction direction;
        std::size_t index; // into the mapping's targets
    };

    static constexpr float TurnSeconds = 0.25f;

    ChangeDirRules() = delete;

    // The first entry listing the arrival direction; none lets the token pass over unchanged. An
    // entry without an output (a short list) counts as not listed.
    static std::optional<Steer> Find(const Mapping& mapping, Direction arriving);
    // The angle `elapsed` seconds into a turn from `start` to `end`, in 0 to under 360 degrees.
    static float TurnAngle(float start, float end, float elapsed);
    // The name written to the log when a tile steers.
    static const char* Name(Direction direction);
};
