/*
 * Turns the pause and close-window inputs into opening and closing the pause panel, and carries
 * the way out to the title. Opening holds the hero at once but starts a routine that stops time at
 * the end of the frame and only then sets canCloseWindow, the flag CloseWindowPause tests first.
 * Closing and leaving both stop that routine before they set the time scale back to 1, so a stop
 * still pending cannot freeze the game once the menu is gone.
 */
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
#include "foundation/ui/WindowManager.h"
#include "player/InputController.h"

namespace {
void PlayOk() {
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX("UI_OK_01");
}

void ShowBagButton(bool shown) {
    if (HubHud* hub = HubHud::Current())
        if (engine::Object* bagButton = hub->GetBackpackButon()) bagButton->SetActive(shown);
}
} // namespace

void PauseWindowController::OnActivate() {
    // The hub hides and shows the menu around every cutscene; the inputs are taken once.
    if (!pauseInput.IsConnected() || !closeWindowInput.IsConnected())
        subscribing = StartRoutine(SubscribeLater());
}

engine::Routine PauseWindowController::SubscribeLater() {
    co_await engine::WaitForSeconds{SubscribeDelaySeconds};
    HubWorld* hub = HubWorld::Current();
    InputController* input = hub ? hub->GetInputController() : nullptr;
    if (!input) {
        engine::Log::Warning("PauseWindowController found no input hub; the pause input will not open it.",
                             &GetObject());
        // Nothing tries again until the next activation, which starts this routine anew because
        // the inputs are still unconnected.
        co_return;
    }
    // Each input is tested by itself, so a repeated run connects just what is missing and no press
    // is handled twice.
    if (!pauseInput.IsConnected()) pauseInput = input->ActionPause.Subscribe([this] { ButtonPressed(); });
    if (!closeWindowInput.IsConnected())
        closeWindowInput = input->ActionCloseWindow.Subscribe([this] { CloseWindowPause(); });
}

void PauseWindowController::OnDestroy() {
    // The handlers capture this, so they must go before the component does; hiding the menu leaves
    // them connected.
    pauseInput.Release();
    closeWindowInput.Release();
}

void PauseWindowController::ButtonPressed() {
    // A press still arrives while the menu's object is hidden, and is dropped here.
    if (!GetObject().ActiveInHierarchy()) return;
    HeroControl* hero = HeroControl::Current();
    // With the hero interacting and no menu open, canCloseWindow is false, so CloseWindowPause
    // returns at once and the press opens nothing.
    if (isItPaused || (hero && hero->GetIsInteracting()))
        CloseWindowPause();
    else
        OpenWindowPause();
}

void PauseWindowController::OpenWindowPause() {
    PlayOk();
    isItPaused = true;
    session.HoldHero();
    if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
    WindowManager* panel = window.Get();
    // The session gets null when there is no panel or it is already open, so it is not asked to
    // show one twice.
    session.ShowPanel(panel && !panel->isItOpen ? panel : nullptr);
    session.TakeInterfaceMap();
    ShowBagButton(false);
    stopTimeRoutine.Stop();
    stopTimeRoutine = StartRoutine(StopTime());
}

engine::Routine PauseWindowController::StopTime() {
    // The frame that opened the menu still runs at full time; a close in it is refused.
    co_await engine::WaitForEndOfFrame{};
    engine::Time::SetTimeScale(0.0f);
    canCloseWindow = true;
    engine::Log::Info("Pause menu open; game time stopped", &GetObject());
}

void PauseWindowController::CloseWindowPause() {
    // While isItPaused is set as soon as the menu opens, this flag waits for StopTime, so a call
    // in between does nothing.
    if (!canCloseWindow) return;
    session.ReleaseHero();
    stopTimeRoutine.Stop();
    engine::Time::SetTimeScale(1.0f);
    canCloseWindow = false;
    PlayOk();
    isItPaused = false;
    ShowBagButton(true);
    // A panel opened before the menu's own open still closes with the menu.
    if (WindowManager* panel = window.Get(); panel && panel->isItOpen) panel->CloseWindow();
    session.Close();
    // Closed from the hero map too, so the map goes back whether the menu took it or not.
    session.GiveBackMap();
    UIFocus::ResetInputModule();
    engine::Log::Info("Pause menu closed; game time runs", &GetObject());
}

// Does not wait for canCloseWindow, so leaving works even in the opening frame: the pending stop
// is cancelled and time runs again before the scene is loaded.
void PauseWindowController::GoToMenu() {
    PlayOk();
    isItPaused = false;
    canCloseWindow = false;
    stopTimeRoutine.Stop();
    engine::Time::SetTimeScale(1.0f);
    if (WindowManager* panel = window.Get(); panel && panel->isItOpen) panel->CloseWindow();
    session.Close();
    session.GiveBackMap();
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
