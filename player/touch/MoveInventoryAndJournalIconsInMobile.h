#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <vector>

namespace engine::ui {
class HorizontalLayoutGroup;
class RectTransform;
} // namespace engine::ui

// The phone place of the bag and journal icons: the row moves to its phone spot, its icons grow
// and spread out.
class MoveInventoryAndJournalIconsInMobile final : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> elementToMove;
    engine::Ref<engine::ui::RectTransform> newLocation;
    std::vector<engine::Ref<engine::ui::RectTransform>> individualElements;
    engine::Ref<engine::ui::HorizontalLayoutGroup> layoutGroup;
    float newLayoutSpacing = 50.0f;
    float newScale = 1.5f;

protected:
    void OnCreate() override;
};
