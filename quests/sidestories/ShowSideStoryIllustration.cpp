#include "quests/sidestories/ShowSideStoryIllustration.h"
#include "engine/core/Log.h"
#include "foundation/core/GameController.h"
#include "quests/sidestories/SideStoriesWindowController.h"

void ShowSideStoryIllustration::ShowIllustration() {
    GameController* hub = GameController::Instance();
    SideStoriesWindowController* window = hub ? hub->sideStoriesWindowController.Get() : nullptr;
    if (!window) {
        engine::Log::Warning("ShowSideStoryIllustration: there is no side-story window to show the picture");
        return;
    }
    window->ShowSideStoryIllustrationFrame(spriteToShow);
}
