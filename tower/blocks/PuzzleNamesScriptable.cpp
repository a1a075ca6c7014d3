/*
 * Scans the whole list without stopping early, so a later duplicate entry wins.
 */
#include "tower/blocks/PuzzleNamesScriptable.h"

std::string PuzzleNamesScriptable::NameFor(int index, const std::string& previous) const {
    std::string name = previous;
    for (const PuzzleNameInfo& entry : puzzleNames)
        if (entry.puzzleID == index) name = entry.keyPuzzleName;
    return name;
}
