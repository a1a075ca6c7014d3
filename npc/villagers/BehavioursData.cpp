/*
 * Picks the entry of a day's list that holds at an hour, comparing start hours alone.
 */
#include "npc/villagers/BehavioursData.h"

int BehavioursData::GetCurrentBehaviourIndexBasedOnHour(const BehaviourSet& set, int hour) {
    const std::vector<Behaviour>& entries = set.Behaviours;
    if (entries.empty()) return 0;
    int earliest = 24;
    int latest = 0;
    for (const Behaviour& entry : entries) {
        if (entry.StartHour < earliest) earliest = entry.StartHour;
        if (entry.StartHour > latest) latest = entry.StartHour;
    }
    const int last = static_cast<int>(entries.size()) - 1;
    // With starts 6, 12 and 20, hours 3 and 21 both give index 2; hour 13 falls through to index
    // 1.
    if (hour >= latest || hour < earliest) return last;
    int found = last;
    for (int i = 0; i <= last; ++i)
        if (entries[static_cast<std::size_t>(i)].StartHour <= hour) found = i;
    return found;
}
