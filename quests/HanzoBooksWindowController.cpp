/*
 * Opens and closes the book window while keeping the hero still and the pause window and bag off.
 * Closing gives the pause window and bag back at once but frees the hero only after releaseDelay.
 * isItOpen guards the window, and heroHeld separately guards the hero, who stays held for a while
 * after the window closes.
 */
#include "quests/HanzoBooksWindowController.h"
#include "foundation/core/GameController.h"
#include "foundation/ui/WindowLinks.h"
#include "foundation/ui/WindowManager.h"

void HanzoBooksWindowController::OpenWindow(int bookID) {
    // Updated even when the window is already open, so a second call changes the book without
    // opening again.
    currentBookID = bookID;
    if (isItOpen) return;
    // Cancels the release left over from a recent close, which would otherwise free the hero while
    // the window is open.
    release.Stop();
    WindowLinks::Current().StopPlayerActions(HeroKey);
    heroHeld = true;
    GameController* hub = GameController::Instance();
    if (hub) hub->DeactivatePauseWindowAndBag();
    if (WindowManager* panel = window.Get()) panel->OpenWindow();
    isItOpen = true;
    closeInput = WindowLinks::Current().SubscribeCloseWindow([this] { CloseWindow(); });
}

void HanzoBooksWindowController::CloseWindow() {
    closeInput.Release();
    if (!isItOpen) return;
    isItOpen = false;
    // The panel may already have been closed by other means, so it is asked first.
    if (WindowManager* panel = window.Get(); panel && panel->isItOpen) panel->CloseWindow();
    if (GameController* hub = GameController::Instance()) hub->ActivatePauseWindowAndBag();
    release = StartRoutine(ReleaseLater());
}

engine::Routine HanzoBooksWindowController::ReleaseLater() {
    co_await engine::WaitForSeconds{releaseDelay};
    ReleaseHero();
}

void HanzoBooksWindowController::ReleaseHero() {
    // Lets the resume run only while a stop is outstanding, however often this is called.
    if (!heroHeld) return;
    heroHeld = false;
    WindowLinks::Current().ResumePlayerActions(HeroKey);
}

void HanzoBooksWindowController::OnDeactivate() {
    CloseWindow();
    // CloseWindow may just have started the delayed release. It is stopped and the hero freed at
    // once, since a deactivated window should not be left to finish the wait.
    release.Stop();
    ReleaseHero();
}
