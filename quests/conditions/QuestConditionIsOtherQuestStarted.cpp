/*
 * Asks the linked quest whether the save has it as started; with the link unset the condition does
 * not hold.
 */
#include "quests/conditions/QuestConditionIsOtherQuestStarted.h"
#include "quests/config/QuestConfiguration.h"
#include "quests/config/QuestFieldVisitor.h"

bool QuestConditionIsOtherQuestStarted::IsConditionFulfilled() {
    return otherQuest && otherQuest->IsStarted();
}

void QuestConditionIsOtherQuestStarted::VisitFields(QuestFieldVisitor& fields) {
    QuestFunction::VisitFields(fields);
    fields.Field("otherQuest", otherQuest);
}
