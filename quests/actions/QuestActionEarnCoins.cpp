/*
 * Plays the coin sound, waits for the money pop-up and only then pays the hero, copying his new
 * total into the save.
 */
#include "quests/actions/QuestActionEarnCoins.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/audio/Audios.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/save/SaveData.h"
#include "quests/config/QuestFieldVisitor.h"
#include "screens/reward/PlayerRewardController.h"

int QuestActionEarnCoins::Amount() {
    if (amount <= 0) amount = 1;
    return amount;
}

void QuestActionEarnCoins::VisitFields(QuestFieldVisitor& fields) {
    QuestFunction::VisitFields(fields);
    fields.Field("amount", amount);
}

engine::Routine QuestActionEarnCoins::ActionRoutine() {
    const int earned = Amount();
    if (AudioManagerController* sounds = AudioManagerController::Instance())
        sounds->PlaySFX(Audios::LV_00_ZAD_COINS);
    HeroBody* hero = HeroBody::Current();
    // Without a pop-up the coins are paid at once.
    if (PlayerRewardController* popUp = hero ? hero->GetPlayerReward() : nullptr)
        co_await popUp->ShowMoney(earned);
    // The hero may have gone while the pop-up showed.
    hero = HeroBody::Current();
    if (!hero) co_return;
    hero->coins(hero->coins() + earned);
    // Read back from the hero rather than computed, so the save gets the total he really holds,
    // with any limit his setter applies.
    SaveData::current().SetCoins(hero->coins());
}
