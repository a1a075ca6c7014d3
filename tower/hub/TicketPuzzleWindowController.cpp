#include "tower/hub/TicketPuzzleWindowController.h"
#include "engine/ui/Button.h"
#include "foundation/ui/WindowManager.h"
#include "player/PlayerController.h"
#include "tower/hub/PedestalTicketController.h"

void TicketPuzzleWindowController::OpenWindow() {
    if (WindowManager* window = confirmationWindow.Get()) window->OpenWindow();
    if (PlayerController* hero = PlayerController::Instance()) hero->SwitchCurActionMap("UI");
}

void TicketPuzzleWindowController::CloseWindow() {
    if (PlayerController* hero = PlayerController::Instance())
        hero->ResumePlayerActions(PedestalTicketController::HeroKey);
    CloseWithoutRelease();
}

void TicketPuzzleWindowController::CloseWithoutRelease() {
    if (WindowManager* window = confirmationWindow.Get()) window->CloseWindow();
    RemoveListeners();
    if (PlayerController* hero = PlayerController::Instance()) hero->SwitchCurActionMap("Player");
}

void TicketPuzzleWindowController::RemoveListeners() {
    if (engine::ui::Button* yes = confirmationButton.Get()) yes->onClick.Clear();
    if (engine::ui::Button* no = cancelButton.Get()) no->onClick.Clear();
}
