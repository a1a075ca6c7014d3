/*
 * Marks the linked quest ready to claim, then asks the hub to open the tutorial pages.
 */
#include "cinematics/tutorials/BookController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HubWindows.h"
#include "quests/older/QuestSaveData.h"

void BookController::OpenWindow() {
    // Done before the hub is looked up, so the quest is readied even if no pages can open; a
    // completed quest is left as it is.
    if (QuestSaveData* quest = questToComplete.get(); quest && !quest->questCompleted)
        quest->questReadyToClaim = true;
    HubWindows* hub = HubWindows::Current();
    if (!hub) {
        engine::Log::Warning("The book has no hub to open its pages", &GetObject());
        return;
    }
    engine::Log::Info("The picture book opens", &GetObject());
    hub->OpenTutorial();
}
