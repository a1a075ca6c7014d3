/*
 * Asks the hero's bag to take the reward, logs the outcome and waits the same time either way.
 */
#include "quests/actions/QuestActionEarnItem.h"
#include "engine/core/Log.h"
#include "foundation/faces/HeroBody.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "quests/config/QuestFieldVisitor.h"

int QuestActionEarnItem::Count() {
    if (count <= 0) count = 1;
    return count;
}

void QuestActionEarnItem::VisitFields(QuestFieldVisitor& fields) {
    QuestFunction::VisitFields(fields);
    fields.Field("item", item);
    fields.Field("count", count);
}

engine::Routine QuestActionEarnItem::ActionRoutine() {
    const int earned = Count();
    HeroBody* hero = HeroBody::Current();
    // The checks run left to right, so AddItem is called only with a hero, a bag and an item; a
    // lack of one counts as a refusal.
    const bool added =
        hero && hero->GetInventory() && item && hero->GetInventory()->AddItem(item, earned, false, true);
    // The hero's pick-up bubble shows it; a refusal means a reward is lost, which must show.
    if (added) {
        engine::Log::Info("Quest reward: " + item->name + " x" + std::to_string(earned));
    } else {
        // The item may be the missing part here, hence the guarded name.
        engine::Log::Error("QuestActionEarnItem: the bag refused the reward " +
                           (item ? item->name : "(none)") + " x" + std::to_string(earned));
    }
    co_await engine::WaitForSeconds{WaitAfterGettingItem};
}
