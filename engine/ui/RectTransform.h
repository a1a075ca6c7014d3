#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine::ui {

// The rectangle of a user-interface object, placed in its parent's rectangle by anchors (fractions
// of the parent), a pivot (fraction of itself), an anchored position and a size delta, in canvas
// units. A root canvas's rectangle is the whole canvas. The object's local scale scales it about
// its pivot, children included.
class RectTransform final : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 pivot{0.5f, 0.5f};

    // Lower-left and upper-right corners relative to the anchor corners.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // Own size and the rectangle relative to the pivot, before scale.
    Vector2 Size() const;
    Rect LocalRect() const;
    // In canvas units, scale applied.
    Rect WorldRect() const;
    // The pivot in canvas units (z from the transform).
    Vector3 Position() const;
    // Moves the anchored position so that the pivot lands on `position`.
    void SetPosition(Vector3 position);
    Vector2 WorldScale() const;

    RectTransform* ParentRect() const;

private:
    struct Placement {
        Vector2 pivotWorld;
        Vector2 scale{1.0f, 1.0f};
        Vector2 size;
    };
    Placement Place() const;
};

} // namespace engine::ui
