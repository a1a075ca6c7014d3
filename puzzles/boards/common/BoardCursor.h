#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include <memory>

class GameData;
class InputController;

// A board's pointer: steered by the hero's movement input, it hovers what its trigger touches and
// acts on the action button, listened to from half a second after it asks, so the press that opened
// the board does not count. Each board says what hovering and acting mean.
class BoardCursor : public engine::Component {
public:
    static constexpr float ListenDelaySeconds = 0.5f;

    std::shared_ptr<GameData> gameData;
    engine::Ref<InputController> inputController;
    bool isOnObjToSelect = false;

    void OnTriggerEnter2D(engine::Collider2D& other) override { Hover(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Hover(other); }

    // This frame's step of the movement input at `speed`, in the board's plane; none without a hero.
    static engine::Vector3 InputStep(float speed);

protected:
    BoardCursor() = default;

    virtual void Hover(engine::Collider2D& other) = 0;
    // The action button, once listened to.
    virtual void OnAction() = 0;

    // Listens to the action button from ListenDelaySeconds on, through the hub's registry when no
    // registry is set.
    void ListenToActionLater();
    // The input hub of the registry, when it came after the listening started.
    void FindInputController();

private:
    engine::Routine ListenLater();

    engine::Subscription inputKnown;
    engine::Subscription actionPerformed;
    engine::RoutineSlot listenRoutine;
};
