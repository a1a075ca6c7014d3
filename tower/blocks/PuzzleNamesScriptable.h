#pragma once
#include "engine/core/Resources.h"
#include <string>
#include <vector>

// The tower's room names: which localisation key names which room index.
class PuzzleNamesScriptable final : public engine::DataAsset {
public:
    struct PuzzleNameInfo {
        int puzzleID = 0; // a floor's save index, or another room's index
        std::string keyPuzzleName;
    };

    std::vector<PuzzleNameInfo> puzzleNames;

    // The key of the last entry for the index; the previous key when none names it.
    std::string NameFor(int index, const std::string& previous) const;
};
