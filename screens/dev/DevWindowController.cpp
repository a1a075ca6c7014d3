/*
 * Runs the developer window, whose buttons edit the current save record, give items, erase the
 * slot file or jump to a scene. Activation starts a delayed routine that subscribes to the
 * developer input, and deactivation undoes it. The small marking methods are the building blocks
 * of RunChapterSteps, which the chapter shortcuts follow with Finish to close the window, refresh
 * the hearts and reload the scene. Edits go straight into SaveData::current(); SaveToSlot is the
 * step that asks for them to be written out.
 */
#include "screens/dev/DevWindowController.h"
#include "activities/music/WindowMusicController.h"
#include "activities/photo/PhotoAlbum.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/platform/AnalyticsManager.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SerializationManager.h"
#include "foundation/util/CompletedQuestsData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "items/catalogue/ItemDataSaveController.h"
#include "player/InputController.h"
#include "quests/config/QuestConfiguration.h"
#include "quests/older/QuestSaveData.h"
#include "screens/dev/ItemDevButton.h"
#include "screens/hud/HeartsControllerUI.h"
#include "tower/floors/TowerData.h"
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>

namespace {
// The record with that key, appended when there is none: a shortcut run twice never doubles one.
template <class Record, class Key, class Field>
Record& FindOrAppend(std::vector<Record>& records, Field Record::*field, const Key& key) {
    // Returns the first match only. The reference points into the vector, so it must be used
    // before anything else is appended there.
    for (Record& record : records)
        if (record.*field == key) return record;
    Record& added = records.emplace_back();
    added.*field = key;
    return added;
}

ItemsInventory* HeroBag() {
    HeroBody* hero = HeroBody::Current();
    return hero ? hero->GetInventory() : nullptr;
}

void SendPuzzleSolved(int roomIndex) {
    if (HubWorld* hub = HubWorld::Current())
        if (AnalyticsManager* analytics = hub->GetAnalyticsController())
            analytics->setAnalyticsPuzzleDoneEvent(roomIndex);
}

void RefreshHearts() {
    HubHud* hud = HubHud::Current();
    engine::Object* hearts = hud ? hud->GetHeartsUI() : nullptr;
    // Each link may be missing, for instance in a scene without a HUD; the counter is then left
    // alone.
    if (HeartsControllerUI* counter = hearts ? hearts->GetComponent<HeartsControllerUI>() : nullptr)
        counter->UpdateHeartsValues();
}
} // namespace

void DevWindowController::OnActivate() {
    if (engine::Application::IsReleaseBuild()) {
        // A player's build: nothing of the tools may run, so the object goes dark at once.
        GetObject().SetActive(false);
        return;
    }
    // An existing subscription is kept, so the input never opens the window through two of them.
    if (!devMenuInput.IsConnected()) listening = StartRoutine(ListenLater());
}

void DevWindowController::OnDeactivate() {
    devMenuInput.Release();
    // A delay still pending would otherwise subscribe after the object was switched off.
    listening.Stop();
    session.Close();
}

engine::Routine DevWindowController::ListenLater() {
    // Real time, so the wait also passes while the time scale is 0.
    co_await engine::WaitForSecondsRealtime{SubscribeDelaySeconds};
    HubWorld* hub = HubWorld::Current();
    InputController* input = hub ? hub->GetInputController() : nullptr;
    if (!input) {
        engine::Log::Warning("DevWindowController found no input hub; the developer input will not open it",
                             &GetObject());
        co_return;
    }
    // The handler captures this, so the subscription is held as a member and released on
    // deactivation.
    devMenuInput = input->ActionDevMenu.Subscribe([this] { OpenDevWindow(); });
}

void DevWindowController::OpenDevWindow() {
    if (engine::Application::IsReleaseBuild() || !GetObject().ActiveInHierarchy() || IsOpen()) return;
    // The session gets CloseDevWindow as its callback, so a close that starts there runs the same
    // steps as one from a button.
    session.Open(window.Get(), [this] { CloseDevWindow(); });
    engine::Log::Info("Developer window open", &GetObject());
}

