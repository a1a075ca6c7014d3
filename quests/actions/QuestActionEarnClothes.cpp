#include "quests/actions/QuestActionEarnClothes.h"
#include "activities/wardrobe/ZadClothing.h"
#include "engine/core/Log.h"
#include "items/catalogue/ItemData.h"
#include "player/PlayerController.h"
#include "quests/config/QuestFieldVisitor.h"
#include "screens/reward/PlayerRewardController.h"

void QuestActionEarnClothes::VisitFields(QuestFieldVisitor& fields) {
    QuestFunction::VisitFields(fields);
    fields.Field("clothingItem", clothingItem);
}

engine::Routine QuestActionEarnClothes::ActionRoutine() {
    if (!clothingItem || !clothingItem->isClothing) co_return;
    engine::Log::Info("Outfit " + std::to_string(clothingItem->indexToUnlock) +
                      " unlocked: " + clothingItem->name);
    PlayerController* hero = PlayerController::Instance();
    if (ZadClothing* wardrobe = hero ? hero->clothingSystem.Get() : nullptr)
        wardrobe->UnlockZadOutfit(clothingItem->indexToUnlock);
    if (PlayerRewardController* popUp = hero ? hero->playerReward.Get() : nullptr)
        popUp->ShowIndicador(0, clothingItem, 1, 0, false);
    co_await engine::WaitForSeconds{WaitAfterFinishedAction};
}
