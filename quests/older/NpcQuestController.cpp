/*
 * Picks the quest a villager offers now by walking an ordered list against the save.
 * CheckQuestSatus copies the saved state into the quests' questCompleted flags, and GetQuest and
 * CheckRequ rely on those flags, so the refresh has to come first.
 */
#include "quests/older/NpcQuestController.h"
#include "foundation/save/SaveData.h"
#include "quests/older/QuestSaveData.h"
#include <algorithm>

void NpcQuestController::CheckQuestSatus() {
    std::vector<NpcQuestSaveData>& records = SaveData::current().NPCQuestData;
    for (const std::shared_ptr<QuestSaveData>& quest : _quest) {
        if (!quest) continue;
        quest->questCompleted = false;
        bool found = false;
        for (const NpcQuestSaveData& record : records)
            if (record.IDKey == quest->IdKey) {
                found = true;
                if (record.IsItDone != 0) quest->questCompleted = true;
            }
        if (!found) records.push_back({quest->IdKey, 0});
    }
}

// An empty prerequisite list counts as met, while an empty entry within it blocks the quest.
int NpcQuestController::CheckRequ(int index) const {
    if (index < 0 || index >= static_cast<int>(_quest.size()) || !_quest[static_cast<size_t>(index)])
        return -1;
    const QuestSaveData& quest = *_quest[static_cast<size_t>(index)];
    const bool met = std::all_of(
        quest.requirements.begin(), quest.requirements.end(),
        [](const std::shared_ptr<QuestSaveData>& before) { return before && before->questCompleted; });
    return met ? index : -1;
}

// The first open quest decides alone: if 0 is done and 1 is blocked by its floor or prerequisites,
// the result is -1 even when 2 could be offered. A towerIndexReqOptional of -1 means no floor is
// needed.
int NpcQuestController::GetQuest() const {
    for (int index = 0; index < static_cast<int>(_quest.size()); ++index) {
        const std::shared_ptr<QuestSaveData>& quest = _quest[static_cast<size_t>(index)];
        if (!quest || quest->questCompleted) continue;
        if (quest->towerIndexReqOptional == -1) return CheckRequ(index);
        for (const TowerQuestSaveData& floor : SaveData::current().Dungeonquest)
            if (floor.ID == quest->towerIndexReqOptional && floor.IsItDone != 0) return CheckRequ(index);
        return -1;
    }
    return -1;
}

// Writes only to an existing record and leaves questCompleted as it was until CheckQuestSatus runs
// again.
void NpcQuestController::SavQuestDone(const std::string& id) {
    for (NpcQuestSaveData& record : SaveData::current().NPCQuestData)
        if (record.IDKey == id) record.IsItDone = 1;
}

std::shared_ptr<QuestSaveData> NpcQuestController::CurrentQuest() const {
    const int index = GetQuest();
    return index < 0 ? nullptr : _quest[static_cast<size_t>(index)];
}
