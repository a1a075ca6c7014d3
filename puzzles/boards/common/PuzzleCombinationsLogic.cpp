/*
 * Subscribes to each plate's change event and, on every change, rebuilds the whole combination and
 * checks it. Player turns and CompletePuzzle share this path: a plate raises RuneChanged,
 * OnRuneChanged reads the plates, and VerifyPuzzleCompleted reports and locks. Listen therefore
 * has to run before a change can count.
 */
#include "puzzles/boards/common/PuzzleCombinationsLogic.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "puzzles/boards/common/PuzzleCombinationPlate.h"
#include <string>

void PuzzleCombinationsLogic::OnStart() {
    Listen();
}

void PuzzleCombinationsLogic::Listen() {
    // Both OnStart and CompletePuzzle call this; without the guard each plate would be subscribed
    // twice and every change checked twice.
    if (listening) return;
    listening = true;
    for (const engine::Ref<PuzzleCombinationPlate>& plate : plates)
        if (PuzzleCombinationPlate* p = plate.Get())
            runeChanged.push_back(p->RuneChanged.Subscribe([this] { OnRuneChanged(); }));
}

void PuzzleCombinationsLogic::OnRuneChanged() {
    currentCombination.clear();
    for (const engine::Ref<PuzzleCombinationPlate>& plate : plates) {
        const PuzzleCombinationPlate* p = plate.Get();
        // A missing plate is entered as -1 to keep later plates at their own index. With winning
        // runes of 0 or more, that entry can never match.
        currentCombination.push_back(p ? p->CurrentRune() : -1);
    }
    VerifyPuzzleCompleted();
}

void PuzzleCombinationsLogic::VerifyPuzzleCompleted() {
    if (!CombinationsAreEqual()) return;
    puzzleCompleted = true;
    // Listeners are told before the plates are locked, so during this event the plates may still
    // be open to turns.
    PuzzleCompleted.Invoke();
    for (const engine::Ref<PuzzleCombinationPlate>& plate : plates)
        if (PuzzleCombinationPlate* p = plate.Get()) p->Lock(true);
}

bool PuzzleCombinationsLogic::CombinationsAreEqual() const {
    if (currentCombination.size() > winningCombination.size()) {
        // A lock with more plates than winning runes can never be read right; it stays shut.
        engine::Log::Error("PuzzleCombinationsLogic " + GetObject().name + " has " +
                               std::to_string(currentCombination.size()) + " plates but only " +
                               std::to_string(winningCombination.size()) + " winning runes",
                           &GetObject());
        return false;
    }
    // The comparison is by position: {2, 0} does not match {0, 2}. It covers as many entries as
    // there are in currentCombination.
    for (std::size_t i = 0; i < currentCombination.size(); ++i)
        if (currentCombination[i] != winningCombination[i]) return false;
    return true;
}

// Sets no completion flag itself: SetRune raises RuneChanged, and the check that follows reports
// the lock solved once the plates match. Plates locked by that check can still be set, because
// SetRune ignores the lock.
void PuzzleCombinationsLogic::CompletePuzzle() {
    // A room may restore its lock before this checker's own start.
    Listen();
    for (std::size_t i = 0; i < winningCombination.size(); ++i) {
        PuzzleCombinationPlate* plate = i < plates.size() ? plates[i].Get() : nullptr;
        if (!plate) {
            engine::Log::Error("PuzzleCombinationsLogic " + GetObject().name + " has no plate " +
                                   std::to_string(i) + " for its winning rune",
                               &GetObject());
            // A missing plate is logged and skipped, and the remaining plates still get their
            // runes.
            continue;
        }
        for (int call = 0; call < winningCombination[i]; ++call)
            plate->SetRune(winningCombination[i]);
    }
}
