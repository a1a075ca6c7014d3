/*
 * Holds the lakes logic that the lakes components share: reading the saved flag, switching object
 * lists and putting the three bears back to everyday records. Everything works on the current save
 * and no state is kept here. ResetBears writes all its records first and only then notifies
 * listeners.
 */
#include "quests/lakes/LakesRules.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"
#include "npc/older/NPCController.h"
#include "npc/villagers/NPC_Behaviours.h"
#include "quests/older/NpcQuestController.h"
#include "quests/older/QuestSaveData.h"
#include <algorithm>
#include <string>

namespace LakesRules {

namespace {
// Must match the names in both save lists exactly, since IsBear compares whole strings;
// "NPC_BEAR_01" is not touched.
constexpr const char* Bears[] = {"NPC_BEAR_02", "NPC_BEAR_03", "NPC_BEAR_04"};

bool IsBear(const std::string& key) {
    return std::find(std::begin(Bears), std::end(Bears), key) != std::end(Bears);
}
} // namespace

bool AreLakesUnlocked() {
    // Only the value 1 counts as open.
    return SaveData::current().areLakesUnlocked == 1;
}

void SetShown(const std::vector<engine::Ref<engine::Object>>& objects, bool shown) {
    // Empty references are skipped, so a list may hold objects that are unset or gone.
    for (const engine::Ref<engine::Object>& object : objects)
        if (engine::Object* target = object.Get()) target->SetActive(shown);
}

void ResetBears() {
    SaveData& save = SaveData::current();
    for (NpcDialogSave& record : save.NPCDialogSaveData)
        if (IsBear(record.npcName)) record.idelogyID = "Generic";
    // Copies of the keys, so the loop that raises the events does not walk a save list that a
    // listener might grow, which would invalidate its iterators.
    std::vector<std::string> changed;
    for (NpcBehaviourSetSaveData& record : save.NPCBehavioursSavedata)
        if (IsBear(record.idKey)) {
            record.currentBehaviour = 0;
            record.isOnRandomBehaviourSet = 0;
            // The same set number is passed to the listeners below; keep the two in step.
            record.behaviourSetIndex = 1;
            changed.push_back(record.idKey);
        }
    // Raised after the writes: a listener may read or add records.
    for (const std::string& key : changed)
        NPC_Behaviours::OnUpdateBehaviour.Invoke(1, key, false);
}

// Changes nothing: it only logs when the current quest is the one for opening the water. A missing
// controller, quest list or current quest ends it quietly.
void BearPeteRewardTest(const NPCController* bearPete) {
    if (!bearPete || !bearPete->questList) return;
    const std::shared_ptr<QuestSaveData> current = bearPete->questList->CurrentQuest();
    if (current && current->quest.type == Enums::TypeOfQuest::UnlockWaterMountains)
        engine::Log::Info("The lakes are open: " + bearPete->npcName + " pays quest " + current->IdKey +
                          " when Zad next talks to him");
}

} // namespace LakesRules
