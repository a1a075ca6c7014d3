#pragma once

enum class EffectType { scale, speed };

// A temporary change to a character's body.
struct Effect {
    float duration = 0.0f; // seconds
    float multiplier = 1.0f;
    EffectType effectType = EffectType::scale;

    Effect() = default;
    Effect(EffectType type, float duration, float multiplier)
        : duration(duration), multiplier(multiplier), effectType(type) {}
};
