/*
 * Rewrites the saved behaviour set of one villager key and announces each change through a static
 * event.
 */
#include "quests/actions/QuestActionChangeNPCBehaviour.h"
#include "engine/core/Log.h"
#include "foundation/save/SaveData.h"
#include "npc/villagers/NPC_Behaviours.h"
#include "quests/config/QuestFieldVisitor.h"

void QuestActionChangeNPCBehaviour::VisitFields(QuestFieldVisitor& fields) {
    QuestFunction::VisitFields(fields);
    fields.Field("npcKey", npcKey);
    fields.Field("newSetIndex", newSetIndex);
    fields.Field("setRandom", setRandom);
}

engine::Routine QuestActionChangeNPCBehaviour::ActionRoutine() {
    for (NpcBehaviourSetSaveData& record : SaveData::current().NPCBehavioursSavedata) {
        if (record.idKey != npcKey) continue;
        record.behaviourSetIndex = newSetIndex;
        // Position 0, as the old one counted within the previous set.
        record.currentBehaviour = 0;
        record.isOnRandomBehaviourSet = setRandom ? 1 : 0;
        engine::Log::Info(npcKey + " switches to behaviour set " + std::to_string(newSetIndex));
        // Raised after the record is written, so listeners reading the save find the new set.
        NPC_Behaviours::OnUpdateBehaviour.Invoke(newSetIndex, npcKey, setRandom);
    }
    co_await engine::NextFrame{};
}
