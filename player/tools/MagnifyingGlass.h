#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/InputAction.h"
#include "player/HeroHold.h"
#include <memory>

namespace engine {
class Camera;
class Collider2D;
} // namespace engine
class GameData;
class InputController;

// The lens the player moves over the scene to find hidden things. It holds the hero while open,
// follows the pointer or the movement input, and an object tagged "VisibleForGoldenGlass" kept under
// its centre for revealSeconds fires the hub's glass-hit event and is revealed. Closing destroys it.
class MagnifyingGlass final : public engine::Component {
public:
    static constexpr const char* HeroKey = "magnifyingglass";
    static constexpr const char* HiddenTag = "VisibleForGoldenGlass";
    static constexpr float armSeconds = 0.2f;    // the close inputs are ignored this long after opening
    static constexpr float revealSeconds = 1.0f; // time over a hidden object before it is revealed
    static constexpr float lookDistance = 20.0f;
    static constexpr float lensZ = -2.0f;

    engine::Vector2 size{2.0f, 2.0f};   // width and height of the lens; keeps it inside the screen
    engine::Ref<engine::Camera> camera; // the main camera when unset
    bool isUsingMouse = false;
    engine::Vector3 lastMousePosition;
    engine::Vector2 lastAxis;
    float movementSpeed = 5.0f; // world units per second under movement input
    std::shared_ptr<GameData> gameData;
    bool playerReady = false;
    bool controlsDisabled = false;
    bool isGoldenGlass = false;
    engine::RoutineSlot timerToInvokeEvent;
    bool timerStarted = false;
    engine::Ref<engine::Collider2D> collider; // the tagged object under the lens

    bool glassShown = false; // the lens is open and not closed yet

    void TurnOffGlass();
    void CloseGlass(const engine::InputAction::CallbackContext& context);
    void CloseGlass();
    void OnPlayerAssigned();
    void setUpGlass();

protected:
    void OnActivate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    engine::Routine StartSequence();
    engine::Routine RevealTimer();
    InputController* InputHub() const;
    void UnbindCloseInputs();

    HeroHold hold{HeroKey};
    engine::Subscription playerAssigned;
    engine::Subscription closePuzzle;
    engine::Subscription closeGlass;
    engine::Subscription performed;
    bool closed = false;
};
