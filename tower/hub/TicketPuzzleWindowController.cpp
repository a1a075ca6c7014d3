#include "tower/hub/TicketPuzzleWindowController.h"
#include "engine/ui/Button.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/ui/WindowManager.h"
#include "tower/hub/PedestalTicketController.h"

void TicketPuzzleWindowController::OpenWindow() {
    if (WindowManager* window = confirmationWindow.Get()) window->OpenWindow();
    if (HeroControl* hero = HeroControl::Current()) hero->SwitchCurActionMap("UI");
}

void TicketPuzzleWindowController::CloseWindow() {
    if (HeroControl* hero = HeroControl::Current())
        hero->ResumePlayerActions(PedestalTicketController::HeroKey);
    CloseWithoutRelease();
}

void TicketPuzzleWindowController::CloseWithoutRelease() {
    if (WindowManager* window = confirmationWindow.Get()) window->CloseWindow();
    RemoveListeners();
    if (HeroControl* hero = HeroControl::Current()) hero->SwitchCurActionMap("Player");
}

void TicketPuzzleWindowController::RemoveListeners() {
    if (engine::ui::Button* yes = confirmationButton.Get()) yes->onClick.Clear();
    if (engine::ui::Button* no = cancelButton.Get()) no->onClick.Clear();
}
