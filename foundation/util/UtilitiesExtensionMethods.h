#pragma once
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "foundation/core/Enums.h"

// Pure helpers over directions and near-equal values.
class UtilitiesExtensionMethods final {
public:
    using Direction = Enums::Direction;

    static bool Approximately(engine::Vector3 a, engine::Vector3 b, float ratio);
    static bool Approximately(float a, float b, float ratio);
    // None for None and for any value outside the four directions.
    static Direction Opposite(Direction direction);
    static bool IsOppositeTo(Direction direction, Direction other);
    // By the larger absolute component; equal magnitudes (the zero vector too) give None.
    static Direction ToDirection(engine::Vector2 vector);
    static Direction ToDirection(engine::Vector3 vector);
    static engine::Vector3 ToVector(Direction direction);
    static int ToAxis(Direction direction);
    static bool IsHorizontal(Direction direction);
    static bool IsVertical(Direction direction);
};
