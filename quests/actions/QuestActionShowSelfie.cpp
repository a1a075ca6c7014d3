/*
 * Marks the selfie unlocked in the save and in the loaded catalogue, has the hub and the catalogue
 * refresh, then shows the picture in the side-story window and closes it. The unlock comes before
 * any wait, so it stands even if the showing is cut short.
 */
#include "quests/actions/QuestActionShowSelfie.h"
#include "engine/core/Log.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "quests/config/QuestFieldVisitor.h"
#include "quests/sidestories/SideStoriesWindowController.h"
#include "screens/journal/SelfiesController.h"
#include "screens/journal/SelfiesData.h"
#include <memory>

void QuestActionShowSelfie::VisitFields(QuestFieldVisitor& fields) {
    QuestFunction::VisitFields(fields);
    fields.Field("selfieIndex", selfieIndex);
}

engine::Routine QuestActionShowSelfie::ActionRoutine() {
    HubWindows* hub = HubWindows::Current();
    SelfiesController* catalogue = hub ? hub->GetSelfiesController() : nullptr;
    SelfiesData* selfies = catalogue ? catalogue->selfiesData.get() : nullptr;
    for (SelfiesSaveData& record : SaveData::current().SelfiesSaveData) {
        if (record.id != selfieIndex) continue;
        record.isUnlocked = 1;
        // The catalogue entry is updated only inside a matching save record, so an id unknown to
        // the save unlocks nothing.
        if (selfies)
            for (SelfiesData::Selfie& selfie : selfies->selfies)
                if (selfie.id == selfieIndex) selfie.isUnlocked = true;
    }
    if (hub) HubWorld::Current()->CheckSelfies();
    // Called only after the flags are set, so a reload from the save finds the selfie unlocked.
    if (catalogue) catalogue->LoadSaveDataInfo();

    std::shared_ptr<engine::Sprite> picture;
    if (selfies)
        for (const SelfiesData::Selfie& selfie : selfies->selfies)
            if (selfie.id == selfieIndex) {
                // The first entry with the id gives the picture; without one it stays empty.
                picture = selfie.selfieImage;
                break;
            }
    SideStoriesWindowController* window = hub ? hub->GetSideStoriesWindowController() : nullptr;
    if (!window) {
        // The unlock is kept; only the picture is missed.
        engine::Log::Warning("QuestActionShowSelfie: there is no side-story window to show selfie " +
                             std::to_string(selfieIndex));
        co_await engine::NextFrame{};
        co_return;
    }
    co_await window->ShowTimedSelfieRoutine(picture, 5.0f);
    co_await window->CloseSideStoryIllustration();
}
