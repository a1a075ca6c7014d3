/*
 * Keeps a usable and a done flag per tower and answers each accepted solve with the lines to draw
 * and what to unlock or break. Tower 0 has to come first, because its solve is what makes 1 and 2
 * usable.
 */
#include "puzzles/rooms/racoon/RacoonRoom.h"
#include <algorithm>
#include <cstddef>

float RacoonRoom::GearAngle(float minRotation, float maxRotation, std::optional<float> slider,
                            bool backwards) {
    float p = slider ? *slider : 0.5f;
    // With -35 to 35, a slider at 0.25 gives -17.5, or 17.5 backwards; no slider gives 0 either
    // way.
    if (slider && backwards) p = 1.0f - p;
    p = std::clamp(p, 0.0f, 1.0f);
    return minRotation + (maxRotation - minRotation) * p;
}

RacoonRoom::RacoonRoom(bool statueDestroyed) : statueDestroyed(statueDestroyed) {
    if (statueDestroyed)
        done.fill(true);
    else
        usable[0] = true;
}

bool RacoonRoom::TowerUsable(int index) const {
    return Valid(index) && usable[static_cast<std::size_t>(index)];
}

bool RacoonRoom::PuzzleDone(int index) const {
    return Valid(index) && done[static_cast<std::size_t>(index)];
}

RacoonRoom::Solve RacoonRoom::Solved(int index) {
    Solve solve;
    if (!TowerUsable(index)) return solve;
    const auto i = static_cast<std::size_t>(index);
    done[i] = true;
    // Shut at once, so a repeated report of this tower returns an empty Solve.
    usable[i] = false;
    if (index == 0) {
        solve.lines = {0, 1};
        solve.unlockOthers = true;
        usable[1] = !done[1];
        usable[2] = !done[2];
    } else {
        solve.lines = {index + 1};
    }
    if (!statueDestroyed && std::all_of(done.begin(), done.end(), [](bool d) { return d; })) {
        statueDestroyed = true;
        solve.breakStatue = true;
    }
    return solve;
}
