#include "activities/wardrobe/ZadClothing.h"
#include "foundation/save/SaveData.h"
#include <algorithm>

void ZadClothing::CheckSavedOutfit() {
    std::vector<ClothingSystemSaveData>& records = SaveData::current().ClothingSystem;
    if (records.empty()) records.emplace_back();
}

void ZadClothing::UnlockZadOutfit(int index) {
    std::vector<ClothingSystemSaveData>& records = SaveData::current().ClothingSystem;
    if (records.empty()) records.emplace_back();
    std::vector<int>& unlocked = records.front().outfitsUnlocked;
    if (std::find(unlocked.begin(), unlocked.end(), index) == unlocked.end()) unlocked.push_back(index);
}
