#include "screens/pause/PauseWindowController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/audio/MusicController.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/ui/UIFocus.h"
#include "foundation/ui/WindowLinks.h"
#include "foundation/ui/WindowManager.h"
#include "player/InputController.h"

void PauseWindowController::OnActivate() {
    HubWorld* hub = HubWorld::Current();
    InputController* input = hub ? hub->GetInputController() : nullptr;
    if (!input) {
        engine::Log::Warning("PauseWindowController found no input hub; the pause input will not open it.",
                             &GetObject());
        return;
    }
    pauseInput = input->ActionPause.Subscribe([this] { ButtonPressed(); });
}

void PauseWindowController::OnDeactivate() {
    pauseInput.Release();
}

void PauseWindowController::ButtonPressed() {
    HeroControl* hero = HeroControl::Current();
    if (isItPaused || (hero && hero->GetIsInteracting()))
        CloseWindowPause();
    else
        OpenWindowPause();
}

void PauseWindowController::OpenWindowPause() {
    WindowManager* panel = window.Get();
    session.Open(panel && !panel->isItOpen ? panel : nullptr);
    isItPaused = true;
    engine::Time::SetTimeScale(0.0f);
}

void PauseWindowController::ClosePanel() {
    // A panel opened before the menu's own open still closes with the menu.
    if (WindowManager* panel = window.Get(); panel && panel->isItOpen) panel->CloseWindow();
    isItPaused = false;
}

void PauseWindowController::CloseWindowPause() {
    ClosePanel();
    session.Close();
    // Closed from the hero map too, so the map goes back whether the menu took it or not.
    WindowLinks::Current().SwitchCurActionMap("Player");
    engine::Time::SetTimeScale(1.0f);
    if (HubHud* hub = HubHud::Current())
        if (engine::Object* bagButton = hub->GetBackpackButon()) bagButton->SetActive(true);
}

void PauseWindowController::GoToMenu() {
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX("UI_OK_01");
    engine::Time::SetTimeScale(1.0f);
    ClosePanel();
    session.Close();
    WindowLinks::Current().SwitchCurActionMap("Player");
    HubWorld* hub = HubWorld::Current();
    if (hub)
        if (MusicController* music = hub->GetMusicController()) music->StopMusic();
    UIFocus::ResetInputModule();
    if (hub) {
        // The garden and gathering listeners belong to the game being left.
        hub->GetGrowingPlantsSaveActions().clear();
        hub->GetGrowingResourcesSaveActions().clear();
    }
    if (!GetRuntime().Scenes().LoadScene(resetSceneName, engine::LoadSceneMode::Single))
        engine::Log::Error("PauseWindowController: the reset scene " + resetSceneName +
                               " could not be loaded",
                           &GetObject());
}
