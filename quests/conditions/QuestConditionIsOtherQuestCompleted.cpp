/*
 * Asks the linked quest whether the save has it as completed; without a linked quest the condition
 * does not hold.
 */
#include "quests/conditions/QuestConditionIsOtherQuestCompleted.h"
#include "quests/config/QuestConfiguration.h"
#include "quests/config/QuestFieldVisitor.h"

bool QuestConditionIsOtherQuestCompleted::IsConditionFulfilled() {
    return otherQuest && otherQuest->IsCompleted();
}

void QuestConditionIsOtherQuestCompleted::VisitFields(QuestFieldVisitor& fields) {
    QuestFunction::VisitFields(fields);
    fields.Field("otherQuest", otherQuest);
}
