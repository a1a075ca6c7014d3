#include "screens/journal/FishesController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/platform/Achievements.h"
#include "foundation/save/SaveData.h"
#include "items/catalogue/ItemData.h"
#include "screens/journal/CaptureFishesData.h"
#include <algorithm>

std::vector<FishStatusSaveData>* FishesController::SaveList() const {
    SaveData& save = SaveData::current();
    switch (type) {
    case Enums::JournalSaveDataTypes::Fishes:
        return &save.FishesSaveData;
    case Enums::JournalSaveDataTypes::Flowers:
        return &save.FlowersJournalSaveData;
    case Enums::JournalSaveDataTypes::Treasures:
        return &save.TreasuresSaveData;
    }
    return nullptr;
}

void FishesController::InitialSetup2() {
    std::vector<FishStatusSaveData>* records = SaveList();
    if (!records || !fishesData) {
        engine::Log::Warning("Data for " + GetObject().name + " is null", &GetObject());
        return;
    }
    if (records->empty())
        for (const std::shared_ptr<ItemData>& item : fishesData->fisesData)
            records->push_back({item ? item->id : 0, 0, 0});
    fishesData->Fishes.clear();
    for (std::size_t i = 0; i < fishesData->fisesData.size(); ++i) {
        const std::shared_ptr<ItemData>& item = fishesData->fisesData[i];
        // A save list shorter than the catalogue (an older save) leaves the rest uncaught.
        const FishStatusSaveData* record = i < records->size() ? &(*records)[i] : nullptr;
        fishesData->Fishes.push_back(
            {item ? item->id : 0, item, record && record->traped != 0, record && record->enclosured != 0});
    }
}

void FishesController::TrapFish(const std::shared_ptr<ItemData>& trapedFish) {
    std::vector<FishStatusSaveData>* records = SaveList();
    if (!trapedFish || !records || !fishesData) return;
    const std::vector<std::shared_ptr<ItemData>>& catalogue = fishesData->fisesData;
    const auto found =
        std::find_if(catalogue.begin(), catalogue.end(), [&](const std::shared_ptr<ItemData>& item) {
            return item == trapedFish || (item && item->id == trapedFish->id);
        });
    if (found == catalogue.end()) return;
    if (records->empty()) InitialSetup2();
    const std::size_t index = static_cast<std::size_t>(found - catalogue.begin());
    if (index >= records->size()) {
        engine::Log::Warning("FishesController: the save list of " + GetObject().name +
                                 " is shorter than its catalogue; the catch is not recorded",
                             &GetObject());
        return;
    }
    FishStatusSaveData& record = (*records)[index];
    if (record.traped != 0) return;
    record.traped = 1;
    if (index < fishesData->Fishes.size()) fishesData->Fishes[index].cachet = true;
    HubStory* hub = HubStory::Current();
    SaveData& save = SaveData::current();
    if (type == Enums::JournalSaveDataTypes::Flowers && save.firstFlowerRegistered == 0) {
        save.firstFlowerRegistered = 1;
        if (hub) hub->HighlightJournalElementNewFlower();
    }
    CheckIfCollectionCompleted(*records);
}

void FishesController::CheckIfCollectionCompleted(const std::vector<FishStatusSaveData>& records) const {
    const std::size_t caught = static_cast<std::size_t>(std::count_if(
        records.begin(), records.end(), [](const FishStatusSaveData& record) { return record.traped != 0; }));
    if (caught == 0 || caught < records.size()) return;
    HubWorld* hub = HubWorld::Current();
    switch (type) {
    case Enums::JournalSaveDataTypes::Fishes:
        if (hub) hub->CompleteJournalSection("Fishes");
        Achievements::Unlock(Achievement::lv_fish);
        break;
    case Enums::JournalSaveDataTypes::Flowers:
        if (hub) hub->CompleteJournalSection("Garden");
        Achievements::Unlock(Achievement::lv_garden);
        break;
    case Enums::JournalSaveDataTypes::Treasures:
        if (hub) hub->CompleteJournalSection("Treasures");
        Achievements::Unlock(Achievement::lv_treasure);
        break;
    }
}
