#pragma once

namespace content::sound {

enum class FilterPass { None, Low, High, Band };

// A two-pole state-variable filter (trapezoidal, so it stays stable while its cutoff moves).
class StateVariableFilter {
public:
    void Set(float cutoffHz, float q, float sampleRate);
    float Process(float input, FilterPass pass) {
        const float v3 = input - s2;
        const float v1 = a1 * s1 + a2 * v3;
        const float v2 = s2 + a2 * s1 + a3 * v3;
        s1 = 2.0f * v1 - s1;
        s2 = 2.0f * v2 - s2;
        switch (pass) {
        case FilterPass::None:
            return input;
        case FilterPass::Low:
            return v2;
        case FilterPass::Band:
            return v1 * k; // unity at the centre, whatever the q
        case FilterPass::High:
            return input - k * v1 - v2;
        }
        return input;
    }
    void Reset() { s1 = s2 = 0.0f; }

private:
    float s1 = 0.0f, s2 = 0.0f;
    float k = 1.414f, a1 = 1.0f, a2 = 0.0f, a3 = 0.0f;
};

// A one-pole low-pass, for smoothing and gentle tone.
class OnePole {
public:
    void Set(float cutoffHz, float sampleRate);
    float Low(float input) { return state += coefficient * (input - state); }
    float High(float input) { return input - Low(input); }

private:
    float state = 0.0f;
    float coefficient = 1.0f;
};

} // namespace content::sound
