/*
 * Stateless arithmetic for the gears, plus the two steps that move one between slots: Lift marks
 * its slot empty, and Drop then fills that slot again.
 */
#include "puzzles/boards/gears/GearRules.h"
#include <cmath>

namespace GearRules {

int NeighbourSlot(int slot) {
    if (slot == 0 || slot == 2) return 1;
    if (slot == 1) return 0;
    return -1;
}

// The order of the sizes matters: Small against Large steps 54.45, Large against Small 59.73.
float MeshStep(TypeOfGear size, TypeOfGear neighbour, float current) {
    // By size against size; 0 keeps the step the gear had.
    static constexpr float Steps[3][3] = {
        {0.0f, 49.66f, 54.45f},
        {49.66f, 0.0f, 28.04f},
        {59.73f, 28.04f, 0.0f},
    };
    const float step = Steps[static_cast<int>(size)][static_cast<int>(neighbour)];
    return step == 0.0f ? current : step;
}

bool IsRight(float accumulatedDegrees) {
    if (!std::isfinite(accumulatedDegrees)) return false;
    float angle = std::fmod(accumulatedDegrees, 360.0f);
    if (angle < 0.0f) angle += 360.0f;
    // Adding 360 to a tiny negative angle can round to exactly 360, which must count as 0.
    if (angle >= 360.0f) angle = 0.0f;
    // 360.7 becomes 0.7 and is right; -0.5 becomes 359.5 and is not.
    return std::trunc(angle) == 0.0f;
}

int NearestSlot(const std::vector<engine::Vector3>& slots, engine::Vector3 at) {
    int nearest = -1;
    float best = 0.0f;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const float distance = (slots[i] - at).SqrMagnitude();
        if (nearest < 0 || distance < best) {
            nearest = static_cast<int>(i);
            best = distance;
        }
    }
    return nearest;
}

void Lift(std::vector<Slot>& slots, int gear) {
    // The slot keeps its gear number, so Drop can send the gear back.
    for (Slot& slot : slots)
        if (slot.gear == gear) slot.isEmpty = true;
}

void Drop(std::vector<Slot>& slots, int gear, int target) {
    if (target < 0 || target >= static_cast<int>(slots.size())) {
        // Nowhere to land: it goes back to its own slot.
        for (Slot& own : slots)
            if (own.gear == gear) own.isEmpty = false;
        return;
    }
    Slot& to = slots[static_cast<std::size_t>(target)];
    if (to.gear == gear) {
        to.isEmpty = false;
        return;
    }
    // The displaced gear moves into the lifted slot before its own is overwritten: with gears 0,
    // 1, 2, dropping 0 on slot 2 gives 2, 1, 0.
    for (Slot& from : slots) {
        if (!from.isEmpty) continue;
        from.gear = to.gear;
        from.isEmpty = false;
    }
    to.isEmpty = false;
    to.gear = gear;
}

} // namespace GearRules
