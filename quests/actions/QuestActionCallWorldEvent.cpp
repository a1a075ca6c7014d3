/*
 * Raises the authored event and polls its active flag once a frame until it drops.
 */
#include "quests/actions/QuestActionCallWorldEvent.h"
#include "quests/config/QuestFieldVisitor.h"
#include "quests/events/WorldEvent.h"

void QuestActionCallWorldEvent::VisitFields(QuestFieldVisitor& fields) {
    QuestFunction::VisitFields(fields);
    fields.Field("worldEvent", worldEvent);
}

engine::Routine QuestActionCallWorldEvent::ActionRoutine() {
    // Kept alive for the wait, whatever the content does meanwhile.
    const std::shared_ptr<WorldEvent> raised = worldEvent;
    if (!raised) co_return;
    raised->RaiseEvent();
    // A flag that is already down after RaiseEvent ends the action without waiting a frame.
    while (raised->IsActive)
        co_await engine::NextFrame{};
}
