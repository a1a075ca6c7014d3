/*
 * Looks up the side-story window through the hub and waits for its picture routine to end.
 */
#include "quests/actions/QuestActionShowSideStory.h"
#include "engine/core/Log.h"
#include "foundation/faces/HubWindows.h"
#include "quests/config/QuestFieldVisitor.h"
#include "quests/sidestories/SideStoriesWindowController.h"

void QuestActionShowSideStory::VisitFields(QuestFieldVisitor& fields) {
    QuestFunction::VisitFields(fields);
    fields.Field("sideStorySprite", sideStorySprite);
}

engine::Routine QuestActionShowSideStory::ActionRoutine() {
    HubWindows* hub = HubWindows::Current();
    SideStoriesWindowController* window = hub ? hub->GetSideStoriesWindowController() : nullptr;
    // Without a window the picture is skipped with a warning and the action ends after one frame,
    // so the quest is not held up.
    if (!window) {
        engine::Log::Warning("QuestActionShowSideStory: there is no side-story window to show the picture");
        co_await engine::NextFrame{};
        co_return;
    }
    co_await window->ShowSideStory(sideStorySprite);
}
