#include "screens/journal/FishesController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/platform/Achievements.h"
#include "foundation/save/SaveData.h"
#include "items/catalogue/ItemData.h"
#include "screens/journal/CaptureFishesData.h"
#include <algorithm>
#include <string>

namespace {

std::vector<FishStatusSaveData>& ListOf(SaveData& save, Enums::JournalSaveDataTypes kind) {
    switch (kind) {
    case Enums::JournalSaveDataTypes::Flowers:
        return save.FlowersJournalSaveData;
    case Enums::JournalSaveDataTypes::Treasures:
        return save.TreasuresSaveData;
    case Enums::JournalSaveDataTypes::Fishes:
        break;
    }
    return save.FishesSaveData;
}

const FishStatusSaveData* FindRecord(const std::vector<FishStatusSaveData>& records, int itemId) {
    const auto found =
        std::find_if(records.begin(), records.end(),
                     [itemId](const FishStatusSaveData& record) { return record.ID == itemId; });
    return found == records.end() ? nullptr : &*found;
}

FishesController* RegistryOf(Enums::JournalSaveDataTypes kind) {
    HubWindows* hub = HubWindows::Current();
    if (!hub) return nullptr;
    switch (kind) {
    case Enums::JournalSaveDataTypes::Flowers:
        return hub->GetFlowerController();
    case Enums::JournalSaveDataTypes::Treasures:
        return hub->GetTreasuresController();
    case Enums::JournalSaveDataTypes::Fishes:
        break;
    }
    return hub->GetFishesController();
}

struct Completion {
    Enums::JournalSaveDataTypes kind;
    const char* section;
    Achievement achievement;
};
constexpr Completion Completions[] = {
    {Enums::JournalSaveDataTypes::Fishes, "Fishes", Achievement::lv_fish},
    {Enums::JournalSaveDataTypes::Treasures, "Treasures", Achievement::lv_treasure},
    {Enums::JournalSaveDataTypes::Flowers, "Garden", Achievement::lv_garden},
};

} // namespace

std::vector<FishStatusSaveData>* FishesController::SaveList() const {
    switch (type) {
    case Enums::JournalSaveDataTypes::Fishes:
    case Enums::JournalSaveDataTypes::Flowers:
    case Enums::JournalSaveDataTypes::Treasures:
        return &ListOf(SaveData::current(), type);
    }
    return nullptr;
}

int FishesController::CatalogueIndex(const ItemData& item) const {
    if (!fishesData) return -1;
    const std::vector<std::shared_ptr<ItemData>>& catalogue = fishesData->fisesData;
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        if (catalogue[i] && (catalogue[i].get() == &item || catalogue[i]->id == item.id))
            return static_cast<int>(i);
    return -1;
}

FishStatusSaveData& FishesController::RecordOf(std::vector<FishStatusSaveData>& records, int itemId) const {
    for (FishStatusSaveData& record : records)
        if (record.ID == itemId) return record;
    // A catalogue item the save has not seen yet, as after the catalogue grew.
    records.push_back({itemId, 0, 0});
    return records.back();
}

void FishesController::InitialSetup2() {
    if (fishesData) fishesData->Fishes.clear();
    std::vector<FishStatusSaveData>* records = SaveList();
    if (!records || !fishesData) {
        engine::Log::Warning("Data for " + GetObject().name + " is null", &GetObject());
        return;
    }
    for (const std::shared_ptr<ItemData>& item : fishesData->fisesData) {
        if (!item) continue;
        const FishStatusSaveData& record = RecordOf(*records, item->id);
        fishesData->Fishes.push_back({item->id, item, record.traped == 1, record.enclosured == 1});
    }
}

