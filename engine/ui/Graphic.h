#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include <memory>

namespace engine {
class Material;
}

namespace engine::ui {

class Canvas;
class RectTransform;

// Base of everything a canvas draws: a colour, an optional material and whether it takes the
// pointer. Disabling the component hides it.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    std::shared_ptr<Material> material; // none: the default user-interface material

    // The nearest canvas above (or on) this object.
    Canvas* GetCanvas() const;
    RectTransform* GetRectTransform() const;
    // Colour alpha times every canvas group above.
    float EffectiveAlpha() const;
    // Enabled, active, and its canvas is shown.
    bool IsDrawn() const;
    // Takes the pointer at this screen point: drawn, a raycast target, not behind a group that lets
    // the pointer through, and the point inside its rectangle.
    bool Raycast(Vector2 screenPoint) const;
};

} // namespace engine::ui
