/*
 * Takes the clone room from two lit eyes to an open door, and puts the hero and clone back after a
 * failure. At start it keeps the hero's object and, if the saved item flag is set, opens the door
 * with no sequence. The eye check and OpenDoor both lead to FinishPuzzle, which starts a routine
 * that holds the hero, shows the door camera, opens the door and saves. The resets and floor swaps
 * work apart from that routine.
 */
#include "puzzles/rooms/finalstage/ControllerRoomD.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "foundation/faces/HeroBody.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include "tower/blocks/CatEyesController.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/SavePuzzleController.h"

void ControllerRoomD::OnStart() {
    HeroBody* hero = HeroBody::Current();
    player = hero ? &hero->GetObject() : nullptr;
    SavePuzzleController* save = savePuzzleController.Get();
    if (save && save->CheckItemStatus()) {
        engine::Log::Info("Clone room: the door was opened before");
        if (Door* stone = door.Get()) stone->OpenImmediately();
    }
}

// Undoes what DoorSequence switches on, so neither the hero's hold nor the door camera outlasts a
// room switched off partway through.
void ControllerRoomD::OnDeactivate() {
    hold.Release();
    TowerRoomStart::Show(vCamDoor, false);
}

void ControllerRoomD::CheckIfCanOpenDoor() {
    const CatEyesController* right = rightEye.Get();
    const CatEyesController* left = leftEye.Get();
    if (right && left && right->eyeOn && left->eyeOn) FinishPuzzle();
}

void ControllerRoomD::OpenDoor() {
    FinishPuzzle();
}

void ControllerRoomD::FinishPuzzle() {
    StartRoutine(DoorSequence());
}

// The door opens 1 second in, under a camera already on it, and is saved at that moment; the hero
// is let go 2 seconds later, 3 in all.
engine::Routine ControllerRoomD::DoorSequence() {
    if (player) hold.Hold();
    TowerRoomStart::Show(vCamDoor, true);
    co_await engine::WaitForSeconds{CameraLead};
    if (Door* stone = door.Get()) stone->Open();
    if (SavePuzzleController* save = savePuzzleController.Get()) save->saveItemColected();
    engine::Log::Info("Clone room: both eyes see, the door opens");
    co_await engine::WaitForSeconds{DoorView};
    TowerRoomStart::Show(vCamDoor, false);
    hold.Release();
}

void ControllerRoomD::CloseDoor() {
    if (Door* stone = door.Get()) stone->Close();
}

void ControllerRoomD::ChangeToFloorGreen() {
    TowerRoomStart::Show(floorRed, false);
    TowerRoomStart::Show(floorGreen, true);
}

void ControllerRoomD::ChangeToFloorRed() {
    TowerRoomStart::Show(floorGreen, false);
    TowerRoomStart::Show(floorRed, true);
}

void ControllerRoomD::Puff(const engine::Object& at) const {
    if (!smokeTemplate.empty()) GetRuntime().Instantiate(smokeTemplate, at.transform.Position());
}

void ControllerRoomD::ResetClone() {
    engine::Object* clone = zadClone.Get();
    if (!clone) return;
    Puff(*clone);
    clone->SetActive(false);
}

void ControllerRoomD::ResetPlayer() {
    engine::Object* clone = zadClone.Get();
    if (clone && clone->ActiveSelf()) {
        clone->SetActive(false);
        Puff(*clone);
    }
    // With no hero or no reset point, only the clone has been put away and the hero stays where he
    // is.
    HeroBody* hero = player ? HeroBody::On(*player.Get()) : nullptr;
    if (!hero || !posToResetPlayer) return;
    engine::Object& zad = hero->GetObject();
    zad.transform.SetPosition(posToResetPlayer->Position());
    Puff(zad);
}
