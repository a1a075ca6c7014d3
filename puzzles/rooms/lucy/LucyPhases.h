#pragma once
#include <cstddef>

// The Lucy room's phase clock: the first phase is cleared by its two switches held at once, the second
// by its one; a change or the finish under way refuses every other, so a switch held on through the
// fog never starts a second change. Indexes come from the room's content and are checked against it.
class LucyPhases final {
public:
    int currentIndexPuzzle = 0;
    bool isChangingPhase = false;

    // True when a phase change starts (the index has then moved on by one).
    bool CheckFirstPhase(bool switch1Active, bool switch2Active);
    bool CheckSecondPhase(bool switch1Active);
    // True when the finish starts.
    bool Finish();
    // The change or the finish is over.
    void Settle() { isChangingPhase = false; }

    // Whether the phase shown lies among the room's `count` phases.
    static bool Within(int index, std::size_t count) {
        return index >= 0 && static_cast<std::size_t>(index) < count;
    }

private:
    bool StartChange();
};
