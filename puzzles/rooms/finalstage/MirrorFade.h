#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <span>
#include <vector>

namespace engine {
class Object;
class SpriteRenderer;
} // namespace engine

// The fade that brings a final-stage mirror into view, counted in frames: each frame every renderer
// in turn takes the amount so far and the amount then grows by one step, so a mirror of many
// renderers shows faster and its renderers of one frame differ a little. The amount is never reset:
// a second reveal finds the mirror shown.
class MirrorFade final {
public:
    static constexpr float Step = 0.006f;

    float lerpAmount = 0.0f;

    bool Done() const { return lerpAmount >= 1.0f; }
    // One frame over the renderers' alphas, in order. A mirror with no renderers is shown at once:
    // its fade would otherwise never end, and the hero is held until it does.
    void Frame(std::span<float> alphas);
    // The mirror's reveal: its highlight camera brought over it at `depth` and switched on, then its
    // renderers faded in a frame at a time.
    engine::Routine Reveal(engine::Ref<engine::Object> view, engine::Ref<engine::Object> mirror,
                           std::vector<engine::Ref<engine::SpriteRenderer>> renderers, float depth);
};
