/*
 * Keeps the gears of the board in a row of slots and lets a dropped gear snap into place.
 * EmptySpace and Snap both act on currentSelectectGear, which has to be set first: the lift marks
 * its slot as empty, the drop finds the nearest slot and rearranges the row. The slot list is the
 * shared state, and Snap moves the gears' transforms to match it.
 */
#include "puzzles/boards/gears/MindySnapController.h"
#include "engine/core/Object.h"
#include "puzzles/boards/gears/GearRules.h"
#include <algorithm>

void MindySnapController::OnStart() {
    for (std::size_t i = 0; i < gears.size(); ++i) {
        gears[i].index = static_cast<int>(i);
        gears[i].isEmpty = false;
    }
}

// A count larger than the row is cut to its length, and a count of 0 or less finds nothing.
int MindySnapController::SlotOf(const engine::Object* gear, int among) const {
    const int count = std::min(among, static_cast<int>(gears.size()));
    for (int j = 0; j < count; ++j)
        if (gears[static_cast<std::size_t>(j)].gear.Get() == gear)
            return gears[static_cast<std::size_t>(j)].index;
    return -1;
}

void MindySnapController::EmptySpace() {
    for (GearsPositions& slot : gears)
        if (slot.gear.Get() == currentSelectectGear.Get()) slot.isEmpty = true;
}

void MindySnapController::Snap() {
    engine::Object* moved = currentSelectectGear.Get();
    if (!moved) return;
    // The rule runs on gear numbers: each distinct gear of the row gets one.
    std::vector<engine::Object*> known;
    // Numbers follow the order of first sight, and a slot without a gear gives -1: a row of A, B,
    // nothing becomes 0, 1, -1.
    auto number = [&known](engine::Object* gear) {
        if (!gear) return -1;
        const auto found = std::find(known.begin(), known.end(), gear);
        if (found != known.end()) return static_cast<int>(found - known.begin());
        known.push_back(gear);
        return static_cast<int>(known.size()) - 1;
    };
    std::vector<GearRules::Slot> slots;
    std::vector<engine::Vector3> places;
    for (const GearsPositions& slot : gears) {
        slots.push_back({number(slot.gear.Get()), slot.isEmpty});
        const engine::Object* place = slot.position.Get();
        // A slot without a place object still gets an entry, far out of reach, so that the indices
        // of places and slots stay in step.
        places.push_back(place ? place->transform.Position() : engine::Vector3{1e9f, 1e9f, 0.0f});
    }
    const int target = GearRules::NearestSlot(places, moved->transform.Position());
    if (target < 0) return;
    GearRules::Drop(slots, number(moved), target);
    for (std::size_t i = 0; i < gears.size(); ++i) {
        engine::Object* gear = slots[i].gear >= 0 ? known[static_cast<std::size_t>(slots[i].gear)] : nullptr;
        // Compared before the slot is overwritten below. The dropped gear counts as moving even
        // when it keeps its slot, because it has to be put back on the slot's place.
        const bool moves = gears[i].gear.Get() != gear || gear == moved;
        gears[i].gear = engine::Ref<engine::Object>(gear);
        gears[i].isEmpty = slots[i].isEmpty;
        if (moves && gear)
            if (const engine::Object* place = gears[i].position.Get())
                gear->transform.SetPosition(place->transform.Position());
    }
}
