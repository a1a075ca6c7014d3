/*
 * Both switch checks and the finish pass one gate, the changing flag, which stays up until Settle.
 */
#include "puzzles/rooms/lucy/LucyPhases.h"

bool LucyPhases::StartChange() {
    if (isChangingPhase) return false;
    isChangingPhase = true;
    // The index moves on before the caller starts any fog: clearing phase 0 reads 1 throughout the
    // change.
    ++currentIndexPuzzle;
    return true;
}

bool LucyPhases::CheckFirstPhase(bool switch1Active, bool switch2Active) {
    if (!switch1Active || !switch2Active) return false;
    return StartChange();
}

bool LucyPhases::CheckSecondPhase(bool switch1Active) {
    if (!switch1Active) return false;
    return StartChange();
}

bool LucyPhases::Finish() {
    if (isChangingPhase) return false;
    isChangingPhase = true;
    return true;
}
