/*
 * Opens and closes a viewer once per call pair; isItOpen drops before the session closes, so a
 * repeated CloseWindow meanwhile returns at once.
 */
#include "foundation/faces/HubHud.h"
#include "screens/journal/HeldViewerWindow.h"

void HeldViewerWindow::OpenWindow() {
    if (isItOpen) return;
    if (HubHud* hub = HubHud::Current()) hub->DeactivatePauseWindowAndBag();
    session.Open(window.Get(), [this] { CloseWindow(); });
    isItOpen = true;
}

void HeldViewerWindow::CloseWindow() {
    if (!isItOpen) return;
    isItOpen = false;
    session.Close();
    if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
}
