/*
 * Fills one save-slot button from its file. OnStart writes the slot number and runs checkFiles,
 * which asks for the slot's state and either shows the blank look or goes on to SetSaveButton.
 * That method peeks at the save, writes level and name, and sets the badges through the Check
 * methods, each testing one list. A damaged slot is not an empty one, so damaged has to be set
 * before ShowEmpty runs.
 */
#include "foundation/core/LoadButtonMenu.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SerializationManager.h"
#include "tower/floors/TowerData.h"
#include <string>
#include <vector>

namespace {
void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void ShowBadge(const engine::Ref<engine::Object>& badge, bool shown) {
    if (badge) badge->SetActive(shown);
}

// An empty list is no completed collection.
template <class Entry, class Flag> bool AllFlagged(const std::vector<Entry>& entries, Flag flag) {
    if (entries.empty()) return false;
    // The flag is a pointer to a member, so one template serves fish, selfie and song records
    // alike; the first entry without it settles the answer.
    for (const Entry& entry : entries)
        if (!(entry.*flag)) return false;
    return true;
}
} // namespace

void LoadButtonMenu::OnStart() {
    SetText(saveNumber, std::to_string(Index));
    checkFiles();
}

void LoadButtonMenu::checkFiles() {
    // Each case writes damaged and IsItEmpty afresh, Missing through ShowEmpty, so a repeated call
    // keeps nothing of an earlier state.
    switch (SerializationManager::GetSlotFileState(Index)) {
    case SlotFileState::Missing:
        damaged = false;
        ShowEmpty(EmptyName);
        return;
    case SlotFileState::Damaged:
        // Never shown as empty: a new game on this slot would overwrite what may still be mended.
        damaged = true;
        IsItEmpty = false;
        ShowEmpty(DamagedName);
        return;
    case SlotFileState::Loaded:
        damaged = false;
        IsItEmpty = false;
        SetSaveButton();
        return;
    }
}

void LoadButtonMenu::ShowEmpty(const std::string& name) {
    // A damaged slot shares the blank look but must not report itself as empty.
    if (!damaged) IsItEmpty = true;
    SetText(LevelText, "Lv 0");
    SetText(UserText, name);
    for (const engine::Ref<engine::Object>* badge :
         {&FishComplete, &FlowerComplete, &StartComplete, &DimontComplete, &HeartComplete})
        ShowBadge(*badge, false);
}

void LoadButtonMenu::SetSaveButton() {
    // A look only: the file is read once per version of it, and told about once (by the service).
    SlotFileRead read;
    std::shared_ptr<const SaveData> saveData =
        SerializationManager::Peek(SerializationManager::GetSavePath(Index), read);
    if (!saveData) {
        // SetSaveButton can be called without checkFiles, so it has to recognise a damaged file by
        // itself.
        if (read.state == SlotFileState::Damaged) {
            damaged = true;
            IsItEmpty = false;
            ShowEmpty(DamagedName);
        }
        return;
    }
    damaged = false;
    IsItEmpty = false;
    // Without a towerStructure the level reads 0.
    SetText(LevelText, "Lv " + std::to_string(CountLevel(*saveData, towerStructure.get())));
    SetText(UserText, saveData->PlayerName);
    CheckFishesSaveData(*saveData);
    CheckSelfiesSaveData(*saveData);
    CheckFlowersSaveData(*saveData);
    CheckTreasuresSaveData(*saveData);
    CheckMusicSaveData(*saveData);
}

// Adds one for each pair of a record with its statue shown and a floor whose SaveIndex equals the
// record's ID. With records 3 and 5 shown and floors saved as 3, 3 and 4, the result is 2: two
// floors match record 3 and none matches 5.
int LoadButtonMenu::CountLevel(const SaveData& saveData, const TowerData* tower) {
    if (!tower) return 0;
    int count = 0;
    for (const TowerQuestSaveData& record : saveData.Dungeonquest) {
        if (record.ShowedStatue == 0) continue;
        for (const TowerData::RoomData& floor : tower->Rooms)
            if (floor.SaveIndex == record.ID) ++count;
    }
    return count;
}

void LoadButtonMenu::CheckFishesSaveData(const SaveData& saveData) {
    ShowBadge(FishComplete, AllFlagged(saveData.FishesSaveData, &FishStatusSaveData::traped));
}

void LoadButtonMenu::CheckSelfiesSaveData(const SaveData& saveData) {
    ShowBadge(HeartComplete, AllFlagged(saveData.SelfiesSaveData, &SelfiesSaveData::isUnlocked));
}

void LoadButtonMenu::CheckFlowersSaveData(const SaveData& saveData) {
    ShowBadge(FlowerComplete, AllFlagged(saveData.FlowersJournalSaveData, &FishStatusSaveData::traped));
}

void LoadButtonMenu::CheckTreasuresSaveData(const SaveData& saveData) {
    ShowBadge(DimontComplete, AllFlagged(saveData.TreasuresSaveData, &FishStatusSaveData::traped));
}

// Songs light StartComplete, just as selfies light HeartComplete and treasures DimontComplete.
void LoadButtonMenu::CheckMusicSaveData(const SaveData& saveData) {
    ShowBadge(StartComplete, AllFlagged(saveData.SongsUnloked, &SongsSaveData::isItUnloked));
}
