#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Lays children in one row or one column with spacing between them. With control and force-expand
// on the cross axis, children stretch to the group's inner width (or height).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool reverseArrangement = false;

    void SetLayout() override;
    Vector2 PreferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical(vertical) {}

private:
    bool vertical;
};

} // namespace engine::ui
