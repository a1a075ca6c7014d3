/*
 * Runs the offerings of a blocker room, from placing its statues to opening its door. OnStart()
 * picks the room from the floor, sets out the statues, builds the rules from what they ask for and
 * then replays the save onto both. During play Offer() tests an item, CompleteStatue() records a
 * gift, and the last missing one leads through CheckIfOfferingEnded() to the door scene. Progress
 * lives in the rules, in statueCompletedIndex and in the save record, so these must change
 * together. If no room is found, rules stays empty and offers are refused.
 */
#include "tower/blockers/BlockerRoomOfferingController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "foundation/util/LineRendererDrawer.h"
#include "items/catalogue/ItemData.h"
#include "quests/guide/CoronyaEventController.h"
#include "tower/blockers/BlockerDoorRules.h"
#include "tower/blockers/BlockerRoomData.h"
#include "tower/blockers/BlockerRoomOfferingStatue.h"
#include "tower/blocks/Door.h"
#include "tower/floors/TowerData.h"
#include <algorithm>

namespace {

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

// Zero stands for no item, so a statue without one still has an entry in the rules' list.
int IdOf(const std::shared_ptr<ItemData>& item) {
    return item ? item->id : 0;
}

} // namespace

void BlockerRoomOfferingController::OnStart() {
    HubWorld* game = HubWorld::Current();
    const int floor = game ? game->GetRoomSaveIndex() : HubWorld::DefaultRoomSaveIndex;
    currentId = towerData ? BlockerDoorRules::RoomEnteredFrom(*towerData, floor) : 0;
    const BlockerRoomDataSettings* settings = blockerRoomData ? blockerRoomData->RoomAt(currentId) : nullptr;
    if (!settings) {
        engine::Log::Error("BlockerRoomOfferingController: floor " + std::to_string(floor) +
                               " leads to no blocker room; the statues stay idle",
                           &GetObject());
        return;
    }
    hasCoronyaInitialEvent = settings->hasCoronyaInitialEvent;
    coronyaInitialEvntIndex = settings->coronyaInitialEventIndex;
    hasCoronyaAfterOfferingEvent = settings->hasCoronyaAfterOfferingEvent;
    coronyaAfterOfferintEvntIndex = settings->coronyaAfterOfferingEventIndex;
    SetOfferingStatues(settings->StatuesOnRoom, settings->ItemsNeeded);
    // Has to follow SetOfferingStatues(), which creates the rules; before that, the saved progress
    // would be skipped.
    CheckOnSaveSystem();
    // The guide is called when the event index in the save equals the room's, so a visit after
    // that index has moved on stays quiet.
    if (hasCoronyaInitialEvent && SaveData::current().CoronyaEventIndex == coronyaInitialEvntIndex)
        CallGuideEvent(coronyaInitialEvntIndex);
}

void BlockerRoomOfferingController::OnDestroy() {
    // Left while the door was shown: the menus it took come back (the hold goes with the room).
    if (doorRoutine.IsRunning())
        if (HubHud* game = HubHud::Current()) game->ActivatePauseWindowAndBag();
}

bool BlockerRoomOfferingController::TakesEitherFish() const {
    return currentId == 0 && (fish1 || fish2);
}

