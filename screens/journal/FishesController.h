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
class FishesController final : public engine::Component {
public:
    Enums::JournalSaveDataTypes type = Enums::JournalSaveDataTypes::Fishes;
    std::shared_ptr<CaptureFishesData> fishesData;

    // Rebuilds the entries from the save list of this type, first filling an empty list with one
    // record per catalogue item.
    void InitialSetup2();
    // An item outside the catalogue changes nothing.
    void TrapFish(const std::shared_ptr<ItemData>& trapedFish);

protected:
    void OnStart() override { InitialSetup2(); }

private:
    std::vector<FishStatusSaveData>* SaveList() const;
    void CheckIfCollectionCompleted(const std::vector<FishStatusSaveData>& records) const;
};
