#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "puzzles/boards/hanoi/HanoiRules.h"
#include <vector>

class HanoiDisk;

// One pillar of the Hanoi board: its slots from the bottom, the disks in them, and the disk that
// last came into its area, which a drop snaps onto the stack.
class HanoiPilar final : public engine::Component {
public:
    static constexpr float RecordDelaySeconds = 0.2f;
    static constexpr float SameSpot = 1e-10f; // squared distance

    engine::Event<> resetEvent;
    std::vector<engine::Vector3> availablePositions; // in the disks' frame
    std::vector<engine::Ref<HanoiDisk>> disksWithin;
    engine::Ref<HanoiDisk> disk;
    std::vector<engine::Ref<HanoiDisk>> disksWithinInitial;
    int lastIndex = -1;
    std::vector<engine::Ref<HanoiDisk>> diskColliding;

    void TrySnapDisk();
    void EnableOnlyLastDiskCollider();
    void Reset();
    // Puts the disk in a slot; a slot the pillar does not have is refused with a log line.
    bool PutInSlot(HanoiDisk& disk, int slot);

    HanoiRules::Stack Stack() const;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void OnStart() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Routine RecordLater();
    void FitSlots();
    int SlotOf(const HanoiDisk& d) const;
    engine::RoutineSlot recordRoutine;
};
