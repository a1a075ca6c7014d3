/*
 * Sets the flag that DarkPuzzleController::checkAllLevers reads; nothing here clears it.
 */
#include "puzzles/rooms/owl/LeverController.h"

void LeverController::ActivateLever() {
    ActiveLever = true;
}
