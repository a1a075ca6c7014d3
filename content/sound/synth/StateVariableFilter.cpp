/*
 * Turns cutoffs in hertz into filter coefficients, leaving the running state alone so a cutoff can
 * move mid-sound.
 */
#include "content/sound/synth/StateVariableFilter.h"
#include <algorithm>
#include <cmath>

namespace content::sound {

void StateVariableFilter::Set(float cutoffHz, float q, float sampleRate) {
    // The tangent below grows without bound towards half the sample rate; at 22050 Hz this caps
    // the cutoff near 9922 Hz.
    const float nyquistSafe = sampleRate * 0.45f;
    const float cutoff = std::clamp(cutoffHz, 10.0f, nyquistSafe);
    const float g = std::tan(3.14159265f * cutoff / sampleRate);
    k = 1.0f / std::max(q, 0.05f);
    a1 = 1.0f / (1.0f + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
}

void OnePole::Set(float cutoffHz, float sampleRate) {
    const float cutoff = std::clamp(cutoffHz, 1.0f, sampleRate * 0.45f);
    coefficient = 1.0f - std::exp(-6.2831853f * cutoff / sampleRate);
}

} // namespace content::sound
