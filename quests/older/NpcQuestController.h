#pragma once
#include "engine/core/Resources.h"
#include <memory>
#include <string>
#include <vector>

class QuestSaveData;

// An older villager's quests in offering order; the current one is the first open quest whose
// prerequisites are done (and whose tower floor, when it names one, is solved).
class NpcQuestController final : public engine::DataAsset {
public:
    std::vector<std::shared_ptr<QuestSaveData>> _quest;

    // Refreshes each quest's completion from the save, making the records still missing.
    void CheckQuestSatus();
    // The index of the current quest, or -1.
    int GetQuest() const;
    int CheckRequ(int index) const;
    static void SavQuestDone(const std::string& id);
    // The current quest, or none.
    std::shared_ptr<QuestSaveData> CurrentQuest() const;
};