void DevWindowController::CloseDevWindow() {
    if (!IsOpen()) return;
    session.Close();
    WindowSession::HandControlBack();
    engine::Log::Info("Developer window closed", &GetObject());
}

void DevWindowController::GoToLevelController(int index) {
    // Runs before the index is checked, so a wrong index closes the window too.
    CloseDevWindow();
    JumpTo(scenes, index);
}

void DevWindowController::GoToPuzzleLevelController(int index) {
    CloseDevWindow();
    JumpTo(puzzleScenes, index);
}

void DevWindowController::JumpTo(const std::vector<std::string>& names, int index) {
    // Accepts 0 to size - 1; an empty list refuses every index. The negative test also keeps the
    // cast from turning -1 into a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) {
        engine::Log::Warning("DevWindowController has no scene at index " + std::to_string(index),
                             &GetObject());
        return;
    }
    // Follows the index check, so a refused index leaves the fog as it was.
    if (HubHud* hud = HubHud::Current()) hud->TurnFogOff();
    jump.Start(names[static_cast<std::size_t>(index)], "DevWindowController", GetObject());
}

void DevWindowController::GiveCoins(int quantity) {
    SaveData& record = SaveData::current();
    record.PlayerCoins += quantity;
    // Receives the new total, not the amount added: 50 coins and a gift of 20 pass 70.
    record.SetCoins(record.PlayerCoins);
}

void DevWindowController::GiveHearts(int quantity) {
    SaveData::current().HeartsCollected += quantity;
    // The counter does not follow the record by itself here, so it is told to update after the
    // change.
    RefreshHearts();
}

void DevWindowController::GiveItemButon(int index) {
    HubWorld* hub = HubWorld::Current();
    // Holding the shared pointer keeps the item list alive for the whole call.
    std::shared_ptr<ItemDataSaveController> items = hub ? hub->SharedItems() : nullptr;
    if (!items || index < 0 || static_cast<std::size_t>(index) >= items->Items.size()) {
        engine::Log::Warning("DevWindowController has no item at index " + std::to_string(index),
                             &GetObject());
        return;
    }
    if (ItemsInventory* bag = HeroBag())
        bag->AddItem(items->Items[static_cast<std::size_t>(index)], 1, false, false);
}

void DevWindowController::ClearInventory() {
    ItemsInventory* bag = HeroBag();
    if (!bag) return;
    // A copy: each consume takes its entry out of the list.
    const std::vector<ItemsInventory::Entry> stacks = bag->Items();
    for (const ItemsInventory::Entry& stack : stacks)
        if (stack) bag->ConsumeItem(stack->item, stack->Quantity(), true);
}

void DevWindowController::ClearChest() {
    SaveData::current().InventoryChestitems.clear();
}

void DevWindowController::AddItemToBag(const std::shared_ptr<ItemData>& item) {
    ItemsInventory* bag = HeroBag();
    // An item already carried is not given again, so an item listed for two chapters ends up in
    // the bag once.
    if (!item || !bag || bag->ContainsItemData(item.get())) return;
    bag->AddItem(item, 1, false, false);
}

