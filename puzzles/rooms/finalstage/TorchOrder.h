#pragma once
#include <vector>

// The secret order of the final stage's fire bowls: one authored order drawn per try, the bowls lit
// since the last restart tested as a prefix of it, four right bowls solving the room for good. Bowls
// are numbered from 1. Authored data that cannot be played (no orders, an order too short, a bowl
// number with no bowl) is logged as an error and never read out of range.
class TorchOrder final {
public:
    static constexpr int TorchesToLight = 4;
    enum class Verdict { Right, Wrong, Solved };

    std::vector<std::vector<int>> orders; // the authored orders
    int torchCount = 0;                   // bowls in the room
    int currentCombination = -1;          // the order drawn for this try, none yet
    std::vector<int> torchesCurrentOrder; // lit since the last restart, in order
    bool alreadyDone = false;

    // A new try with order `index` (an index drawn from 0 to the number of orders): the lit bowls are
    // forgotten. False, with an error logged, when there is no such order.
    bool Restart(int index);
    // The bowl the clue flies to, counted from 0, or -1 (logged) when the order names no bowl.
    int ClueTorch() const;
    // A bowl of this number has been lit.
    Verdict Add(int torch);

private:
    bool Test() const;
};
