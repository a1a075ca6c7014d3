#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "puzzles/boards/common/PointerRoam.h"

namespace engine {
class Camera;
class SpriteRenderer;
} // namespace engine
class GameData;
class InputController;

// The tangram board's pointer: steered by the movement input within its box on the board, it picks a
// piece up with the action button, carries it and drops it; over the board's exit button the button
// closes the board. A piece carried when the window closes goes back home.
class PointerTangramPuzzle final : public engine::Component {
public:
    static constexpr float ListenDelaySeconds = 0.5f;
    static constexpr int CarriedSortingOrder = 1;

    engine::Event<> eventToInvokeWhenReleased;
    engine::Vector2 limit;
    float delayWhenReleased = 0.0f;
    float speed = 6.0f;
    engine::Event<> onExitButtonPressedEvent;

    engine::Ref<engine::SpriteRenderer> renderer;
    engine::Ref<engine::Object> objSelected;
    engine::Ref<engine::SpriteRenderer> rendererObjSelected;
    engine::Ref<InputController> inputController;
    engine::Vector3 newPos;
    bool isOnObjToSelect = false;
    bool canSelectObj = true;
    engine::RoutineSlot eventRoutine;
    bool isOnExitButton = false;

    // The action button's handler.
    void GrabObj();
    // The window closes: a carried piece is dropped and sent home.
    void ResetBeforeDisable();
    bool Carries() const { return !canSelectObj && objSelected; }
    const PointerRoam& Roam() const { return roam; }

    void OnTriggerEnter2D(engine::Collider2D& other) override { Hover(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Hover(other); }
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Hover(engine::Collider2D& other);
    void Drop();
    void Tint(bool carrying) const;
    engine::Routine ListenToActionLater();
    engine::Routine ReleasedAgainLater();

    PointerRoam roam;
    engine::Subscription actionPerformed;
    engine::Subscription closePuzzle; // ResetBeforeDisable, while a piece is carried
    engine::RoutineSlot listenRoutine;
};
