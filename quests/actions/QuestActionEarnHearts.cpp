/*
 * Finds or creates the friendship record of the runner's villager, raises its level up to the
 * limit and adds the gain to the hearts total. The hearts counter is refreshed before the reward
 * pop-up, and the journal notice comes last, once the pop-up is over.
 */
#include "quests/actions/QuestActionEarnHearts.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubHud.h"
#include "foundation/save/SaveData.h"
#include "quests/config/QuestFieldVisitor.h"
#include "quests/runner/NPC_QuestSystem.h"
#include "screens/hud/HeartsControllerUI.h"
#include "screens/reward/PlayerRewardController.h"
#include <algorithm>

namespace {

// The pointer goes into the save's own list, so it is good only until that list grows or is
// replaced.
FriendshipLevel* Find(const std::string& name) {
    for (FriendshipLevel& record : SaveData::current().FriendshipLevels)
        if (record.NPCName == name) return &record;
    return nullptr;
}

} // namespace

int QuestActionEarnHearts::Amount() {
    if (amount <= 0) amount = 1;
    return amount;
}

void QuestActionEarnHearts::VisitFields(QuestFieldVisitor& fields) {
    QuestFunction::VisitFields(fields);
    fields.Field("amount", amount);
}

engine::Routine QuestActionEarnHearts::ActionRoutine() {
    const int hearts = Amount();
    const NPC_QuestSystem* runner = questController.Get();
    const std::string name = runner ? runner->npcName : std::string();
    if (!Find(name)) {
        SaveData::current().FriendshipLevels.push_back({name, 0, 0});
        co_await engine::NextFrame{};
    }
    // Looked up afresh, because the frame waited above may have let other code add records and
    // move them.
    FriendshipLevel* record = Find(name);
    if (!record || record->level > MaxLevel) co_return;
    const int before = record->level;
    // With 3 as the limit, level 2 plus 2 hearts gives 3, so the total below grows by 1, not 2.
    record->level = std::min(record->level + hearts, MaxLevel);
    // The total counts hearts held, so only the levels actually gained join it.
    SaveData::current().HeartsCollected += record->level - before;
    engine::Log::Info(name + " is now a friend of " + std::to_string(record->level) + " hearts");
    if (HubHud* hub = HubHud::Current())
        if (engine::Object* counter = hub->GetHeartsUI())
            if (HeartsControllerUI* hearts = counter->GetComponent<HeartsControllerUI>())
                hearts->UpdateHeartsValues();
    HeroBody* hero = HeroBody::Current();
    if (PlayerRewardController* popUp = hero ? hero->GetPlayerReward() : nullptr)
        co_await popUp->Show(0, nullptr, 0, hearts, false);
    if (HubHud* hub = HubHud::Current()) hub->ShowAnimationJournalUpdated();
}
