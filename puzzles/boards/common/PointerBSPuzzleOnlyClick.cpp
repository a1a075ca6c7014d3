/*
 * Moves a pointer by the input step each frame and keeps it in the camera's view, while hover
 * callbacks note what lies beneath it. Hover and OnTriggerExit2D maintain the exit flag and the
 * selected object; Interact, run by the action button, reads them to raise the exit event or click
 * the object. The press animation plays between two scales that PrepareTween computes, so
 * initialScale must be recorded before it runs.
 */
#include "puzzles/boards/common/PointerBSPuzzleOnlyClick.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "foundation/tween/TweenUtilities.h"
#include "puzzles/boards/common/PointerInteractuable.h"
#include <algorithm>

namespace {
constexpr const char* ExitTag = "Exit";
} // namespace

// Works in viewport coordinates, where the view spans 0 to 1 on both axes, so the band follows the
// camera's size and position. With a margin of 0.1, a view x of 0.97 comes back as 0.9 and one of
// 0.03 as 0.1.
engine::Vector3 PointerBSPuzzleOnlyClick::KeepInView(engine::Vector3 world) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return world;
    engine::Vector3 view = camera->WorldToViewportPoint(world);
    view.x = std::clamp(view.x, ViewMargin, 1.0f - ViewMargin);
    view.y = std::clamp(view.y, ViewMargin, 1.0f - ViewMargin);
    engine::Vector3 back = camera->ViewportToWorldPoint(view);
    back.z = 0.0f;
    return back;
}

void PointerBSPuzzleOnlyClick::OnCreate() {
    // The value speed held before is replaced here, so mobileSpeed sets the pace OnFrame uses.
    speed = mobileSpeed;
    if (!tween) tween = engine::Ref<TweenUtilities>(GetComponent<TweenUtilities>());
    initialScale = GetTransform().LocalScale();
    PrepareTween();
    if (const engine::Camera* camera = engine::Camera::Main()) {
        // Starts centred horizontally at 0.9 of the view's height, the upper edge of the band
        // KeepInView allows.
        engine::Vector3 start = camera->ViewportToWorldPoint({0.5f, 0.9f, 0.0f});
        start.z = 0.0f;
        GetTransform().SetPosition(start);
    }
}

void PointerBSPuzzleOnlyClick::PrepareTween() {
    if (!tween) return;
    const engine::Vector3 scale = GetTransform().LocalScale();
    tweenInitialValue = initialScale;
    // Subtracts a fixed amount from each axis, not a proportion: a scale of 1 shrinks to 0.9, one
    // of 2 to 1.9.
    tweenEndValue = {scale.x - PressShrink, scale.y - PressShrink, scale.z - PressShrink};
}

void PointerBSPuzzleOnlyClick::OnActivate() {
    // The scale is restored before PrepareTween, which derives the pressed size from the current
    // scale. A scale left shrunken by an interrupted press would otherwise give an even smaller
    // end value.
    GetTransform().SetLocalScale(initialScale);
    PrepareTween();
    // Activation can happen repeatedly, but listening for the action button is requested just
    // once.
    if (setActions) return;
    setActions = true;
    ListenToActionLater();
}

void PointerBSPuzzleOnlyClick::OnFrame() {
    FindInputController();
    const engine::Vector3 moved = GetTransform().Position() + InputStep(speed);
    GetTransform().SetPosition(KeepInView(moved));
}

void PointerBSPuzzleOnlyClick::Hover(engine::Collider2D& other) {
    engine::Object& thing = other.GetObject();
    // The exit is noted before the tag filter, so it works even when tagObjToCollide is empty; an
    // empty tag merely leaves nothing to select.
    if (thing.CompareTag(ExitTag)) isOnExitButton = true;
    if (tagObjToCollide.empty() || !thing.CompareTag(tagObjToCollide)) return;
    PointerInteractuable* tappable = thing.GetComponent<PointerInteractuable>();
    // A tagged object without the tappable component clears the selection, so flag and references
    // agree.
    isOnObjToSelect = tappable != nullptr;
    interactuableObj = engine::Ref<PointerInteractuable>(tappable);
    objToInteract = tappable ? engine::Ref<engine::Object>(&thing) : engine::Ref<engine::Object>();
}

void PointerBSPuzzleOnlyClick::OnTriggerExit2D(engine::Collider2D& other) {
    isOnExitButton = false;
    if (tagObjToCollide.empty() || !other.GetObject().CompareTag(tagObjToCollide)) return;
    isOnObjToSelect = false;
    objToInteract.Reset();
    interactuableObj.Reset();
}

void PointerBSPuzzleOnlyClick::Interact() {
    if (isOnExitButton) {
        StopAllRoutines();
        OnExitButtonEvent.Invoke();
        isOnExitButton = false;
    }
    PointerInteractuable* tappable = interactuableObj.Get();
    if (!isOnObjToSelect || !tappable) return;
    // The animation is optional: without a tween the click still goes through. It also plays for
    // an object whose canInteract is off, since that is checked later, in InvokeEvent.
    if (TweenUtilities* press = tween.Get(); press && !press->tweens.empty()) {
        press->tweens.front().initialValue = tweenInitialValue;
        press->tweens.front().endValue = tweenEndValue;
        press->TweenAll();
    }
    tappable->InvokeEvent();
}

void PointerBSPuzzleOnlyClick::ResturnToInitScale() {
    GetTransform().SetLocalScale(initialScale);
}
