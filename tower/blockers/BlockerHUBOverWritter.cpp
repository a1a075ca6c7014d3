/*
 * Switches the hub's gates to suit the current floor, once at start and again on each notice from
 * the tower controller. CheckNextRoom() reads the floor from the world and its neighbours from the
 * tower data, then swaps the default and blocker gate sets for the way up and the way down. Where
 * a blocker room comes next, CheckBlockerStatus() uses the saved door record to open the door,
 * shut it, or shut it and arm the walk to it.
 */
#include "tower/blockers/BlockerHUBOverWritter.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "tower/blockers/BlockerDoorRules.h"
#include "tower/blockers/HubToBlockerRoomCutscene.h"
#include "tower/blocks/Door.h"
#include "tower/floors/TowerData.h"
#include "tower/floors/TowerQuestRecords.h"
#include "tower/hub/TowerHubController.h"
#include <string>

namespace {

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

void SetAll(const std::vector<engine::Ref<engine::Object>>& objects, bool active) {
    for (const auto& object : objects)
        SetActive(object, active);
}

int CurrentFloor() {
    HubWorld* game = HubWorld::Current();
    return game ? game->GetRoomSaveIndex() : HubWorld::DefaultRoomSaveIndex;
}

} // namespace

void BlockerHUBOverWritter::OnStart() {
    if (TowerHubController* hub = towerController.Get())
        floorChanged = hub->OnChangedHUBIndex.Subscribe([this] { CheckNextRoom(); });
    // The subscription reports later changes; the floor already current when the hub starts needs
    // this first check.
    CheckNextRoom();
}

void BlockerHUBOverWritter::OnDestroy() {
    floorChanged.Release();
}

void BlockerHUBOverWritter::CheckNextRoom() {
    SetActive(blockerObject, false);
    // A walk armed for the floor left behind must not start on this one.
    if (HubToBlockerRoomCutscene* walk = hubToBlockerController.Get()) walk->Unsuscribe();
    const TowerHubController* hub = towerController.Get();
    const TowerData* tower = hub ? hub->TowerStrcuture.get() : nullptr;
    const int floor = CurrentFloor();
    if (!tower || tower->PositionOf(floor) < 0) return; // a floor off the list keeps the ways as they are
    if (BlockerDoorRules::HasNextBlocker(*tower, floor)) {
        SetActive(heartDoorOpenerCol, false);
        SetAll(defaultUpGateObjects, false);
        SetAll(BlockerUpGateObjects, true);
        CheckBlockerStatus();
    } else {
        SetAll(defaultUpGateObjects, true);
        SetAll(BlockerUpGateObjects, false);
    }
    // Up and down are decided apart, since a floor can have a blocker room on both sides.
    if (BlockerDoorRules::HasPrevBlocker(*tower, floor)) {
        SetAll(defaultDownGateObjects, false);
        SetAll(BlockerDownGateObjects, true);
    } else {
        SetAll(defaultDownGateObjects, true);
        SetAll(BlockerDownGateObjects, false);
        // Comes after the default gates are switched on, so the first floor's listener ends up off
        // even if it is among them.
        if (floor == TowerData::FirstFloorIndex) SetActive(defaultDownListener, false);
    }
}

void BlockerHUBOverWritter::CheckBlockerStatus() {
    const int floor = CurrentFloor();
    switch (BlockerDoorRules::Check(SaveData::current().blockerHubDoorsSaveData, floor)) {
    case BlockerDoorRules::Door::Open:
        BlockerDoorAlreadyOpen();
        break;
    case BlockerDoorRules::Door::Armed:
        // A statue that burst before (the owl's floor, whose burst ends in its tutorial, or a burst
        // left halfway) sends no second notice to start the walk: the door stands open instead.
        if (TowerQuestRecords::IsStatueShown(SaveData::current().Dungeonquest, floor)) {
            // Saving the open state makes the next check of this floor take the Open case, without
            // asking the quest records again.
            BlockerDoorRules::MarkOpen(SaveData::current().blockerHubDoorsSaveData, floor);
            engine::Log::Info("Blocker door of floor " + std::to_string(floor) +
                              " open: its statue burst before");
            BlockerDoorAlreadyOpen();
            break;
        }
        // The door is one object for every floor: one opened elsewhere is shut here.
        if (Door* door = nextBlockerDoor.Get()) door->CloseImmediately();
        if (HubToBlockerRoomCutscene* walk = hubToBlockerController.Get()) walk->SuscribeToTriggerEvent();
        break;
    // The record was made a moment ago with doorAlreadyOpen at 0. The walk is not armed here; a
    // repeat check on the same floor finds that record and takes the Armed case.
    case BlockerDoorRules::Door::Created:
        if (Door* door = nextBlockerDoor.Get()) door->CloseImmediately();
        engine::Log::Info("Blocker door of floor " + std::to_string(floor) + " recorded shut");
        break;
    }
}

void BlockerHUBOverWritter::BlockerDoorAlreadyOpen() {
    if (Door* door = nextBlockerDoor.Get()) door->OpenImmediately();
}

void BlockerHUBOverWritter::GoToDownFloor() {
    const TowerHubController* hub = towerController.Get();
    HubWorld* game = HubWorld::Current();
    if (!hub || !hub->TowerStrcuture || !game) return;
    // For the first listed floor FloorBelow() returns the same index, so the value is written back
    // unchanged.
    game->SetRoomSaveIndex(BlockerDoorRules::FloorBelow(*hub->TowerStrcuture, game->GetRoomSaveIndex()));
}
