#pragma once
#include <cstdint>
#include <string>

enum class DiceColors : std::int32_t { Red, Blue, Green };

// The colour a die shows after each roll: what it showed, the belt it remembers for its sideways
// rolls and whether a sideways roll from red or blue leads to green.
struct DiceFace {
    DiceColors color = DiceColors::Red;
    DiceColors currentHorizontalDiceColor = DiceColors::Red;
    bool isGreenActiveInHorizontal = true;

    // The memory a die takes from the colour it shows, at start and on a reset.
    static DiceFace From(DiceColors color);
};

struct DiceRoll {
    DiceFace after;
    std::string trigger; // the die animator's trigger for the change
};

struct DiceRules {
    static constexpr float Step = 1.16f; // one tile
    static constexpr float SideThreshold = 0.6f;

    static DiceRoll Sideways(const DiceFace& before, bool right);
    static DiceRoll Vertical(const DiceFace& before, bool up);
    static const char* Name(DiceColors color);
};
