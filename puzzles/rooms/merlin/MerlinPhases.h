#pragma once
#include <cstddef>

// The Merlin room's rules: which phase a room opens on, what a phase load does, and the floor switch
// that flips its walls on every fresh step onto it. Phase indexes come from the gates in the room's
// content; one outside the room's start lists is refused rather than read past their end.
class MerlinPhases final {
public:
    static constexpr int RewardPhase = 3;

    // How a room opens: the phase shown, whether the double is there, and which reward shows.
    struct Opening {
        int phase = 0;
        bool doubleShown = true;
        bool itemShown = false;
        bool coinShown = false;
        bool rewardSet = false; // false: the reward objects are left as the scene has them
    };
    static Opening Open(bool solved, bool itemTaken);

    // What loading phase `phase` does, given the lengths of the two start lists and the phases.
    struct Load {
        bool valid = false;
        bool saves = false;       // the room is marked solved
        bool doubleShown = false; // after the load
    };
    static Load LoadPhase(int phase, std::size_t zadStarts, std::size_t doubleStarts, std::size_t phases);
};
