#include "world/props/BerryBush.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroHint.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "world/hours/TimeController.h"

namespace {
bool TutorialInteractionActive() {
    HubStory* hub = HubStory::Current();
    return hub && hub->GetTutorialInteractionActive();
}
} // namespace

void BerryBush::OnStart() {
    if (!gameData)
        if (HubWorld* hub = HubWorld::Current()) gameData = hub->SharedGameData();
    if (bushID.empty())
        engine::Log::Warning("BerryBush on " + GetObject().name +
                                 " has no bushID; it shares its save record with every other such bush.",
                             &GetObject());
    std::vector<BushSaveData>& records = SaveData::current().BerriesBushes;
    bool found = false;
    for (const BushSaveData& record : records) {
        if (record.id != bushID) continue;
        found = true;
        if (record.collected != 0) BerriesColected = true;
    }
    if (!found) {
        tSaveData.id = bushID;
        tSaveData.collected = 0;
        records.push_back(tSaveData);
    }
    if (BerriesColected)
        turnBerriesOff();
    else
        turnBerriesOn();
    StartRoutine(StartDelay());
}

engine::Routine BerryBush::StartDelay() {
    co_await engine::WaitForSeconds{StartDelaySeconds};
    if (!gameData) co_return;
    registryListener = gameData->AddTimeControllerListener([this] { OnTimeControllerAssigned(); });
}

void BerryBush::OnTimeControllerAssigned() {
    TimeController* clock = gameData ? gameData->TimeController() : nullptr;
    if (!clock) return;
    // Called at once: a bush whose scene loads in its reset hour grows back here.
    hourListener = clock->AddHourChangedListener([this](int hour) { RegenerateBerries(hour); });
}

void BerryBush::OnDeactivate() {
    // Only a new start subscribes again, so the registry's call-back goes too.
    hourListener.Release();
    registryListener.Release();
}

void BerryBush::RegenerateBerries(int hour) {
    if (hour != _resetTime) return;
    MarkCollected(0);
    BerriesColected = false;
    turnBerriesOn();
}

void BerryBush::MarkCollected(int collected) {
    for (BushSaveData& record : SaveData::current().BerriesBushes)
        if (record.id == bushID) record.collected = collected;
}

void BerryBush::CollectBerries() {
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX(ShakeSound);

    PlayerController* found = gameData ? gameData->Player() : nullptr;
    HeroBody* hero = found ? HeroBody::Of(found) : HeroBody::Current();
    HeroHint* hint = found ? HeroHint::Of(found) : HeroHint::Current();
    ItemsInventory* bag = hero ? hero->GetInventory() : nullptr;
    if (!bag || !berryData) {
        engine::Log::Error("BerryBush " + bushID + " cannot give berries: " +
                               (berryData ? "there is no hero with a bag" : "its berryData is not set"),
                           &GetObject());
        return;
    }

    if (!bag->ContainsItemData(berryData.get()) && (BerriesColected || bag->isFullBackpack())) {
        if (hint) hint->ShakeFullBagDialog();
        return;
    }

    BerriesColected = true;
    MarkCollected(1);

    if (HubStory* hub = HubStory::Current(); hub && hub->GetTutorialInteractionActive()) {
        hub->SetTutorialInteractionActive(false);
        if (hint) {
            hint->HideDialog();
            hint->ShowTutorialBag();
        }
    }

    if (!bag->AddItem(berryData, quantity, false, true)) {
        engine::Log::Info("Backpack is full, you can not take chest item", &GetObject());
        return;
    }
    // A stack that reached its limit keeps the berries shown, though the record says picked.
    const ItemsInventory::Entry stack = bag->GetItemByItemData(berryData.get());
    if (stack && stack->quantity >= bag->MaxQntPerObject) return;
    turnBerriesOff();
}

void BerryBush::SetBerries(bool shown) {
    for (const engine::Ref<engine::Object>* part :
         {&berryOne, &berryTwo, &berryThree, &allBerriesElements, &interactonSource})
        if (engine::Object* target = part->Get()) target->SetActive(shown);
}

void BerryBush::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!TutorialInteractionActive() || !other.GetObject().CompareTag("Player")) return;
    // The platform's button prompt has no picture, so the bubble pops in empty.
    if (HeroHint* hero = HeroHint::Current()) hero->ShowDialog(nullptr, true);
}

void BerryBush::OnTriggerExit2D(engine::Collider2D& other) {
    if (!TutorialInteractionActive() || !other.GetObject().CompareTag("Player")) return;
    if (HeroHint* hero = HeroHint::Current()) hero->HideDialog();
}
