#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a user-interface tree. A disabled canvas draws nothing and takes no pointer; higher
// sorting orders draw and take the pointer first. The canvas is scaled from its reference
// resolution to the screen, matching width, height or a blend of both.
class Canvas final : public Component {
public:
    int sortingOrder = 0;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Vector2 referenceResolution{1920.0f, 1080.0f};
    float matchWidthOrHeight = 0.0f; // 0 width, 1 height

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The canvas in canvas units.
    Vector2 CanvasSize() const;
    // The outermost canvas this one sits in (itself when it is a root).
    Canvas* RootCanvas() const;
    bool IsRootCanvas() const;
    // Enabled, on an active object, inside enabled canvases all the way up.
    bool IsShown() const;
};

} // namespace engine::ui
