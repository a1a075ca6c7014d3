#include "tower/elevator/TowerSelectionController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "tower/floors/TowerData.h"

namespace {

void PlaySound(std::string_view id) {
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX(id);
}

void StopSound(std::string_view id) {
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->StopSFX(id);
}

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

int CurrentFloor() {
    HubWorld* hub = HubWorld::Current();
    return hub ? hub->GetRoomSaveIndex() : TowerData::FirstFloorIndex;
}

} // namespace

void TowerSelectionController::setWindow(bool openWindow) {
    if (openWindow)
        Open();
    else
        Close();
}

void TowerSelectionController::Open() {
    if (IsRiding()) return;
    session.HoldHero();
    session.TakeInterfaceMap();
    PlaySound("UI_OK_01");
    floorList.clear();
    if (engine::Object* puzzle = elevatorPuzzle.Get()) puzzle->SetActive(isElevatorLocked);
    if (!isElevatorLocked && towerData)
        for (const TowerData::RoomData& floor : towerData->Rooms)
            floorList.push_back(floor.SaveIndex);
    rules.Build(floorList, SaveData::current().Dungeonquest, SaveData::current().currentChapter,
                CurrentFloor(), picturesRoomBuilt);
    OnListChanged.Invoke();
    if (isItOpen) return;
    session.ShowPanel(window.Get());
    // One listener per open window: the session drops it on every way out.
    session.ListenToClose([this] { closeWindow(); });
    isItOpen = true;
}

void TowerSelectionController::Close() {
    session.ReleaseHero();
    if (!isItOpen) return;
    isItOpen = false;
    session.Close();
    if (engine::Object* puzzle = elevatorPuzzle.Get()) puzzle->SetActive(false);
}

void TowerSelectionController::closeWindow() {
    if (!isItOpen || IsRiding()) return;
    PlaySound("UI_MENU_EXTIENDE_01");
    if (HubWorld* hub = HubWorld::Current()) hub->ResumePlayerMovementDelay(0.8f);
    Close();
}

void TowerSelectionController::UpTowerScroll() {
    if (!isItOpen || IsRiding()) return;
    if (!rules.Up()) return; // a refused step is silent
    PlaySound("UI_OK_01");
    OnListChanged.Invoke();
}

void TowerSelectionController::DownTowerScroll() {
    if (!isItOpen || IsRiding()) return;
    PlaySound("UI_OK_01");
    rules.Down();
    OnListChanged.Invoke();
}

void TowerSelectionController::MoveFloorConfirm() {
    if (!isItOpen || IsRiding()) return;
    PlaySound("UI_OK_01");
    ChangeFloor(rules.Chosen());
}

void TowerSelectionController::ChangeFloor(int floorIndex) {
    if (!isItOpen || IsRiding()) return;
    const ElevatorRules::Ride ride = ElevatorRules::RideTo(SaveData::current().Dungeonquest, CurrentFloor(),
                                                           floorIndex, picturesRoomBuilt);
    if (ride == ElevatorRules::Ride::None) return;
    if (HubWorld* hub = HubWorld::Current()) hub->SetRoomSaveIndex(floorIndex);
    engine::Log::Info("Elevator: ride to " + std::to_string(floorIndex));
    StartRide();
}

void TowerSelectionController::StartRide() {
    isItOpen = false;
    session.CloseKeepingHero();
    if (engine::Object* puzzle = elevatorPuzzle.Get()) puzzle->SetActive(false);
    rideRoutine = StartRoutine(MoveElevator());
}

engine::Routine TowerSelectionController::MoveElevator() {
    if (HubWorld* hub = HubWorld::Current()) hub->StopPlayerMovementDelay(0.21f);
    SetActive(movingCollider, true);
    SetActive(doorClosed, true);
    PlaySound("LV_00_TOWER_ELEVATOR_LOOP");
    PlaySound("LV_00_TOWER_STONE_DOOR_OPEN_CINEMATIC");
    co_await engine::WaitForSeconds{ElevatorRules::CloseSeconds};

    SetActive(halwayCover, true);
    OnHallwayCovered.Invoke();
    co_await engine::WaitForSeconds{ElevatorRules::CoverSeconds};

    PlaySound("LV_00_EARTH_RUMBLE_LOOP");
    co_await engine::WaitForSeconds{ElevatorRules::GearsSeconds};

    SetActive(halwayCover, false);
    SetActive(doorClosed, false);
    StopSound("LV_00_EARTH_RUMBLE_LOOP");
    PlaySound("LV_00_TOWER_STONE_DOOR_OPEN_CINEMATIC");
    StopSound("LV_00_TOWER_ELEVATOR_LOOP");
    co_await engine::WaitForSeconds{ElevatorRules::OpenSeconds};

    SetActive(movingCollider, false);
    PlaySound("LV_00_TOWER_ELEVATOR_BELL");
    engine::Log::Info("Elevator: arrived at " + std::to_string(CurrentFloor()));
    if (HubWorld* hub = HubWorld::Current())
        hub->ResumePlayerMovementDelay(ElevatorRules::FreeAfterBellSeconds);
    session.Close();
    OnArrived.Invoke();
}

void TowerSelectionController::OnDeactivate() {
    if (isItOpen) Close();
    if (IsRiding()) {
        rideRoutine.Stop();
        session.Close();
    }
}
