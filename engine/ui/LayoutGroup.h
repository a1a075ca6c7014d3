#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include <vector>

namespace engine::ui {

class RectTransform;

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Base of the groups that place their active children. Children are anchored to the group's top
// left and keep their own size unless the group controls it. Layouts run at the end of each frame.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

    // Places the children now.
    virtual void SetLayout() = 0;
    // The size the children need, padding included.
    virtual Vector2 PreferredSize() const = 0;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    RectTransform* Rect() const;
    // Fractions of the free space left of and above the children: 0, 0.5 or 1.
    Vector2 AlignmentFraction() const;
    // Puts a child's top-left corner at `topLeft` (from the group's top-left, y down) with `size`.
    static void PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size);
};

} // namespace engine::ui
