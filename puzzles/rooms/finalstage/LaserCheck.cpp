/*
 * Judges blue before red, so with both chains dark only blue is re-armed; an empty list counts as
 * lit.
 */
#include "puzzles/rooms/finalstage/LaserCheck.h"
#include <algorithm>

LaserCheck::Verdict LaserCheck::Judge(const std::vector<bool>& blueLit, const std::vector<bool>& redLit) {
    const auto lit = [](bool on) { return on; };
    if (!std::all_of(blueLit.begin(), blueLit.end(), lit)) return Verdict::RearmBlue;
    if (!std::all_of(redLit.begin(), redLit.end(), lit)) return Verdict::RearmRed;
    return Verdict::Solved;
}
