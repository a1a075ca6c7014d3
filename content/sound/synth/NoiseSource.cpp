#include "content/sound/synth/NoiseSource.h"

namespace content::sound {

float NoiseSource::Next(NoiseColor color) {
    switch (color) {
    case NoiseColor::White:
        return White();
    case NoiseColor::Pink:
        return Pink();
    case NoiseColor::Brown:
        return Brown();
    }
    return White();
}

float NoiseSource::Pink() {
    // Three leaky poles roughly at the octaves: -3 dB per octave over the audible band.
    const float white = White();
    b0 = 0.99765f * b0 + white * 0.0990460f;
    b1 = 0.96300f * b1 + white * 0.2965164f;
    b2 = 0.57000f * b2 + white * 1.0526913f;
    return (b0 + b1 + b2 + white * 0.1848f) * 0.2f;
}

float NoiseSource::Brown() {
    // The leak keeps it from wandering off into a DC offset.
    brown = brown * 0.996f + White() * 0.06f;
    return brown * 1.6f;
}

} // namespace content::sound
