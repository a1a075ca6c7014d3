/*
 * Unlocks the outfit by its index in the hero's wardrobe, shows the reward pop-up and holds the
 * quest for a moment afterwards.
 */
#include "quests/actions/QuestActionEarnClothes.h"
#include "activities/wardrobe/ZadClothing.h"
#include "engine/core/Log.h"
#include "foundation/faces/HeroBody.h"
#include "items/catalogue/ItemData.h"
#include "quests/config/QuestFieldVisitor.h"
#include "screens/reward/PlayerRewardController.h"

void QuestActionEarnClothes::VisitFields(QuestFieldVisitor& fields) {
    QuestFunction::VisitFields(fields);
    fields.Field("clothingItem", clothingItem);
}

engine::Routine QuestActionEarnClothes::ActionRoutine() {
    // A missing item or one not marked as clothing ends the action at once, without the closing
    // wait.
    if (!clothingItem || !clothingItem->isClothing) co_return;
    engine::Log::Info("Outfit " + std::to_string(clothingItem->indexToUnlock) +
                      " unlocked: " + clothingItem->name);
    HeroBody* hero = HeroBody::Current();
    if (ZadClothing* wardrobe = hero ? hero->GetClothingSystem() : nullptr)
        wardrobe->UnlockZadOutfit(clothingItem->indexToUnlock);
    // The pop-up does not depend on the wardrobe: each is looked up and skipped on its own.
    if (PlayerRewardController* popUp = hero ? hero->GetPlayerReward() : nullptr)
        popUp->ShowIndicador(0, clothingItem, 1, 0, false);
    co_await engine::WaitForSeconds{WaitAfterFinishedAction};
}
