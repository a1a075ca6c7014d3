/*
 * Turns the interact button into events: an accepted press raises three at once, OnFrame adds
 * ActionHolded when the hold time has passed, and a release raises ActionReleased. Press and
 * release each need arming beforehand, through InteractionAction and InteractionStop, and an
 * accepted one uses its arming up.
 */
#include "player/InputController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/PlayerInput.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroControl.h"

void InputController::OnStart() {
    if (!gameData) {
        engine::Log::Warning("InputController has no GameData set; late listeners will not find it.",
                             &GetObject());
        return;
    }
    gameData->SetInputController(engine::Ref<InputController>(this));
}

void InputController::inputInteractButtonDown() {
    HeroControl* hero = HeroControl::Current();
    // A press refused for rolling or for the action map leaves interactionController armed.
    if ((hero && hero->GetIsRolling()) || !interactionController) return;
    if (hero && !hero->InHeroMap()) {
        engine::Log::Info("Bloqueado por action map", &GetObject());
        return;
    }
    interactionController = false;
    StartTrackingAction();
}

void InputController::inputInteractButtonUp() {
    if (!interactionControllerStoped) return;
    interactionControllerStoped = false;
    VerifyAction();
}

void InputController::StartTrackingAction() {
    initialTapTime = engine::Time::TimeSinceLevelLoad();
    isTrackingAction = true;
    RaiseSwitched(ActionPressed);
    RaiseSwitched(AnyInputReceived);
    RaiseSwitched(ActionPerformed);
}

void InputController::OnFrame() {
    if (!isTrackingAction) return;
    HeroControl* hero = HeroControl::Current();
    if (!hero) return;
    // A hero without a player-input component has nothing that could pause the hold.
    if (engine::PlayerInput* input = hero->GetPlayerInput(); input && !input->Enabled()) return;
    // With a press at 10.0 and the default 0.25, the hold is raised on the first frame later than
    // 10.25.
    if (engine::Time::TimeSinceLevelLoad() - initialTapTime <= holdedActionTapTime) return;
    // Cleared before the event, so one press gives one hold.
    isTrackingAction = false;
    RaiseSwitched(ActionHolded);
}
