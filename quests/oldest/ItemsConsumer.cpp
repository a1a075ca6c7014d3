#include "quests/oldest/ItemsConsumer.h"
#include "foundation/core/GameData.h"
#include "player/PlayerController.h"
#include "quests/oldest/QuestData.h"
#include "quests/oldest/QuestStatusDataBase.h"

void ItemsConsumer::TryToComplete() {
    PlayerController* hero = gameData ? gameData->Player() : PlayerController::Instance();
    ItemsInventory* bag = hero ? hero->inventory.get() : nullptr;
    if (!quest || !bag || !quest->CanBeCompleted(*bag)) return;
    if (quest->CompleteQuest(*bag)) QuestCompleted.Invoke();
}

bool ItemsConsumer::IsAvailable(const QuestStatusDataBase& database) const {
    return !quest || database.ConstraintsMet(*quest);
}
