#include "quests/books/HanzoBooksWindowController.h"
#include "foundation/core/GameController.h"

void HanzoBooksWindowController::OpenWindow(int bookID) {
    currentBookID = bookID;
    if (isItOpen) return;
    release.Stop();
    session.HoldHero();
    if (GameController* hub = GameController::Instance()) hub->DeactivatePauseWindowAndBag();
    session.ShowPanel(window.Get());
    session.ListenToClose([this] { CloseWindow(); });
    isItOpen = true;
}

void HanzoBooksWindowController::CloseWindow() {
    if (!isItOpen) return;
    isItOpen = false;
    session.CloseKeepingHero();
    if (GameController* hub = GameController::Instance()) hub->ActivatePauseWindowAndBag();
    release = StartRoutine(ReleaseLater());
}

engine::Routine HanzoBooksWindowController::ReleaseLater() {
    co_await engine::WaitForSeconds{releaseDelay};
    session.ReleaseHero();
}

void HanzoBooksWindowController::OnDeactivate() {
    CloseWindow();
    release.Stop();
    session.ReleaseHero();
}
