/*
 * Works out a canvas's scale and size from the screen, and its place among nested canvases by
 * walking up the parents. The scale comes from the outermost canvas, so nested canvases share it
 * and their own reference resolution and match have no effect.
 */
#include "engine/ui/Canvas.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UISystem.h"
#include <cmath>

namespace engine::ui {

namespace {
// Read without creating the service: a canvas may be asked for its size from inside a system pass.
Vector2 ScreenSize(const Runtime& runtime) {
    const UISystem* ui = runtime.FindSystem<UISystem>();
    return ui ? ui->screenSize : UISystem::kDefaultScreenSize;
}
} // namespace

float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    if (root != this) return root->ScaleFactor();
    Vector2 screen = ScreenSize(GetRuntime());
    // A side of zero or less has no usable logarithm, so the canvas stays unscaled.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f ||
        screen.y <= 0.0f)
        return 1.0f;
    // Blending the logarithms lets opposite ratios cancel. A screen twice as wide and half as high
    // as the reference gives w = 1 and h = -1; a match of 0.5 yields 2^0 = 1, where a plain
    // average of the ratios would give 1.25.
    float w = std::log2(screen.x / referenceResolution.x);
    float h = std::log2(screen.y / referenceResolution.y);
    float match = Mathf::Clamp01(matchWidthOrHeight);
    return std::pow(2.0f, w + (h - w) * match);
}

Vector2 Canvas::CanvasSize() const {
    Vector2 screen = ScreenSize(GetRuntime());
    float scale = ScaleFactor();
    return scale > 0.0f ? screen / scale : screen;
}

Canvas* Canvas::RootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // The walk does not stop at the first canvas found: each one higher up replaces the last, so
    // the topmost wins.
    for (Object* o = GetObject().Parent(); o; o = o->Parent())
        if (Canvas* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

bool Canvas::IsRootCanvas() const {
    return RootCanvas() == this;
}

bool Canvas::IsShown() const {
    if (!IsActiveAndEnabled()) return false;
    for (Object* o = GetObject().Parent(); o; o = o->Parent())
        if (Canvas* c = o->GetComponent<Canvas>())
            if (!c->Enabled()) return false;
    return true;
}

} // namespace engine::ui
