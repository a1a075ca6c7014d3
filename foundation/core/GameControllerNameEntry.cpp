/*
 * Closes the name entry window, trying the stored reference, then a scene search, then the window
 * manager on the same object. Menus and movement are restored even if no window is found.
 */
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/ui/WindowsController.h" // WindowManager.h needs it complete
#include "screens/name/InputNameController.h"

void GameController::CloseNameEntryWindow() {
    InputNameController* name = inputNameController.Get();
    if (!name) name = GetRuntime().FindObjectOfType<InputNameController>();
    WindowManager* window = name ? name->window.Get() : nullptr;
    if (!window && name) window = name->GetComponent<WindowManager>();
    if (window) window->CloseWindow();
    ActivatePauseWindowAndBag();
    ResumePlayerMovementDelay(NameEntryReleaseDelay);
}