void DevWindowController::EraseData() {
    if (engine::Application::IsReleaseBuild()) {
        engine::Log::Warning("DevWindowController erases slots in development builds only", &GetObject());
        return;
    }
    HubWorld* hub = HubWorld::Current();
    if (!hub) return;
    // The slot comes from the hub, so what gets erased is the file of the game in play. The record
    // in memory is not touched.
    const int slot = hub->GetCurrentSaveFileIndex();
    const std::string path = SerializationManager::GetSavePath(slot);
    // Deletion works on paths relative to the data folder; a path outside it yields no value and
    // ends the call below.
    const std::optional<std::string> relative = SerializationManager::ToDataFolderPath(path);
    // Only a path the save service makes for a slot may be deleted.
    if (!relative || SerializationManager::SlotOfPath(path) != slot) {
        engine::Log::Warning("DevWindowController has no slot file to erase for slot " + std::to_string(slot),
                             &GetObject());
        return;
    }
    if (engine::DataFolder::FileExists(*relative)) {
        // The photos are named by the erased file's own slot and id.
        SlotFileRead read;
        // Must come before the delete, since the album's id is read from the file itself. If the
        // file cannot be read, its photos stay and the file is still deleted.
        if (std::shared_ptr<const SaveData> erased = SerializationManager::Peek(path, read))
            PhotoAlbum::DeleteEntireAlbum(slot, erased->SlotGuid);
        if (!engine::DataFolder::DeleteFile(*relative))
            engine::Log::Error("DevWindowController could not delete " + *relative, &GetObject());
        else
            engine::Log::Info("DevWindowController erased " + *relative, &GetObject());
    }
    // The saves folder goes only when nothing at all is left in it.
    const std::optional<std::string> folder =
        engine::DataFolder::Resolve(SerializationManager::savesFolderName);
    std::error_code error;
    // These overloads report trouble through error instead of throwing, and any failure leaves the
    // folder in place.
    if (folder && std::filesystem::is_directory(*folder, error) &&
        std::filesystem::is_empty(*folder, error) && !error)
        engine::DataFolder::DeleteFolder(SerializationManager::savesFolderName);
}

bool DevWindowController::SaveToSlot() {
    const bool written = SerializationManager::Save(&SaveData::current(), 0, false);
    if (written)
        engine::Log::Info("DevWindowController saved chapter " +
                              std::to_string(SaveData::current().currentChapter) + " to slot " +
                              std::to_string(HubWorld::Current()->GetCurrentSaveFileIndex()),
                          &GetObject());
    else
        engine::Log::Warning("DevWindowController could not write the record in play to its slot",
                             &GetObject());
    return written;
}

void DevWindowController::CompleteBloquer(const std::string& id) {
    // Running it again only sets the same flag on the same record.
    FindOrAppend(SaveData::current().BloquerStatus, &BloquersSaveData::BlockerID, id).IsBroken = 1;
}

void DevWindowController::UnlockElevator() {
    std::vector<TowerQuestSaveData>& records = SaveData::current().Dungeonquest;
    bool found = false;
    // An existing record gets just its done flag and keeps its other fields; duplicates are all
    // marked.
    for (TowerQuestSaveData& record : records)
        if (record.ID == ElevatorQuestId) {
            record.IsItDone = 1;
            found = true;
        }
    if (!found) records.push_back({ElevatorQuestId, "ElevatorQuest", 1, 0, 0});
    SendPuzzleSolved(ElevatorQuestId);
}

void DevWindowController::CompleteQuests(const std::vector<std::shared_ptr<QuestSaveData>>& quests) {
    for (const std::shared_ptr<QuestSaveData>& quest : quests)
        if (quest)
            FindOrAppend(SaveData::current().NPCQuestData, &NpcQuestSaveData::IDKey, quest->IdKey).IsItDone =
                1;
}

void DevWindowController::CompleteQuests(const std::vector<std::shared_ptr<QuestConfiguration>>& quests) {
    // The newer quests mark themselves, while the overload above writes the older ones into
    // NPCQuestData.
    for (const std::shared_ptr<QuestConfiguration>& quest : quests)
        if (quest) quest->MarkAsCompleted();
}

void DevWindowController::SaveCutscenePlayed(int index) {
    std::vector<CutsenesSaveData>& records = SaveData::current().CutsenesSaveData;
    bool found = false;
    for (CutsenesSaveData& record : records)
        if (record.ID == index) {
            record.Played = 1;
            found = true;
        }
    // A cutscene without a record gets one already marked as played.
    if (!found) records.push_back({index, 1});
}

void DevWindowController::SetToShowedCinematicHeartDoor(int roomIndex) {
    FindOrAppend(SaveData::current().HeartDoors, &HeartDoorsSaveData::index, roomIndex).showdCutscene = 1;
}

