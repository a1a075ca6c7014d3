/*
 * Carries one digging spot from scene start to prize. OnStart reads the save to decide whether the
 * spot is already dug, still owes its first-time item or needs a companion record. The trigger
 * callbacks then lend and take back the shovel through Arm and Disarm, and HoleFinished settles
 * what the dig pays. The flag `used` stops a paid spot from arming again, while `firstTime`
 * mirrors the saved discovery record. Ordinary payouts end in DisableShovel, which disarms the
 * hero after a short wait.
 */
#include "activities/digging/TreasureHuntSpot.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroHint.h"
#include "foundation/save/SaveData.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "player/tools/ShovelSkill.h"
#include <algorithm>

int TreasureHuntSpot::RouletteGift(const std::vector<Reward>& prices, float r) {
    float sum = 0.0f;
    for (std::size_t i = 0; i < prices.size(); ++i) {
        sum += prices[i].probability;
        if (sum >= r) return static_cast<int>(i);
    }
    return 0;
}

void TreasureHuntSpot::OnStart() {
    activePrices = rewardsNormal;
    SaveData& save = SaveData::current();
    const bool dug =
        std::any_of(save.BerriesBushes.begin(), save.BerriesBushes.end(),
                    [this](const BushSaveData& record) { return record.id == id && record.collected != 0; });
    // A dug spot returns before the discovery and companion records are looked at, so a revisit
    // leaves both as they were.
    if (dug) {
        if (engine::SpriteRenderer* look = image.Get()) look->SetEnabled(false);
        used = true;
        if (engine::Object* hole = GetRuntime().InstantiateAsChild(holeTemplate, GetTransform()))
            engine::Log::Info(hole->name, &GetObject());
        return;
    }
    // A stored 0 means the first-time prize is still owed. An unknown id is entered with 0, so the
    // spot stays "first time" over later visits until HoleFinished writes 1.
    auto seen = save.DiggingSpotsSaveData.find(id);
    if (seen != save.DiggingSpotsSaveData.end()) {
        firstTime = seen->second.firstTimeDiscovered == 0;
    } else {
        save.DiggingSpotsSaveData[id] = {id, 0};
        firstTime = true;
    }
    // HoleFinished only searches for this record and never adds it, so it has to exist before the
    // hole is dug. The check keeps a second visit from adding a duplicate.
    if (unlockCompanion &&
        std::none_of(save.CompanionSaveData.begin(), save.CompanionSaveData.end(),
                     [this](const CompanionSaveData& record) { return record.id == companionID; }))
        save.CompanionSaveData.push_back({companionID, 0, 0});
}

// The hole comes from the hero's shovel, so with no hero or no shovel skill none is made, but the
// spot's picture is hidden all the same.
void TreasureHuntSpot::HoleEffect() {
    HeroBody* hero = HeroBody::Current();
    if (const ShovelSkill* shovel = hero ? hero->ShovelSkill() : nullptr)
        GetRuntime().Instantiate(shovel->HoleObjectNormalGround, GetTransform().Position());
    if (engine::SpriteRenderer* look = image.Get()) look->SetEnabled(false);
}

