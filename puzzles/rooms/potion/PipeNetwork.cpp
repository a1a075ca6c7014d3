/*
 * Works on indices alone: Touching pairs ends by distance, and Joined then walks those pairs and
 * the siblings table from one end towards another.
 */
#include "puzzles/rooms/potion/PipeNetwork.h"
#include <cstddef>

std::vector<int> PipeNetwork::Touching(const std::vector<End>& ends, float connectedDistance) {
    std::vector<int> touching(ends.size(), NoEnd);
    // Squared once so the loops need no square root; at 0.5 the limit is 0.25, and an end exactly
    // 0.5 away does not touch.
    const float reach = connectedDistance * connectedDistance;
    for (std::size_t a = 0; a < ends.size(); ++a)
        for (std::size_t b = 0; b < ends.size(); ++b) {
            if (a == b) continue;
            const float dx = ends[a].x - ends[b].x, dy = ends[a].y - ends[b].y;
            if (dx * dx + dy * dy < reach) {
                // The lowest index wins, so the relation need not be mutual: with three ends in
                // reach of each other, 0 gets 1, while 1 and 2 both get 0.
                touching[a] = static_cast<int>(b);
                break;
            }
        }
    return touching;
}

bool PipeNetwork::Joined(int first, int last, const std::vector<int>& touching,
                         const std::vector<int>& siblings) {
    const int count = static_cast<int>(touching.size());
    auto valid = [count, &siblings](int end) {
        return end >= 0 && end < count && end < static_cast<int>(siblings.size());
    };
    int current = first;
    for (int step = 0; step < MaxChainSteps; ++step) {
        if (!valid(current)) return false;
        const int next = touching[static_cast<std::size_t>(current)];
        if (next == NoEnd || !valid(next)) return false;
        if (next == last) return true;
        const int sibling = siblings[static_cast<std::size_t>(next)];
        if (!valid(sibling) || touching[static_cast<std::size_t>(sibling)] == NoEnd) return false;
        // With 0-1 and 2-3 touching and 1-2 siblings, the walk from 0 to 3 moves on to 2 here and
        // succeeds in the second step.
        current = sibling;
    }
    return false;
}
