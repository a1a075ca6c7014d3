/*
 * Compares the save's current chapter with requiredChapter, the required one included: with 3
 * required, chapter 2 fails and chapter 3 holds.
 */
#include "quests/conditions/QuestConditionChapterNumber.h"
#include "foundation/save/SaveData.h"
#include "quests/config/QuestFieldVisitor.h"

bool QuestConditionChapterNumber::IsConditionFulfilled() {
    return SaveData::current().currentChapter >= requiredChapter;
}

void QuestConditionChapterNumber::VisitFields(QuestFieldVisitor& fields) {
    QuestFunction::VisitFields(fields);
    fields.Field("requiredChapter", requiredChapter);
}