// Tries the outcomes in a fixed order, and each one returns: a locked companion, no prizes at all,
// a prize without an item, coins, no bag to give to, a full bag, and last an item handed over.
// Only that last outcome writes the record that keeps the spot dug on later visits.
void TreasureHuntSpot::HoleFinished() {
    SaveData& save = SaveData::current();
    if (unlockCompanion) {
        auto companion = std::find_if(save.CompanionSaveData.begin(), save.CompanionSaveData.end(),
                                      [this](const CompanionSaveData& r) { return r.id == companionID; });
        // Once the companion is unlocked this test fails and the spot falls through to its
        // ordinary prizes.
        if (companion != save.CompanionSaveData.end() && companion->unlocked == 0) {
            companion->unlocked = 1;
            companion->isFollowing = 0;
            if (engine::SpriteRenderer* look = image.Get()) look->SetEnabled(false);
            used = true;
            GetRuntime().Instantiate(holeTemplate, GetTransform().Position());
            if (engine::Object* track = cutsceneTrackTransform.Get()) {
                track->transform.SetParent(&GetTransform(), false);
                track->transform.SetLocalPosition({});
            }
            eventWhenCompanionUnlocked.Invoke();
            return;
        }
    }
    // An empty list is still fine while the first-time item is owed, because that item does not
    // come from the roulette.
    if (activePrices.empty() && !(itemToGiveFirstTime && firstTime)) {
        engine::Log::Warning("Treasure spot " + id + " has no prizes.", &GetObject());
        HoleEffect();
        used = true;
        disarming = StartRoutine(DisableShovel());
        return;
    }
    const int k = RouletteGift(activePrices, engine::Random::Value());
    // Stands in for the prize when the list is empty, so that `prize` always refers to a live
    // object. RouletteGift answers 0 for an empty list, which must not be used as an index.
    const Reward none;
    const Reward& prize = activePrices.empty() ? none : activePrices[static_cast<std::size_t>(k)];
    std::shared_ptr<ItemData> gift = prize.itemToGive;
    // A first find gives a single item: a rolled quantity of 5 becomes 1. The coin branch reads
    // the prize's own quantity instead.
    int quantity = firstTime ? 1 : prize.quantity;
    if (itemToGiveFirstTime && firstTime) {
        gift = itemToGiveFirstTime;
        quantity = 1;
    }
    if (!gift) {
        HoleEffect();
        used = true;
        disarming = StartRoutine(DisableShovel());
        return;
    }
    HeroBody* hero = HeroBody::Current();
    if (gift->id == CoinsItemId) {
        save.SetCoins(save.PlayerCoins + prize.quantity);
        if (hero) {
            hero->coins(save.PlayerCoins);
            HeroHint::Current()->ShowItemOnDialog(*gift);
        }
        engine::Log::Info("Treasure spot " + id + " paid " + std::to_string(prize.quantity) + " coins",
                          &GetObject());
        HoleEffect();
        used = true;
        // Coins settle the discovery record but add nothing to BerriesBushes, which is why OnStart
        // finds the spot live again next time.
        if (firstTime) save.DiggingSpotsSaveData[id] = {id, 1};
        disarming = StartRoutine(DisableShovel());
        return;
    }
    ItemsInventory* bag = hero ? hero->GetInventory() : nullptr;
    // Without a hero or bag nothing is paid or recorded, and the picture and trigger are kept on.
    if (!bag) {
        if (engine::SpriteRenderer* look = image.Get()) look->SetEnabled(true);
        if (engine::Collider2D* area = collider.Get()) area->SetEnabled(true);
        return;
    }
    // A full bag keeps the treasure in the ground: the spot stays live, unrecorded.
    if (!bag->AddItem(gift, quantity, false, true)) {
        engine::Log::Info("The bag is full: the treasure of " + id + " stays in the ground", &GetObject());
        used = false;
        return;
    }
    engine::Log::Info("Treasure spot " + id + " gave " + std::to_string(quantity) + " " + gift->name,
                      &GetObject());
    HoleEffect();
    used = true;
    // Must come before `firstTime` is cleared on the next line, or the discovery would never be
    // saved.
    if (firstTime) save.DiggingSpotsSaveData[id] = {id, 1};
    firstTime = false;
    disarming = StartRoutine(DisableShovel());
    // This is the record OnStart looks for to show the spot as dug; the check avoids a second
    // entry for the same id.
    if (std::none_of(save.BerriesBushes.begin(), save.BerriesBushes.end(),
                     [this](const BushSaveData& record) { return record.id == id; }))
        save.BerriesBushes.push_back({id, 1});
}

engine::Routine TreasureHuntSpot::DisableShovel() {
    co_await engine::WaitForSeconds{disarmSeconds};
    Disarm();
}

// Disarm undoes each of these settings, so a step added here needs its opposite there. The shovel
// skill is handed a plain pointer to this spot, which Disarm sets back to null.
void TreasureHuntSpot::Arm() {
    HeroBody* hero = HeroBody::Current();
    if (!hero) return;
    hero->EnableShovel();
    if (ShovelSkill* shovel = hero->ShovelSkill()) shovel->SetTreasureSpot(this);
    const engine::Vector3 position = GetTransform().Position();
    hero->SetPosTreasureArea({position.x, position.y});
    hero->SetInTreasureArea(true);
    HeroHint::Current()->ShowDialogShovel();
}

// Can run twice for one Arm, once from the timer after a payout and once when the hero walks off,
// so its steps must bear repeating.
void TreasureHuntSpot::Disarm() {
    HeroBody* hero = HeroBody::Current();
    if (!hero) return;
    hero->DisableShovel();
    hero->SetPosTreasureArea({});
    hero->SetInTreasureArea(false);
    if (ShovelSkill* shovel = hero->ShovelSkill()) shovel->SetTreasureSpot(nullptr);
    HeroHint::Current()->HideDialog();
}

void TreasureHuntSpot::OnTriggerEnter2D(engine::Collider2D& other) {
    if (used || !other.GetObject().CompareTag("Player")) return;
    Arm();
}

// `used` is not tested here, unlike on entry: a hero who leaves a dug spot before the timer ends
// must still give the shovel back.
void TreasureHuntSpot::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.GetObject().CompareTag("Player")) return;
    Disarm();
}
