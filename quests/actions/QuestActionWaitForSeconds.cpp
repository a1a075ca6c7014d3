/*
 * Holds the quest for the authored number of whole seconds, turned into the float the engine's
 * wait takes.
 */
#include "quests/actions/QuestActionWaitForSeconds.h"
#include "quests/config/QuestFieldVisitor.h"

void QuestActionWaitForSeconds::VisitFields(QuestFieldVisitor& fields) {
    QuestFunction::VisitFields(fields);
    fields.Field("waitTime", waitTime);
}

engine::Routine QuestActionWaitForSeconds::ActionRoutine() {
    co_await engine::WaitForSeconds{static_cast<float>(waitTime)};
}
