/*
 * Writes the new topic id into the saved dialogue records whose name equals the key, then waits
 * one frame.
 */
#include "quests/actions/QuestActionChangeNPCIdeology.h"
#include "foundation/save/SaveData.h"
#include "quests/config/QuestFieldVisitor.h"

void QuestActionChangeNPCIdeology::VisitFields(QuestFieldVisitor& fields) {
    QuestFunction::VisitFields(fields);
    fields.Field("npcKey", npcKey);
    fields.Field("newIdeologyID", newIdeologyID);
}

engine::Routine QuestActionChangeNPCIdeology::ActionRoutine() {
    // Without a matching record nothing changes and none is added.
    for (NpcDialogSave& record : SaveData::current().NPCDialogSaveData)
        if (record.npcName == npcKey) record.idelogyID = newIdeologyID;
    co_await engine::NextFrame{};
}