void DevWindowController::MarkFloorSolved(int roomIndex) {
    // A missing tower table counts the same as an index it does not list.
    const TowerData::RoomData* room = towerData ? towerData->FindBySaveIndex(roomIndex) : nullptr;
    // Not a floor (the tutorials' and cutscenes' records): no floor is marked for it.
    if (!room) return;
    SaveData& record = SaveData::current();
    FindOrAppend(record.TowerRoomsData, &TowerDiscoveredFloorsSaveData::roomID, room->SaveIndex)
        .roomCompleted = 1;
    // A floor followed by a blocker room needs two more records: its hub door, kept under this
    // floor's own SaveIndex, and the blocker's offering, kept under nextBlockerRoomIndex.
    if (!room->haveNextBlockerRoom) return;
    FindOrAppend(record.blockerHubDoorsSaveData, &BlockerHubDoorsSaveData::roomIndex, room->SaveIndex)
        .doorAlreadyOpen = 1;
    FindOrAppend(record.BlockerRoomsSaveData, &BlockerOfferingSaveData::id, room->nextBlockerRoomIndex)
        .isCompleted = 1;
}

// Marks the floor, reports it and stores a solved quest record, then closes the window. Chapter
// shortcuts call it many times with reloadScene false, so the scene is not reloaded for each
// floor.
void DevWindowController::CompletePuzzle(int roomIndex, const std::string& questName, bool reloadScene) {
    MarkFloorSolved(roomIndex);
    engine::Log::Info("Try Complete Puzzle", &GetObject());
    const TowerQuestSaveData solved{roomIndex, questName, 1, 1, 1};
    SendPuzzleSolved(roomIndex);
    std::vector<TowerQuestSaveData>& records = SaveData::current().Dungeonquest;
    auto same = std::find_if(records.begin(), records.end(), [roomIndex](const TowerQuestSaveData& record) {
        return record.ID == roomIndex;
    });
    // An existing record is replaced whole, name included. Only a newly added one also marks the
    // heart door's cutscene as shown.
    if (same != records.end()) {
        *same = solved;
    } else {
        records.push_back(solved);
        SetToShowedCinematicHeartDoor(roomIndex);
    }
    engine::Log::Info("Puzzle Solved: " + questName, &GetObject());
    // In a run of calls the first closes the window and the others return at its IsOpen check.
    CloseDevWindow();
    if (reloadScene)
        if (HubWorld* hub = HubWorld::Current())
            if (SceneController* switcher = hub->GetSceneController()) switcher->ReloadScene();
}

const CompletionStuffForChapter& DevWindowController::Info(int chapter) const {
    switch (chapter) {
    case 2:
        return infoChapter2;
    case 3:
        return infoChapter3;
    case 4:
        return infoChapter4;
    // Chapter 5 and any number without a case of its own end up here.
    default:
        return infoChapter5;
    }
}

