#include "quests/actions/QuestActionShowSideStory.h"
#include "engine/core/Log.h"
#include "quests/config/QuestFieldVisitor.h"

void QuestActionShowSideStory::VisitFields(QuestFieldVisitor& fields) {
    QuestFunction::VisitFields(fields);
    fields.Field("sideStorySprite", sideStorySprite);
}

engine::Routine QuestActionShowSideStory::ActionRoutine() {
    // The side-story window is not in the game yet: the quest goes on without the picture.
    engine::Log::Warning("QuestActionShowSideStory: there is no side-story window to show the picture");
    co_await engine::NextFrame{};
}
