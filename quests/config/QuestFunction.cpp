/*
 * Names the base's two fields to a visitor, label first.
 */
#include "quests/config/QuestFunction.h"
#include "quests/config/QuestFieldVisitor.h"

void QuestFunction::VisitFields(QuestFieldVisitor& fields) {
    fields.Field("editorName", editorName);
    fields.Field("enabled", enabled);
}
