#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <vector>

namespace engine::ui {
class RectTransform;
}

// The phone place of the selected-item box: it moves to its phone spot and its parts grow.
class MoveItemUiMobile final : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> elementToMove;
    engine::Ref<engine::ui::RectTransform> newLocation;
    std::vector<engine::Ref<engine::ui::RectTransform>> individualElements;
    float newScale = 1.5f;

protected:
    void OnCreate() override;
};
