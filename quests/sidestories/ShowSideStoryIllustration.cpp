/*
 * Hands the component's sprite to the hub's side-story window and returns without waiting for the
 * picture to close; with no hub or window it only logs a warning.
 */
#include "quests/sidestories/ShowSideStoryIllustration.h"
#include "engine/core/Log.h"
#include "foundation/faces/HubWindows.h"
#include "quests/sidestories/SideStoriesWindowController.h"

void ShowSideStoryIllustration::ShowIllustration() {
    HubWindows* hub = HubWindows::Current();
    SideStoriesWindowController* window = hub ? hub->GetSideStoriesWindowController() : nullptr;
    if (!window) {
        engine::Log::Warning("ShowSideStoryIllustration: there is no side-story window to show the picture");
        return;
    }
    window->ShowSideStoryIllustrationFrame(spriteToShow);
}
