#include "screens/journal/FlowersStoreUIController.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/ui/UIFocus.h"
#include "screens/journal/JornalWindowController.h"

void FlowersStoreUIController::OpenWindow() {
    if (isItOpen) return;
    release.Stop();
    session.HoldHero();
    if (HubHud* hub = HubHud::Current()) hub->DeactivatePauseWindowAndBag();
    if (HubWindows* hub = HubWindows::Current())
        if (JornalWindowController* journal = hub->GetJornalWindow()) journal->InitialSetupFlowersUI();
    session.Open(window.Get(), [this] { CloseWindow(); });
    isItOpen = true;
}

void FlowersStoreUIController::CloseWindow() {
    if (!isItOpen) return;
    isItOpen = false;
    if (AudioManagerController* audio = AudioManagerController::Instance())
        audio->PlaySFX("UI_MENU_EXTIENDE_01");
    session.CloseKeepingHero();
    if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
    release = StartRoutine(ReleaseLater());
}

engine::Routine FlowersStoreUIController::ReleaseLater() {
    co_await engine::WaitForSeconds{ReleaseDelay};
    session.ReleaseHero();
    WindowSession::HandControlBack();
}

void FlowersStoreUIController::OnDeactivate() {
    // Switched off while open or while still holding the hero: nothing stays taken.
    release.Stop();
    if (isItOpen && HubHud::Current()) HubHud::Current()->ActivatePauseWindowAndBag();
    isItOpen = false;
    session.Close();
}
