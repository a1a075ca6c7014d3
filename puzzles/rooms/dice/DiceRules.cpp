/*
 * Works out a die's next face from the current one without knowing the scene. A face is the shown
 * colour plus two pieces of memory, and a roll returns the updated three along with the animator
 * trigger naming the change. The roll's direction affects only the trigger, while its axis picks
 * the rule.
 */
#include "puzzles/rooms/dice/DiceRules.h"

namespace {

using C = DiceColors;

// From Red to Green with the suffix RIGHT, the trigger becomes RedToGreenRIGHT.
DiceRoll Make(C from, C to, C memory, bool green, const char* suffix) {
    return {{to, memory, green}, std::string(DiceRules::Name(from)) + "To" + DiceRules::Name(to) + suffix};
}

} // namespace

DiceFace DiceFace::From(DiceColors color) {
    switch (color) {
    case C::Red:
        return {C::Red, C::Red, true};
    case C::Blue:
        return {C::Blue, C::Blue, false};
    case C::Green:
        return {C::Green, C::Blue, true};
    }
    return {};
}

const char* DiceRules::Name(DiceColors color) {
    switch (color) {
    case C::Red:
        return "Red";
    case C::Blue:
        return "Blue";
    case C::Green:
        return "Green";
    }
    return "Red";
}

// The flag is carried over unchanged, so repeated sideways rolls swap two colours: a die started
// on Red goes Green, Red, Green.
DiceRoll DiceRules::Sideways(const DiceFace& before, bool right) {
    const char* suffix = right ? "RIGHT" : "LEFT";
    const bool green = before.isGreenActiveInHorizontal;
    switch (before.color) {
    case C::Red:
        return green ? Make(C::Red, C::Green, C::Red, green, suffix)
                     : Make(C::Red, C::Blue, C::Blue, green, suffix);
    case C::Blue:
        return green ? Make(C::Blue, C::Green, C::Blue, green, suffix)
                     : Make(C::Blue, C::Red, C::Red, green, suffix);
    case C::Green:
        return before.currentHorizontalDiceColor == C::Red ? Make(C::Green, C::Red, C::Red, green, suffix)
                                                           : Make(C::Green, C::Blue, C::Blue, green, suffix);
    }
    return {before, {}};
}

// Vertical rolls can change the sideways belt: {Green, Red, true} rolled up gives {Blue, Red,
// false}, and the next sideways roll then leads to Red.
DiceRoll DiceRules::Vertical(const DiceFace& before, bool up) {
    const char* suffix = up ? "UP" : "DOWN";
    const bool green = before.isGreenActiveInHorizontal;
    switch (before.color) {
    case C::Red:
        return green ? Make(C::Red, C::Blue, C::Red, true, suffix)
                     : Make(C::Red, C::Green, C::Blue, true, suffix);
    case C::Blue:
        return green ? Make(C::Blue, C::Red, C::Blue, true, suffix)
                     : Make(C::Blue, C::Green, C::Red, true, suffix);
    case C::Green:
        return before.currentHorizontalDiceColor == C::Blue ? Make(C::Green, C::Red, C::Blue, false, suffix)
                                                            : Make(C::Green, C::Blue, C::Red, false, suffix);
    }
    return {before, {}};
}
