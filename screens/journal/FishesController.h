#pragma once
#include "engine/core/Component.h"
#include "foundation/core/Enums.h"
#include <memory>
#include <vector>

class CaptureFishesData;
class ItemData;
struct FishStatusSaveData;

// One collection registry of the journal (fish, flowers or treasures, by its type): marks items as
// caught in the save record and completes the collection's journal section when all are caught.
// Save records are found by item id, never by position: a save written with another catalogue
// still marks the right item.
class FishesController final : public engine::Component {
public:
    Enums::JournalSaveDataTypes type = Enums::JournalSaveDataTypes::Fishes;
    std::shared_ptr<CaptureFishesData> fishesData;

    // Rebuilds the entries from the save list of this type, first adding a record for every
    // catalogue item the list lacks.
    void InitialSetup2();
    // An item outside the catalogue changes nothing; the completion checks still run.
    void TrapFish(const std::shared_ptr<ItemData>& trapedFish);
    // Marks a caught fish as placed in the aquarium.
    void RegisterFish(const std::shared_ptr<ItemData>& trapedFish);

    void CheckIfAllFishesCaptured() const;
    void CheckIfAllTreasuresCaptured() const;
    void CheckIfAllPlantsCaptured() const;

protected:
    void OnStart() override { InitialSetup2(); }

private:
    std::vector<FishStatusSaveData>* SaveList() const;
    // The catalogue position of an item (by asset or by id), or -1.
    int CatalogueIndex(const ItemData& item) const;
    FishStatusSaveData& RecordOf(std::vector<FishStatusSaveData>& records, int itemId) const;
    void CheckIfAllCaptured(Enums::JournalSaveDataTypes kind) const;
};
