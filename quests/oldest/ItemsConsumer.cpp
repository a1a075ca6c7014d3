/*
 * Finds the hero's bag, through the game data when that is set, and raises its own event only
 * after the quest took its items.
 */
#include "quests/oldest/ItemsConsumer.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "quests/oldest/QuestData.h"
#include "quests/oldest/QuestStatusDataBase.h"

void ItemsConsumer::TryToComplete() {
    HeroBody* hero = gameData ? HeroBody::Of(gameData->Player()) : HeroBody::Current();
    ItemsInventory* bag = hero ? hero->GetInventory() : nullptr;
    if (!quest || !bag || !quest->CanBeCompleted(*bag)) return;
    if (quest->CompleteQuest(*bag)) QuestCompleted.Invoke();
}

bool ItemsConsumer::IsAvailable(const QuestStatusDataBase& database) const {
    // A consumer with no quest counts as available.
    return !quest || database.ConstraintsMet(*quest);
}
