/*
 * Picks entries out of a villager's day, by game hour or by type, without changing the set.
 */
#include "npc/older/Behaviours.h"

// With starts 6, 12 and 20, hour 16 gives entry 1; hour 0 becomes 24 and gives entry 2, as does
// hour 3, which lies before the first start. With type None the first entry is taken whatever the
// hour.
int Behaviours::ChooseEntry(const BehaviourSet& set, int hour, BehaviourType current) {
    const std::vector<BehaviourComponents>& entries = set.components;
    const int count = static_cast<int>(entries.size());
    if (count == 0) return -1;
    if (count == 1 || current == BehaviourType::None) return 0;
    const int h = hour == 0 ? 24 : hour;
    const int first = entries.front().hoursToStart;
    for (int k = 0; k < count; ++k) {
        const int start = entries[static_cast<std::size_t>(k)].hoursToStart;
        if (k == count - 1) {
            if (h < first) return k;
            if (h > entries[static_cast<std::size_t>(k - 1)].hoursToStart) return k;
        } else if (start < h && h < entries[static_cast<std::size_t>(k + 1)].hoursToStart) {
            return k;
        }
        if (h == start) return k;
    }
    return -1;
}

int Behaviours::LastEntryOf(const BehaviourSet& set, BehaviourType type) {
    for (int k = static_cast<int>(set.components.size()) - 1; k >= 0; --k)
        if (set.components[static_cast<std::size_t>(k)].behaviour == type) return k;
    return -1;
}
