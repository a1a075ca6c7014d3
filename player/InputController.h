#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include <memory>

class GameData;

// The one place where input becomes game events. Windows, puzzles, tools and cutscenes subscribe to
// its events; it also times the interact button: a press, a hold 0.25 s later, and a release.
// Switched events are raised only while sendInput is on; ActionControllerDetected and ActionBack
// (and ActionCloseGlass when raised by the hero's blockers) are raised whatever it says.
class InputController final : public engine::Component {
public:
    engine::Event<> AnyInputReceived;
    engine::Event<> ActionReleased;
    engine::Event<> ActionPerformed;
    engine::Event<> ActionPause;
    engine::Event<> ActionControllerDetected;
    engine::Event<> ActionTakePhoto;
    engine::Event<> ActionCloseWindow;
    engine::Event<> ActionClosePuzzle;
    engine::Event<> ActionCloseGlass;
    engine::Event<> ActionMovingZad;
    engine::Event<> ActionCloseCamera;
    engine::Event<> ActionDevMenu;
    engine::Event<> ActionSkip;
    engine::Event<> ActionPressed;
    engine::Event<> ActionHolded;
    engine::Event<> ActionEditor;
    engine::Event<> ActionNormal;
    engine::Event<> ActionBack;

    bool isTrackingAction = false; // an accepted press waits for its hold time
    std::shared_ptr<GameData> gameData;
    bool sendInput = true;
    bool interactionController = false;       // the next press is armed
    bool interactionControllerStoped = false; // the next release is armed; unarmed at start
    float holdedActionTapTime = 0.25f;
    float initialTapTime = 0.0f; // level time of the last accepted press

    void SendInput(bool send) { sendInput = send; }

    void PauseAction() { RaiseSwitched(ActionPause); }
    void ControllerDetected() { ActionControllerDetected.Invoke(); }
    void TakePhotoAction() { RaiseSwitched(ActionTakePhoto); }
    void CloseWindow() { RaiseSwitched(ActionCloseWindow); }
    void ClosePuzzle() { RaiseSwitched(ActionClosePuzzle); }
    void CloseGlass() { RaiseSwitched(ActionCloseGlass); }
    void MovingZad() { RaiseSwitched(ActionMovingZad); }
    void ClosePhotoAction() { RaiseSwitched(ActionCloseCamera); }
    void DevAction() { RaiseSwitched(ActionDevMenu); }
    void SkipAction() { RaiseSwitched(ActionSkip); }
    void BackAction() { ActionBack.Invoke(); }
    void EnterEditorModeAction() { RaiseSwitched(ActionEditor); }
    void ExitEditorModeAction() { RaiseSwitched(ActionNormal); }
    void VerifyAction() { RaiseSwitched(ActionReleased); }

    void InteractionAction() { interactionController = true; }
    void InteractionStop() { interactionControllerStoped = true; }
    void inputInteractButtonDown();
    void inputInteractButtonUp();
    void StartTrackingAction();
    void StopTrackingAction() {}

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void RaiseSwitched(engine::Event<>& event) {
        if (sendInput) event.Invoke();
    }
};
