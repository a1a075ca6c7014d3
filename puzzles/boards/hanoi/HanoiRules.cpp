/*
 * Judges one pillar's stack from its disk types alone, without touching a component or keeping
 * state, so the same stack gives the same answer each time.
 */
#include "puzzles/boards/hanoi/HanoiRules.h"

namespace HanoiRules {

namespace {

// An index outside the stack counts as not filled, which lets callers ask about slot 2 of a
// shorter stack.
bool Filled(const Stack& slots, int slot) {
    return slot >= 0 && slot < static_cast<int>(slots.size()) &&
           slots[static_cast<std::size_t>(slot)] != DiskType::None;
}

} // namespace

int TopSlot(const Stack& slots) {
    for (int slot = static_cast<int>(slots.size()) - 1; slot >= 0; --slot)
        if (Filled(slots, slot)) return slot;
    return -1;
}

// With big, medium, none, a new disk gets slot 2, while the disk already in slot 1 gets slot 1
// again.
int SnapSlot(const Stack& slots, int ownSlot) {
    for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot)
        if (!Filled(slots, slot) || slot == ownSlot) return slot;
    return -1;
}

bool NeedsReset(const Stack& slots, int lastTop) {
    const int top = TopSlot(slots) >= 0 ? TopSlot(slots) : lastTop;
    // Only the top pair is compared. An empty stack ends here with false, as lastTop is not filled
    // either.
    if (top <= 0 || !Filled(slots, top) || !Filled(slots, top - 1)) return false;
    const DiskType upper = slots[static_cast<std::size_t>(top)];
    const DiskType below = slots[static_cast<std::size_t>(top - 1)];
    if (below == DiskType::Medium) return upper == DiskType::Big;
    if (below == DiskType::Small) return upper == DiskType::Big || upper == DiskType::Medium;
    return false;
}

bool IsSolved(const Stack& slots) {
    if (slots.size() < 3) return false;
    for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot)
        if (!Filled(slots, slot)) return false;
    return slots[0] == DiskType::Big && slots[1] == DiskType::Medium && slots[2] == DiskType::Small;
}

float GoUpHeight(const Stack& slots, float emptyHeight, const float (&heights)[3]) {
    // Slot 0 decides first; after that the highest filled slot wins, so big and medium give
    // heights[1].
    if (!Filled(slots, 0)) return emptyHeight;
    if (Filled(slots, 2)) return heights[2];
    if (Filled(slots, 1)) return heights[1];
    return heights[0];
}

} // namespace HanoiRules
