/*
 * Flips on each fresh entry: Forward first, then Backward after an Exit.
 */
#include "puzzles/rooms/merlin/SwitchToggle.h"

SwitchToggle::Walls SwitchToggle::Enter() {
    if (isPlayerOnSwitch) return Walls::Unchanged;
    isPlayerOnSwitch = true;
    isActivated = !isActivated;
    return isActivated ? Walls::Forward : Walls::Backward;
}
