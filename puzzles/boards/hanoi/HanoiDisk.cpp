/*
 * Counts the colliders other than disks that the disk overlaps, and sends a disk that overlaps
 * none back to its home pillar and place when the movement is checked.
 */
#include "puzzles/boards/hanoi/HanoiDisk.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "puzzles/boards/hanoi/HanoiPilar.h"

void HanoiDisk::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.GetObject().CompareTag("Token")) return;
    ++touching;
    isOnPilar = true;
}

void HanoiDisk::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.GetObject().CompareTag("Token")) return;
    // A count instead of a plain flag: leaving one of two overlapping areas goes from 2 to 1, and
    // the disk still counts as on a pillar.
    if (touching > 0) --touching;
    isOnPilar = touching > 0;
}

void HanoiDisk::CheckIfValidMovement() {
    if (isOnPilar) return;
    engine::Transform& self = GetTransform();
    if (engine::Transform* parent = self.Parent())
        if (engine::Transform* board = parent->Parent()) self.SetParent(board, true);
    engine::Log::Info("Checked :" + GetObject().name);
    if (HanoiPilar* home = lastPilar.Get()) home->PutInSlot(*this, pilarIndex);
    // PutInSlot has already set a position; this later write decides where the disk ends up.
    self.SetLocalPosition(lastPos);
}
