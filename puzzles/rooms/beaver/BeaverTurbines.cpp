/*
 * Keeps the flags for four turbines, one door and one reward, and answers what the scene should do
 * next. Nothing here waits: the caller asks for a start, lets its delay pass, calls Start or
 * StartUp, and acts on the answer. Door answers change state as they are given, so each must be
 * carried out.
 */
#include "puzzles/rooms/beaver/BeaverTurbines.h"

bool BeaverTurbines::RightBankRight(const std::array<bool, 5>& on) {
    return !on[0] && !on[1] && on[2] && on[3] && !on[4];
}

bool BeaverTurbines::LeftBankRight(const std::array<bool, 3>& on) {
    return on[0] && on[1] && on[2];
}

void BeaverTurbines::AskStart(Side side) {
    (side == Side::Left ? canDoneLeftTurbine : canDoneRightTurbine) = true;
}

void BeaverTurbines::AskStop(Side side) {
    (side == Side::Left ? canDoneLeftTurbine : canDoneRightTurbine) = false;
}

bool BeaverTurbines::Start(Side side) {
    if (side == Side::Left) {
        if (!canDoneLeftTurbine) return false;
        isItWatterOn = true;
    } else {
        if (!canDoneRightTurbine) return false;
        blockMoved = true;
    }
    return true;
}

void BeaverTurbines::Stop(Side side) {
    (side == Side::Left ? isItWatterOn : blockMoved) = false;
}

// Water alone gives None; the block's start then gives OpenWithCamera. After DoorShown() and a
// close, the next time both hold gives Open.
BeaverTurbines::DoorChange BeaverTurbines::AfterStart() {
    // A door already open, or its first showing under way, is not opened again.
    if (!isItWatterOn || !blockMoved || isDoorOpened || cameraShowing) return DoorChange::None;
    isDoorOpened = true;
    if (doorOpenedOnce) return DoorChange::Open;
    cameraShowing = true;
    return DoorChange::OpenWithCamera;
}

// Either side's stop closes the door; a second stop finds the flag cleared and gives None.
BeaverTurbines::DoorChange BeaverTurbines::AfterStop() {
    if (!isDoorOpened) return DoorChange::None;
    isDoorOpened = false;
    return DoorChange::Close;
}

void BeaverTurbines::CheckBank(Side side, bool right) {
    if (side == Side::Left) {
        canDoneUpLeftTurbine = right;
        // Losing the setting also loses the completion, so the reward needs both banks right
        // together. A right setting completes nothing until StartUp.
        if (!right) leftUpCompleted = false;
    } else {
        canDoneUpRightTurbine = right;
        if (!right) rightUpCompleted = false;
    }
}

bool BeaverTurbines::StartUp(Side side) {
    if (!AskedUp(side)) return false;
    (side == Side::Left ? leftUpCompleted : rightUpCompleted) = true;
    return true;
}

bool BeaverTurbines::TakeReward() {
    if (!leftUpCompleted || !rightUpCompleted || !canGiveReward) return false;
    canGiveReward = false;
    return true;
}