// Expects 2, 3 or 4; the last branch sets currentChapter to 4 for anything else. Chapters build on
// each other: quests, items and songs are gathered from chapter 2 up to the target, while the
// floor count and the message index come from the target alone.
void DevWindowController::RunChapterSteps(int chapter, bool nightMode) {
    SaveData& record = SaveData::current();
    const CompletionStuffForChapter& target = Info(chapter);
    if (chapter == 4) {
        if (questsData) {
            questsData->AddCompletedQuest("slidePuzzle");
            questsData->AddCompletedQuest("bookRead");
        }
        record.zadHouseUnlocked = 1;
        record.HanzoIsDead = 1;
    }
    record.HeartsCollected = (chapter == 2 ? infoChapter2 : infoChapter3).numberOfHearts;
    UnlockElevator();
    CompleteBloquer(ForestBlocker);
    if (chapter == 2) {
        record.earlLeaveVillage = 1;
        record.zadHouseUnlocked = 1;
    }
    // Emptied before the loop below refills it, so older quests finished beyond the target chapter
    // do not linger.
    record.NPCQuestData.clear();
    record.InventoryChestitems.clear();
    // For chapter 4 this completes the lists of chapters 2, 3 and 4 in that order.
    for (int upTo = 2; upTo <= chapter; ++upTo) {
        CompleteQuests(Info(upTo).questsToComplete);
        CompleteQuests(Info(upTo).newQuestsToComplete);
    }
    ClearChest();
    // Has to precede the giving of items, which would otherwise be cleared straight away.
    ClearInventory();
    for (int upTo = 2; upTo <= chapter; ++upTo)
        for (const std::shared_ptr<ItemData>& item : Info(upTo).itemsToGive)
            AddItemToBag(item);

    // Clamps the wanted count to the rooms there are: with 10 rooms, 12 gives 10 and -1 gives 0.
    // The lower bound is applied before the cast, as a negative number would turn into a huge one
    // and select every room.
    const std::size_t floors =
        towerData ? std::min<std::size_t>(static_cast<std::size_t>(std::max(0, target.towerFloorsToComplete)),
                                          towerData->Rooms.size())
                  : 0;
    // Floors are taken in table order from the first, each under its own SaveIndex and with its
    // NPC as the quest name.
    for (std::size_t i = 0; i < floors; ++i)
        CompletePuzzle(towerData->Rooms[i].SaveIndex, towerData->Rooms[i].NPC, false);
    // These four go through the same path as floors; for an index the tower table does not list,
    // only the quest record and its heart door entry are written.
    CompletePuzzle(1000, "glassTutorial", false);
    CompletePuzzle(3500, "TowerIntroShowed", false);
    CompletePuzzle(1101, "CutsceneHub", false);
    CompletePuzzle(1102, "BellCinematic", false);
    SaveCutscenePlayed(0);
    if (chapter <= 3) SaveCutscenePlayed(4);
    SetToShowedCinematicHeartDoor(HeartDoorCutsceneRoom);
    for (std::size_t i = 0; i < floors; ++i)
        MarkFloorSolved(towerData->Rooms[i].SaveIndex);

    // Both indices take the target chapter's value, so running a shortcut for an earlier chapter
    // moves them back.
    record.CoronyaEventIndex = target.coronyaMessageEventIndex;
    record.CoronyaMirrorEvent = target.coronyaMessageEventIndex;
    // Chapter 4 alone uses nightMode; for chapters 2 and 3 the argument has no effect.
    if (chapter == 4 && nightMode)
        if (HubWorld* hub = HubWorld::Current()) hub->EnableAlwaysNightMode();
    HubWindows* windows = HubWindows::Current();
    if (WindowMusicController* composer = windows ? windows->GetMusicWindow() : nullptr)
        for (int upTo = 2; upTo <= chapter; ++upTo)
            if (Info(upTo).unlockSong) composer->unlockSong(Info(upTo).songToUnlock);

    if (chapter == 2) {
        record.currentChapter = 2;
        record.areNewItemsOnGeneralStore = 1;
    } else if (chapter == 3) {
        record.earlLeaveVillage = 1;
        record.zadHouseUnlocked = 1;
        record.currentChapter = 3;
        record.areNewItemsOnGeneralStore = 1;
        record.areNewItemsOnFlowersStore = 1;
    } else {
        record.earlLeaveVillage = 1;
        record.areLakesUnlocked = 1;
        record.currentChapter = 4;
    }
    engine::Log::Info("DevWindowController put the save into chapter " + std::to_string(chapter),
                      &GetObject());
}

void DevWindowController::Finish(bool reloadScene) {
    CloseDevWindow();
    // Comes after the chapter steps have set HeartsCollected, so the counter shows the new number.
    RefreshHearts();
    if (reloadScene)
        if (HubWorld* hub = HubWorld::Current())
            if (SceneController* switcher = hub->GetSceneController()) switcher->ReloadScene();
}

void DevWindowController::UnlockChapter2() {
    RunChapterSteps(2, true);
    Finish(true);
}

void DevWindowController::UnlockChapter3() {
    RunChapterSteps(3, true);
    Finish(true);
}

void DevWindowController::UnlockChapter4() {
    RunChapterSteps(4, true);
    Finish(true);
}

void DevWindowController::UnlockChapter4WithoutNightMode() {
    RunChapterSteps(4, false);
    Finish(true);
}

