#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <memory>

namespace engine {
class Object;
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace content {

// A lever whose logic swings an unseen handle: its picture follows the handle, standing while the
// handle is near upright and pulled once it has swung past half its throw.
class LeverLook final : public engine::Component {
public:
    engine::Ref<engine::Object> handle;
    engine::Ref<engine::SpriteRenderer> look;
    std::shared_ptr<engine::Sprite> standing;
    std::shared_ptr<engine::Sprite> pulled;
    float halfThrow = 20.0f; // degrees

protected:
    void OnLateFrame() override;
};

} // namespace content
