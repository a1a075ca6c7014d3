/*
 * Runs a yes/no window through one WindowSession: opening holds the hero, shows the panel and
 * takes the interface input, and both ways of closing end that session and clear the click
 * listeners of the two buttons.
 */
#include "tower/hub/TicketPuzzleWindowController.h"
#include "engine/ui/Button.h"
#include "foundation/faces/HeroControl.h"

void TicketPuzzleWindowController::OpenWindow() {
    session.HoldHero();
    session.ShowPanel(confirmationWindow.Get());
    session.TakeInterfaceMap();
    // The close input answers no, as the cancel button does.
    session.ListenToClose([this] { CloseWindow(); });
}

void TicketPuzzleWindowController::CloseWindow() {
    CloseWithoutRelease();
}

void TicketPuzzleWindowController::CloseWithoutRelease() {
    session.Close();
    RemoveListeners();
}

void TicketPuzzleWindowController::RemoveListeners() {
    if (engine::ui::Button* yes = confirmationButton.Get()) yes->onClick.Clear();
    if (engine::ui::Button* no = cancelButton.Get()) no->onClick.Clear();
}
