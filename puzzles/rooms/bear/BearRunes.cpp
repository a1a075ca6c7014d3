/*
 * Draws a rune sequence whose neighbours differ, and holds the room's two pieces of state: a latch
 * that lets the third clue through once and the section last entered.
 */
#include "puzzles/rooms/bear/BearRunes.h"

std::vector<int> BearRunes::DrawCombination(std::size_t length, const std::function<int()>& drawRune) {
    std::vector<int> runes;
    runes.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        // The first rune skips this loop, as it has no neighbour to compare with. After 64 redraws
        // that all matched, a previous rune 3 gives (3 + 1) % 4 = 0, which differs and ends the
        // loop.
        int rune = drawRune();
        // A draw that never differs would hang the room's start; a fixed step away is a sound rune.
        for (int tries = 0; i > 0 && rune == runes.back(); ++tries)
            rune = tries < 64 ? drawRune() : (runes.back() + 1) % RuneCount;
        runes.push_back(rune);
    }
    return runes;
}

bool BearRunes::TakeThirdClue(bool leftEyeOn, bool rightEyeOn) {
    if (thirdClueShown || !leftEyeOn || !rightEyeOn) return false;
    thirdClueShown = true;
    return true;
}

bool BearRunes::EnterSection(int section) {
    if (section == currentSection) return false;
    currentSection = section;
    return true;
}

BearRunes::FloorLook BearRunes::Look(Floor floor) {
    switch (floor) {
    case Floor::Red:
        return {true, false, true, false, false};
    case Floor::Green:
        return {false, true, false, true, false};
    case Floor::Start:
        break;
    }
    return {false, false, false, false, true};
}
