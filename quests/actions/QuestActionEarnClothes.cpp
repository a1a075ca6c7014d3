#include "quests/actions/QuestActionEarnClothes.h"
#include "engine/core/Log.h"
#include "items/catalogue/ItemData.h"
#include "quests/config/QuestFieldVisitor.h"

void QuestActionEarnClothes::VisitFields(QuestFieldVisitor& fields) {
    QuestFunction::VisitFields(fields);
    fields.Field("clothingItem", clothingItem);
}

engine::Routine QuestActionEarnClothes::ActionRoutine() {
    if (!clothingItem || !clothingItem->isClothing) co_return;
    // The wardrobe keeps the outfits; until it is there the unlock is only told.
    engine::Log::Info("Outfit " + std::to_string(clothingItem->indexToUnlock) +
                      " unlocked: " + clothingItem->name);
    co_await engine::WaitForSeconds{WaitAfterFinishedAction};
}
