#pragma once
#include "engine/core/Color.h"
#include "engine/ui/Graphic.h"
#include <memory>

namespace engine {
class Texture;
}

namespace engine::ui {

// A texture drawn as it is (a render texture showing a video or a camera, a photo).
class RawImage final : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine::ui
