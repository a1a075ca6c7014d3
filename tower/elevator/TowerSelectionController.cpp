#include "tower/elevator/TowerSelectionController.h"
#include "engine/core/Object.h"
#include "tower/floors/TowerData.h"

void TowerSelectionController::setWindow(bool openWindow) {
    if (openWindow)
        Open();
    else
        Close();
}

void TowerSelectionController::Open() {
    session.HoldHero();
    session.TakeInterfaceMap();
    floorList.clear();
    if (engine::Object* puzzle = elevatorPuzzle.Get()) puzzle->SetActive(isElevatorLocked);
    if (!isElevatorLocked && towerData)
        for (const TowerData::RoomData& floor : towerData->Rooms)
            floorList.push_back(floor.SaveIndex);
    if (isItOpen) return;
    session.ShowPanel(window.Get());
    isItOpen = true;
}

void TowerSelectionController::Close() {
    session.ReleaseHero();
    if (!isItOpen) return;
    isItOpen = false;
    session.Close();
    if (engine::Object* puzzle = elevatorPuzzle.Get()) puzzle->SetActive(false);
}

void TowerSelectionController::OnDeactivate() {
    if (isItOpen) Close();
}
