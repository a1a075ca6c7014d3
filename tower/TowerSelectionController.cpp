/*
 * Lists the tower's floors for a selection window and opens or closes it, together with a puzzle
 * object that is active while the elevator is locked. isItOpen lets a repeated Open() refresh the
 * list and the puzzle without opening the window again.
 */
#include "tower/TowerSelectionController.h"
#include "engine/core/Object.h"
#include "foundation/ui/WindowLinks.h"
#include "foundation/ui/WindowManager.h"
#include "tower/TowerData.h"

void TowerSelectionController::setWindow(bool openWindow) {
    if (openWindow)
        Open();
    else
        Close();
}

void TowerSelectionController::Open() {
    floorList.clear();
    if (engine::Object* puzzle = elevatorPuzzle.Get()) puzzle->SetActive(isElevatorLocked);
    if (!isElevatorLocked && towerData)
        for (const TowerData::RoomData& floor : towerData->Rooms)
            floorList.push_back(floor.SaveIndex);
    if (isItOpen) return;
    if (WindowManager* panel = window.Get()) panel->OpenWindow();
    isItOpen = true;
}

void TowerSelectionController::Close() {
    // The hub's opener took the hero; whatever closes the window gives him back.
    WindowLinks::Current().ResumePlayerActions(HeroKey);
    if (!isItOpen) return;
    // The flag falls before the window closes, so a Close() reached from inside CloseWindow() ends
    // at the check above.
    isItOpen = false;
    if (WindowManager* panel = window.Get(); panel && panel->isItOpen) panel->CloseWindow();
    if (engine::Object* puzzle = elevatorPuzzle.Get()) puzzle->SetActive(false);
    WindowLinks::Current().SwitchCurActionMap("Player");
}

void TowerSelectionController::OnDeactivate() {
    if (isItOpen) Close();
}
