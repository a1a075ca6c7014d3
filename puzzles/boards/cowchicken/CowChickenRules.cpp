/*
 * Decides pushes, step progress, open sides and solved boards in functions that keep no state, so
 * blocks and the room controller pass in everything an answer depends on.
 */
#include "puzzles/boards/cowchicken/CowChickenRules.h"
#include <algorithm>

namespace CowChickenRules {

std::optional<Side> Push(float x, float y, OpenSides open, float deadZone) {
    // Vertical wins over a stronger horizontal push: (0.8, 0.3) at dead zone 0.25 gives Up, or
    // Right if up is closed and right open.
    if (y > deadZone && open.up) return Side::Up;
    if (y < -deadZone && open.down) return Side::Down;
    if (x > deadZone && open.right) return Side::Right;
    if (x < -deadZone && open.left) return Side::Left;
    return std::nullopt;
}

Offset Direction(Side side) {
    switch (side) {
    case Side::Up:
        return {0.0f, 1.0f};
    case Side::Down:
        return {0.0f, -1.0f};
    case Side::Left:
        return {-1.0f, 0.0f};
    case Side::Right:
        return {1.0f, 0.0f};
    }
    return {};
}

float StepFraction(float elapsed) {
    return std::clamp(elapsed / StepSeconds, 0.0f, 1.0f);
}

bool SideOpen(const std::vector<RayHit>& firstHits, bool wasOpen) {
    if (firstHits.empty()) return wasOpen;
    return std::none_of(firstHits.begin(), firstHits.end(), [](RayHit hit) { return hit == RayHit::Block; });
}

bool BoardSolved(const std::vector<bool>& zonesActive) {
    // all_of is true for an empty list, hence the separate test.
    return !zonesActive.empty() &&
           std::all_of(zonesActive.begin(), zonesActive.end(), [](bool active) { return active; });
}

Outcome Check(int board, bool allZonesActive, bool isCelebrating, bool itemActivated) {
    if (!allZonesActive) return Outcome::Nothing;
    // A celebration blocks these boards only while it runs; the reward stays blocked as long as
    // itemActivated is set.
    if (board == 0 || board == 1) return isCelebrating ? Outcome::Nothing : Outcome::Celebration;
    if (board == 2) return itemActivated ? Outcome::Nothing : Outcome::Reward;
    return Outcome::Nothing;
}

bool RandomCheckStarts(bool allZonesActive, bool completionPending) {
    return allZonesActive && !completionPending;
}

} // namespace CowChickenRules
