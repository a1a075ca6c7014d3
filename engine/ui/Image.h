#pragma once
#include "engine/ui/Graphic.h"
#include <memory>

namespace engine {
class Sprite;
}

namespace engine::ui {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A sprite drawn in its rectangle, tinted by its colour, optionally filled only in part.
class Image final : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    bool preserveAspect = false;

    float FillAmount() const { return fillAmount; }
    // Clamped to 0..1; a value that is not a number counts as 0.
    void SetFillAmount(float value);

private:
    float fillAmount = 1.0f;
};

} // namespace engine::ui
