#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <vector>

class PuzzleCombinationPlate;

// The checker of a rune lock: after every change of a plate it compares the runes shown with the
// winning combination, and once they match it reports the lock solved and locks every plate.
class PuzzleCombinationsLogic final : public engine::Component {
public:
    engine::Event<> PuzzleCompleted;     // raised by every check that finds the combination right
    std::vector<int> winningCombination; // one rune index per plate, in plate order
    std::vector<int> currentCombination;
    std::vector<engine::Ref<PuzzleCombinationPlate>> plates;
    bool puzzleCompleted = false; // never cleared

    // Puts the winning combination on the plates, to restore a solved lock.
    void CompletePuzzle();
    void VerifyPuzzleCompleted();
    bool CombinationsAreEqual() const;

protected:
    void OnStart() override;

private:
    void Listen();
    void OnRuneChanged();

    std::vector<engine::Subscription> runeChanged;
    bool listening = false;
};