void BlockerRoomOfferingController::SetOfferingStatues(int count,
                                                       const std::vector<std::shared_ptr<ItemData>>& asked) {
    const std::vector<int> positions = OfferingRoomRules::Positions(count);
    if (positions.empty())
        engine::Log::Error("BlockerRoomOfferingController: a room of " + std::to_string(count) +
                               " statues places none",
                           &GetObject());
    currentNumberOfStatues = static_cast<int>(positions.size());
    statueCompletedIndex.assign(positions.size(), 0);
    items.clear();
    std::vector<int> required;
    for (int k = 0; k < currentNumberOfStatues; ++k) {
        std::shared_ptr<ItemData> item =
            k < static_cast<int>(asked.size()) ? asked[static_cast<size_t>(k)] : nullptr;
        if (!item)
            engine::Log::Error("BlockerRoomOfferingController: statue " + std::to_string(k) +
                                   " asks for no item",
                               &GetObject());
        // A missing item is still pushed, as null with id 0, so index k means the same statue in
        // items and in required. With three statues the list reads items 0, 1, 2, then the fish.
        items.push_back(item);
        required.push_back(IdOf(item));
    }
    // The fish go after the statues' items so that ItemById() can find them without shifting those
    // indexes. They join this list whatever the room, but reach the rules through either in room 0
    // alone.
    if (fish1) items.push_back(fish1);
    if (fish2) items.push_back(fish2);
    std::vector<int> either;
    if (TakesEitherFish()) {
        if (fish1) either.push_back(fish1->id);
        if (fish2) either.push_back(fish2->id);
    }
    rules.emplace(currentId, required, either);
    for (int k = 0; k < 3; ++k) {
        BlockerRoomOfferingStatue* statue = statues[static_cast<size_t>(k)].Get();
        if (!statue) continue;
        if (k >= currentNumberOfStatues) {
            statue->GetObject().SetActive(false);
            continue;
        }
        statue->GetObject().SetActive(true);
        statue->statueId = k;
        statue->offeringRoomController = engine::Ref<BlockerRoomOfferingController>(this);
        // k picks the statue and positions[k] its stand, so the layout can vary with the count
        // while the ids still run from 0.
        const int position = positions[static_cast<size_t>(k)];
        if (engine::Object* stand = statuePosiblePositions[static_cast<size_t>(position)].Get())
            statue->GetObject().transform.SetPosition(stand->transform.Position());
        statue->SetRequiredObject(items[static_cast<size_t>(k)]);
    }
}

void BlockerRoomOfferingController::CheckOnSaveSystem() {
    if (!rules) return;
    auto& records = SaveData::current().BlockerRoomsSaveData;
    rules->Load(records);
    offeringCompleted = rules->IsCompleted() ? 1 : 0;
    // A finished room returns here because OfferingAlreadyDone() marks its statues itself; running
    // on would tell them twice.
    if (offeringCompleted) {
        OfferingAlreadyDone();
        return;
    }
    for (int k = 0; k < currentNumberOfStatues; ++k)
        if (rules->IsDone(k)) {
            statueCompletedIndex[static_cast<size_t>(k)] = 1;
            if (BlockerRoomOfferingStatue* statue = statues[static_cast<size_t>(k)].Get())
                statue->StatueOfferingDone();
        }
}

void BlockerRoomOfferingController::OfferingAlreadyDone() {
    SetActive(focusDoorCamera, false);
    SetActive(statuesCameraTrigger, false);
    std::fill(statueCompletedIndex.begin(), statueCompletedIndex.end(), 1);
    for (int k = 0; k < currentNumberOfStatues; ++k)
        if (BlockerRoomOfferingStatue* statue = statues[static_cast<size_t>(k)].Get())
            statue->StatueOfferingDone();
    // The lines fill after a short pause and the door opens at once; the camera scene of
    // FocusDoorRoutine() is not replayed.
    for (const auto& line : levelLines)
        StartRoutine(WaitFill(line, LineFillPause));
    if (Door* shut = door.Get()) shut->OpenImmediately();
    engine::Log::Info("Blocker room " + std::to_string(currentId) + ": the offering was made before");
}

// The line is taken by value, so the coroutine keeps its own copy over the wait. It is resolved
// afterwards, and a null one is skipped.
engine::Routine BlockerRoomOfferingController::WaitFill(engine::Ref<LineRendererDrawer> line, float pause) {
    co_await engine::WaitForSeconds{pause};
    if (LineRendererDrawer* drawer = line.Get()) drawer->Fill();
}

OfferingRoomRules::Answer BlockerRoomOfferingController::Offer(int statue, const ItemData* item) const {
    if (!rules) return OfferingRoomRules::Answer::Refused;
    return rules->Offer(statue, item ? item->id : 0);
}

