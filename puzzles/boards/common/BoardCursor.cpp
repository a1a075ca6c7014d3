/*
 * Supplies movement steps and the delayed action-button hookup for board pointers. The hookup
 * waits, finds the game data, then subscribes once an input controller is known; the subscriptions
 * are kept as members.
 */
#include "puzzles/boards/common/BoardCursor.h"
#include "engine/core/Time.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/core/GameData.h"
#include "player/InputController.h"

engine::Vector3 BoardCursor::InputStep(float speed) {
    const HeroControl* hero = HeroControl::Current();
    const engine::Vector2 direction = hero ? hero->MovementDirection() : engine::Vector2{};
    // Scaled by frame time: speed 5 over 0.02 seconds moves 0.1 at full input.
    const float step = speed * engine::Time::DeltaTime();
    return {direction.x * step, direction.y * step, 0.0f};
}

void BoardCursor::ListenToActionLater() {
    listenRoutine = StartRoutine(ListenLater());
}

engine::Routine BoardCursor::ListenLater() {
    co_await engine::WaitForSeconds{ListenDelaySeconds};
    // Looked up after the delay, and only if none was assigned. With no hub either, the action
    // button is never listened to.
    if (!gameData)
        if (HubWorld* hub = HubWorld::Current()) gameData = hub->SharedGameData();
    if (!gameData) co_return;
    // At once when the input hub is there already, else when it comes.
    inputKnown = gameData->AddInputControllerListener([this] {
        inputController = engine::Ref<InputController>(gameData->InputController());
        if (InputController* input = inputController.Get())
            actionPerformed = input->ActionPerformed.Subscribe([this] { OnAction(); });
    });
}

void BoardCursor::FindInputController() {
    // Fills an empty reference only, and does not subscribe to the action button.
    if (!inputController && gameData)
        inputController = engine::Ref<InputController>(gameData->InputController());
}
