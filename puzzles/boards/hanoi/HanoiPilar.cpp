/*
 * Tracks which disks stand in one pillar's slots and snaps a dropped disk onto the stack. The
 * triggers note the disk that came in and clear the slot of one that leaves; TrySnapDisk then asks
 * HanoiRules for a slot and raises resetEvent when the new top breaks the order.
 * EnableOnlyLastDiskCollider has to run after a change of the stack for the canMove flags to
 * follow it.
 */
#include "puzzles/boards/hanoi/HanoiPilar.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "puzzles/boards/hanoi/HanoiDisk.h"
#include <string>

// Slots and positions share one index, so both lists need the same length; disks already in place
// keep their slots and new slots start empty.
void HanoiPilar::FitSlots() {
    disksWithin.resize(availablePositions.size());
}

void HanoiPilar::OnStart() {
    FitSlots();
    disksWithinInitial = disksWithin;
    EnableOnlyLastDiskCollider();
}

void HanoiPilar::OnActivate() {
    diskColliding.clear();
    recordRoutine = StartRoutine(RecordLater());
}

void HanoiPilar::OnDeactivate() {
    diskColliding.clear();
}

// Disks that entered during the delay after activation are matched to slots by position, so only a
// disk standing practically on a slot's place is recorded there.
engine::Routine HanoiPilar::RecordLater() {
    co_await engine::WaitForSeconds{RecordDelaySeconds};
    FitSlots();
    for (const engine::Ref<HanoiDisk>& entered : diskColliding) {
        HanoiDisk* d = entered.Get();
        if (!d) continue;
        const engine::Vector3 at = d->GetTransform().LocalPosition();
        for (std::size_t slot = 0; slot < availablePositions.size(); ++slot)
            if ((at - availablePositions[slot]).SqrMagnitude() <= SameSpot) disksWithin[slot] = entered;
    }
}

void HanoiPilar::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetObject().CompareTag("Token")) return;
    HanoiDisk* entered = other.GetObject().GetComponent<HanoiDisk>();
    if (!entered) return;
    disk = engine::Ref<HanoiDisk>(entered);
    diskColliding.push_back(disk);
}

void HanoiPilar::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.GetObject().CompareTag("Token")) return;
    const HanoiDisk* left = other.GetObject().GetComponent<HanoiDisk>();
    for (engine::Ref<HanoiDisk>& slot : disksWithin)
        if (slot.Get() == left) slot.Reset();
    disk.Reset();
}

int HanoiPilar::SlotOf(const HanoiDisk& d) const {
    for (std::size_t slot = 0; slot < disksWithin.size(); ++slot)
        if (disksWithin[slot].Get() == &d) return static_cast<int>(slot);
    return -1;
}

// An empty slot becomes None instead of being skipped, so an index into the stack is also a slot
// number.
HanoiRules::Stack HanoiPilar::Stack() const {
    HanoiRules::Stack stack;
    for (const engine::Ref<HanoiDisk>& slot : disksWithin) {
        const HanoiDisk* d = slot.Get();
        stack.push_back(d ? d->diskType : HanoiRules::DiskType::None);
    }
    return stack;
}

bool HanoiPilar::PutInSlot(HanoiDisk& d, int slot) {
    FitSlots();
    if (slot < 0 || slot >= static_cast<int>(disksWithin.size())) {
        engine::Log::Error("HanoiPilar " + GetObject().name + " has no slot " + std::to_string(slot),
                           &GetObject());
        return false;
    }
    // The disk's earlier slot is not touched here; the pillar it leaves clears it in
    // OnTriggerExit2D.
    disksWithin[static_cast<std::size_t>(slot)] = engine::Ref<HanoiDisk>(&d);
    d.GetTransform().SetLocalPosition(availablePositions[static_cast<std::size_t>(slot)]);
    return true;
}

void HanoiPilar::TrySnapDisk() {
    HanoiDisk* d = disk.Get();
    // Cleared before the snap, so one entry into the area gives at most one snap and a second call
    // finds nothing.
    disk.Reset();
    if (!d) return;
    FitSlots();
    // The disk's own slot counts as free for it, so a disk dropped back on its pillar can keep its
    // place.
    const int slot = HanoiRules::SnapSlot(Stack(), SlotOf(*d));
    if (slot < 0) return; // a full pillar takes nothing more
    PutInSlot(*d, slot);
    if (HanoiRules::NeedsReset(Stack(), lastIndex)) resetEvent.Invoke();
}

void HanoiPilar::EnableOnlyLastDiskCollider() {
    FitSlots();
    const int top = HanoiRules::TopSlot(Stack());
    if (top < 0) {
        lastIndex = -1;
        return;
    }
    lastIndex = top;
    // All flags are cleared before the top one is set; with big and medium in the slots, only
    // medium can be lifted.
    for (const engine::Ref<HanoiDisk>& slot : disksWithin)
        if (HanoiDisk* d = slot.Get()) d->canMove = false;
    if (HanoiDisk* d = disksWithin[static_cast<std::size_t>(top)].Get()) d->canMove = true;
}

// Goes back to the layout noted in OnStart. The canMove flags and lastIndex are not refreshed
// here.
void HanoiPilar::Reset() {
    disksWithin = disksWithinInitial;
    FitSlots();
    for (std::size_t slot = 0; slot < disksWithin.size(); ++slot)
        if (HanoiDisk* d = disksWithin[slot].Get())
            d->GetTransform().SetLocalPosition(availablePositions[slot]);
}
