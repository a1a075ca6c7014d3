/*
 * Maps elapsed seconds to a blend weight by style.
 */
#include "engine/camera/CameraBlend.h"
#include "engine/core/Mathf.h"

namespace engine {

float CameraBlend::Weight(float elapsed) const {
    if (style == CameraBlendStyle::Cut || !(time > 0.0f)) return 1.0f;
    float t = Mathf::Clamp01(elapsed / time);
    if (style == CameraBlendStyle::Linear) return t;
    // Smoothstep: with time 2, 0.5 seconds gives t = 0.25 and a weight of 0.15625.
    return t * t * (3.0f - 2.0f * t);
}

} // namespace engine