void FishesController::TrapFish(const std::shared_ptr<ItemData>& trapedFish) {
    if (!trapedFish) return;
    std::vector<FishStatusSaveData>* records = SaveList();
    const int index = records ? CatalogueIndex(*trapedFish) : -1;
    if (index >= 0) {
        const int itemId = fishesData->fisesData[static_cast<std::size_t>(index)]->id;
        // The entries may not be built yet (a catch before the registry's start).
        if (fishesData->Fishes.empty()) InitialSetup2();
        FishStatusSaveData& record = RecordOf(*records, itemId);
        auto entry =
            std::find_if(fishesData->Fishes.begin(), fishesData->Fishes.end(),
                         [itemId](const CaptureFishesData::Fish& fish) { return fish.saveIndex == itemId; });
        const bool already = record.traped != 0;
        if (entry != fishesData->Fishes.end()) entry->cachet = true;
        if (already) {
            if (type == Enums::JournalSaveDataTypes::Flowers)
                engine::Log::Info("YA ESTABA DESBLOQUEADO", &GetObject());
        } else {
            if (HubHud* hud = HubHud::Current()) hud->ShowAnimationJournalUpdated();
            record.traped = 1;
            SaveData& save = SaveData::current();
            HubStory* story = HubStory::Current();
            switch (type) {
            case Enums::JournalSaveDataTypes::Fishes:
                if (save.firstFishRegistered == 0 && story) story->SetNewFishFished(true);
                break;
            case Enums::JournalSaveDataTypes::Flowers:
                if (save.firstFlowerRegistered == 0) {
                    save.firstFlowerRegistered = 1;
                    if (story) story->HighlightJournalElementNewFlower();
                }
                engine::Log::Info("DESBLOQUEO EXITOSO", &GetObject());
                break;
            case Enums::JournalSaveDataTypes::Treasures:
                if (save.firstTreasureRegistered == 0) {
                    save.firstTreasureRegistered = 1;
                    if (story) story->HighlightJournalElementNewTreasure();
                }
                break;
            }
        }
    }
    CheckIfAllFishesCaptured();
    CheckIfAllTreasuresCaptured();
    CheckIfAllPlantsCaptured();
}

void FishesController::RegisterFish(const std::shared_ptr<ItemData>& trapedFish) {
    if (!trapedFish || !fishesData) return;
    const int index = CatalogueIndex(*trapedFish);
    if (index < 0) return;
    const int itemId = fishesData->fisesData[static_cast<std::size_t>(index)]->id;
    FishStatusSaveData& record = RecordOf(SaveData::current().FishesSaveData, itemId);
    if (record.enclosured != 0) return;
    record.enclosured = 1;
    for (CaptureFishesData::Fish& fish : fishesData->Fishes)
        if (fish.saveIndex == itemId) fish.registered = true;
}

void FishesController::CheckIfAllFishesCaptured() const {
    CheckIfAllCaptured(Enums::JournalSaveDataTypes::Fishes);
}

void FishesController::CheckIfAllTreasuresCaptured() const {
    CheckIfAllCaptured(Enums::JournalSaveDataTypes::Treasures);
}

void FishesController::CheckIfAllPlantsCaptured() const {
    CheckIfAllCaptured(Enums::JournalSaveDataTypes::Flowers);
}

void FishesController::CheckIfAllCaptured(Enums::JournalSaveDataTypes kind) const {
    const std::vector<FishStatusSaveData>& records = ListOf(SaveData::current(), kind);
    // Counted over the collection's catalogue where its registry is known: a record of an item no
    // longer catalogued neither completes nor blocks the collection.
    const FishesController* registry = kind == type ? this : RegistryOf(kind);
    bool complete = false;
    if (registry && registry->fishesData) {
        const std::vector<std::shared_ptr<ItemData>>& catalogue = registry->fishesData->fisesData;
        complete = !catalogue.empty() && std::all_of(catalogue.begin(), catalogue.end(),
                                                     [&records](const std::shared_ptr<ItemData>& item) {
                                                         const FishStatusSaveData* record =
                                                             item ? FindRecord(records, item->id) : nullptr;
                                                         return !item || (record && record->traped != 0);
                                                     });
    } else {
        const std::size_t caught = static_cast<std::size_t>(
            std::count_if(records.begin(), records.end(),
                          [](const FishStatusSaveData& record) { return record.traped != 0; }));
        complete = caught >= 1 && caught >= records.size();
    }
    if (!complete) return;
    for (const Completion& completion : Completions) {
        if (completion.kind != kind) continue;
        if (HubWorld* hub = HubWorld::Current()) hub->CompleteJournalSection(completion.section);
        Achievements::Unlock(completion.achievement);
    }
}