std::shared_ptr<ItemData> BlockerRoomOfferingController::ItemById(int id) const {
    for (const auto& item : items)
        if (item && item->id == id) return item;
    return nullptr;
}

std::shared_ptr<ItemData> BlockerRoomOfferingController::ShownItem(int statue) const {
    if (!rules) return nullptr;
    // The rules work with ids, so their answer is turned back into an item through the list
    // SetOfferingStatues() filled; an id not in it gives null.
    return ItemById(rules->ItemOf(statue));
}

void BlockerRoomOfferingController::CompleteStatue(int id, const std::shared_ptr<ItemData>& given) {
    if (!rules || id < 0 || id >= currentNumberOfStatues) {
        engine::Log::Error("BlockerRoomOfferingController: no statue " + std::to_string(id) + " to complete",
                           &GetObject());
        return;
    }
    // The given item's id is passed on, as it may differ from the one asked for where either fish
    // will do.
    rules->Complete(id, IdOf(given), SaveData::current().BlockerRoomsSaveData);
    statueCompletedIndex[static_cast<size_t>(id)] = 1;
    engine::Log::Info("Blocker room " + std::to_string(currentId) + ": statue " + std::to_string(id) +
                      " has its offering");
    CheckIfOfferingEnded();
}

void BlockerRoomOfferingController::SaveCurrentOfferingData() {
    // The rules write the room's record whenever a statue is done; this writes it again as it stands.
    if (!rules) return;
    for (BlockerOfferingSaveData& record : SaveData::current().BlockerRoomsSaveData)
        if (record.id == currentId) {
            record.isCompleted = offeringCompleted;
            record.statuesCompleted = statueCompletedIndex; // a copy: the record keeps its own list
        }
}

void BlockerRoomOfferingController::CheckIfOfferingEnded() {
    if (offeringCompleted) return;
    // For two statues, {0, 1} stops here and {1, 1} goes on. all_of is true for an empty list,
    // hence the separate test below.
    const bool all = std::all_of(statueCompletedIndex.begin(), statueCompletedIndex.end(),
                                 [](int flag) { return flag == 1; });
    if (!all || statueCompletedIndex.empty()) return;
    // Set before saving, so the record is written as complete, and before the door scene, so a
    // further call returns at the top and does not start it again.
    offeringCompleted = 1;
    SaveCurrentOfferingData();
    FocusDoor();
}

void BlockerRoomOfferingController::FocusDoor() {
    for (const auto& line : levelLines)
        if (LineRendererDrawer* drawer = line.Get()) drawer->Draw();
    doorRoutine = StartRoutine(FocusDoorRoutine());
}

engine::Routine BlockerRoomOfferingController::FocusDoorRoutine() {
    // The hero is held from the start, while the menus go away after the camera pause. Both come
    // back before the guide's event, so it does not begin under this scene's hold.
    doorHold.Hold();
    SetActive(statuesCameraTrigger, false);
    co_await engine::WaitForSeconds{DoorCameraPause};
    SetActive(focusDoorCamera, true);
    if (HubHud* game = HubHud::Current()) game->DeactivatePauseWindowAndBag();
    if (Door* shut = door.Get()) shut->Open();
    engine::Log::Info("Blocker room " + std::to_string(currentId) + ": the door opens");
    co_await engine::WaitForSeconds{DoorShownSeconds};
    SetActive(focusDoorCamera, false);
    doorHold.Release();
    if (HubHud* game = HubHud::Current()) game->ActivatePauseWindowAndBag();
    if (hasCoronyaAfterOfferingEvent &&
        SaveData::current().CoronyaEventIndex == coronyaAfterOfferintEvntIndex)
        CallGuideEvent(coronyaAfterOfferintEvntIndex);
}

// With no windows object or no guide the event is skipped without a log entry.
void BlockerRoomOfferingController::CallGuideEvent(const std::string& eventIndex) const {
    HubWindows* game = HubWindows::Current();
    if (CoronyaEventController* guide = game ? game->GetCoronyaEventController() : nullptr)
        guide->CallCoronyaEvent(eventIndex);
}