// Builds on the chapter 4 steps, then adds its own items and chapter number. Both must follow
// RunChapterSteps, which empties the bag and sets currentChapter to 4.
void DevWindowController::UnlockChapter5() {
    // Names count from zero: StarPuzzle0, StarPuzzle1 and so on, following the order of
    // indexStarPuzzles.
    for (std::size_t i = 0; i < indexStarPuzzles.size(); ++i)
        CompletePuzzle(indexStarPuzzles[i], "StarPuzzle" + std::to_string(i), false);
    SaveData::current().earlLeaveVillage = 1;
    SaveData::current().starFragmentsCollected = 3;
    RunChapterSteps(4, false);
    for (const std::shared_ptr<ItemData>& item : infoChapter5.itemsToGive)
        AddItemToBag(item);
    // The steps above ran with nightMode false, which does not switch it off; this ends a night
    // mode left on by an earlier shortcut.
    if (HubWorld* hub = HubWorld::Current()) hub->DisableAlwaysNightMode();
    SaveData::current().currentChapter = 5;
    engine::Log::Info("DevWindowController put the save into chapter 5", &GetObject());
    Finish(true);
}

void DevWindowController::UnlockEpilogue() {
    for (std::size_t i = 0; i < indexFinalBattles.size(); ++i)
        CompletePuzzle(indexFinalBattles[i], "FinalBattle" + std::to_string(i), false);
    UnlockChapter5();
    // Set last because UnlockChapter5 writes 5 into the same field.
    SaveData::current().currentChapter = 6;
    engine::Log::Info("DevWindowController put the save into the epilogue", &GetObject());
}

void DevWindowController::UpdateCoronyaEventIndex() {
    // Stored as typed, with no check that such an event exists.
    SaveData::current().CoronyaEventIndex = CoronyaInputEventIndex;
    engine::Log::Info("DevWindowController set the guide's event index to \"" + CoronyaInputEventIndex + "\"",
                      &GetObject());
}

void DevWindowController::UpdateCoronyaMirrorIndex() {
    SaveData::current().CoronyaMirrorEvent = CoronyaInputMirrorIndex;
    engine::Log::Info("DevWindowController set the guide's mirror event to \"" + CoronyaInputMirrorIndex +
                          "\"",
                      &GetObject());
}

// The block is lifted before the HUD is shown: the hub refuses to show it while blocked.
void DevWindowController::OnToggleUI(bool toggleValue) {
    HubHud* hud = HubHud::Current();
    if (!hud) return;
    if (toggleValue) {
        hud->setBlockUIDisplay(false);
        hud->ActivatePauseWindowAndBag();
        hud->ActivatePrincipalUI();
    } else {
        // Hiding runs the other way round: the display is switched off first and blocked last.
        hud->DeactivatePauseWindowAndBag();
        hud->DeactivatePrincipalUI();
        hud->setBlockUIDisplay(true);
    }
}

void DevWindowController::SearchItems(const std::string& text) {
    auto lower = [](std::string value) {
        std::transform(value.begin(), value.end(), value.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return value;
    };
    const std::string wanted = lower(text);
    HubWorld* hub = HubWorld::Current();
    const std::shared_ptr<ItemDataSaveController> items = hub ? hub->SharedItems() : nullptr;
    int matches = 0;
    for (ItemDevButton* button : GetRuntime().FindObjectsOfType<ItemDevButton>(true)) {
        // Other developer windows may have item buttons of their own; those are left as they are.
        if (button->controller.Get() != this) continue;
        // A negative index is read as 0. One past the end gives no item, and such a button shows
        // only when the search is empty.
        const std::size_t index = static_cast<std::size_t>(std::max(button->index, 0));
        const ItemData* item = items && index < items->Items.size() ? items->Items[index].get() : nullptr;
        const bool shown =
            wanted.empty() || (item && (lower(item->Resource::name).find(wanted) != std::string::npos ||
                                        lower(item->name).find(wanted) != std::string::npos ||
                                        lower(item->shopQuestName).find(wanted) != std::string::npos));
        button->GetObject().SetActive(shown);
        matches += shown ? 1 : 0;
    }
    engine::Log::Info("DevWindowController item search \"" + text + "\": " + std::to_string(matches) +
                          " items",
                      &GetObject());
}
