/*
 * Pure decisions without scene access, which the room controller carries out.
 */
#include "puzzles/rooms/merlin/MerlinPhases.h"

MerlinPhases::Opening MerlinPhases::Open(bool solved, bool itemTaken) {
    // An unsolved room gets the defaults: phase 0 with the double.
    Opening opening;
    if (!solved) return opening;
    opening.rewardSet = true;
    if (itemTaken) {
        opening.coinShown = true;
        return opening;
    }
    opening.phase = RewardPhase;
    opening.doubleShown = false;
    opening.itemShown = true;
    return opening;
}

MerlinPhases::Load MerlinPhases::LoadPhase(int phase, std::size_t zadStarts, std::size_t doubleStarts,
                                           std::size_t phases) {
    Load load;
    // Tested before the cast, as a negative index would turn into a huge unsigned one.
    if (phase < 0) return load;
    const auto at = static_cast<std::size_t>(phase);
    // Phase 3 needs at least four entries in all three lists.
    if (at >= zadStarts || at >= doubleStarts || at >= phases) return load;
    load.valid = true;
    load.saves = phase == RewardPhase;
    load.doubleShown = phase != RewardPhase;
    return load;
}
