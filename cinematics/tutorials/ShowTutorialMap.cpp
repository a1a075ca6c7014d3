/*
 * Passes the request on to the current hub windows, if there are any.
 */
#include "cinematics/tutorials/ShowTutorialMap.h"
#include "foundation/faces/HubWindows.h"

void ShowTutorialMap::OpenMapTutorial() {
    if (HubWindows* hub = HubWindows::Current()) hub->StartMapTutorial();
}
