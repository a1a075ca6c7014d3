#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include <memory>
#include <string>

class GameData;
class InputController;
class PointerInteractuable;
class TweenUtilities;

// A board pointer that only clicks: it roams the camera's view (never its outer tenth) and the
// action button clicks the tappable object under it, or presses the board's exit.
class PointerBSPuzzleOnlyClick final : public engine::Component {
public:
    static constexpr float ListenDelaySeconds = 0.5f;
    static constexpr float ViewMargin = 0.1f;
    static constexpr float PressShrink = 0.1f;

    float speed = 2.0f;
    float mobileSpeed = 2.0f;
    std::string tagObjToCollide;
    engine::Event<> OnExitButtonEvent;

    std::shared_ptr<GameData> gameData;
    engine::Ref<InputController> inputController;
    bool isOnObjToSelect = false;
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

    void OnTriggerEnter2D(engine::Collider2D& other) override { Hover(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Hover(other); }
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;

private:
    void Hover(engine::Collider2D& other);
    void PrepareTween();
    engine::Routine ListenToActionLater();

    engine::Subscription inputKnown;
    engine::Subscription actionPerformed;
    engine::RoutineSlot listenRoutine;
};
