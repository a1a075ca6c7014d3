#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "puzzles/boards/common/BoardCursor.h"
#include <memory>
#include <string>

class PointerInteractuable;
class TweenUtilities;

// A board pointer that only clicks: it roams the camera's view (never its outer tenth) and the
// action button clicks the tappable object under it, or presses the board's exit.
class PointerBSPuzzleOnlyClick final : public BoardCursor {
public:
    static constexpr float ViewMargin = 0.1f;
    static constexpr float PressShrink = 0.1f;

    float speed = 2.0f;
    float mobileSpeed = 2.0f;
    std::string tagObjToCollide;
    engine::Event<> OnExitButtonEvent;

    engine::Ref<engine::Object> objToInteract;
    engine::Ref<PointerInteractuable> interactuableObj;
    bool setActions = false;
    engine::Ref<TweenUtilities> tween;
    engine::Vector3 tweenInitialValue;
    engine::Vector3 tweenEndValue;
    engine::Vector3 initialScale;
    bool isOnExitButton = false;

    void Interact();
    void ResturnToInitScale();
    // Keeps a world point inside the view's inner band, z 0; without a camera it stays as it is.
    static engine::Vector3 KeepInView(engine::Vector3 world);

    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;

private:
    void Hover(engine::Collider2D& other) override;
    void OnAction() override { Interact(); }
    void PrepareTween();
};
