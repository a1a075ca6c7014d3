/*
 * Restores a spot from its save record at start and runs its payment as a single routine. Derived
 * spots supply that routine and pass it to StartPayment; deactivation stops it, lets the derived
 * class clean up through EndEarly, and then releases the scene hold.
 */
#include "world/rewards/RewardSpot.h"
#include "engine/core/Object.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/save/ChestSaveData.h"
#include "world/rewards/RewardSpotRecords.h"

void RewardSpot::CheckOnSaveSystem() {
    if (const ChestSaveData* record = RewardSpotRecords::Find(id)) {
        if (record->hasBeenOpened) RestorePaid(record->itemCollectedOptional != 0);
        // A record that exists but is not opened leaves the scene as it was placed.
        return;
    }
    RewardSpotRecords::FindOrAdd(id);
}

void RewardSpot::RestorePaid(bool itemCollected) {
    SwitchObjects();
    if (HasRewardItem()) ShowItem(!itemCollected);
}

void RewardSpot::ItemCollected() {
    RewardSpotRecords::MarkCollected(id);
}

void RewardSpot::SwitchObjects() {
    for (const engine::Ref<engine::Object>& object : objsToEnable)
        if (engine::Object* target = object.Get()) target->SetActive(true);
    for (const engine::Ref<engine::Object>& object : objsToDisable)
        if (engine::Object* target = object.Get()) target->SetActive(false);
}

void RewardSpot::ShowItem(bool shown) {
    if (engine::Object* item = itemToGive.Get()) item->SetActive(shown);
}

void RewardSpot::Celebrate() {
    if (HeroBody* hero = HeroBody::Current()) hero->Celebrate();
}

void RewardSpot::StartPayment(engine::Routine routine) {
    // One payment at a time: a second trigger while it runs would pay twice.
    if (payment.IsRunning() || !GetObject().ActiveInHierarchy()) return;
    payment = StartRoutine(std::move(routine));
}

void RewardSpot::OnDeactivate() {
    // Read before Stop, since afterwards the slot can no longer tell EndEarly whether a payment
    // was cut off.
    const bool wasPaying = payment.IsRunning();
    payment.Stop();
    EndEarly(wasPaying);
    scene.ReleaseAll();
}
