#pragma once

namespace engine {

enum class CameraBlendStyle { Cut, EaseInOut, Linear };

// How the brain moves from one virtual camera to the next.
struct CameraBlend {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float time = 2.0f; // seconds; 0 or less cuts

    // Weight of the incoming camera after `elapsed` seconds, in 0..1.
    float Weight(float elapsed) const;
};

} // namespace engine
