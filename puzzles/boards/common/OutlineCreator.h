#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include <vector>

namespace engine::ui {
class Image;
class RectTransform;
} // namespace engine::ui
class UILineRenderer;

// Draws the outline of an interface image's sprite as a closed line, from the sprite's first
// physics outline.
class OutlineCreator final : public engine::Component {
public:
    engine::Ref<engine::ui::Image> image;
    std::vector<engine::Vector2> positionsArray;
    engine::Ref<UILineRenderer> line; // the one on this object when unset
    engine::Ref<engine::ui::RectTransform> rectTransform;

protected:
    void OnStart() override;
};
