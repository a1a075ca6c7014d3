/*
 * Starts a routine that waits one second, then unlocks lv_secret through whichever back-end
 * Achievements holds by then.
 */
#include "foundation/platform/DevelopRoomAchievement.h"
#include "foundation/platform/Achievements.h"

void DevelopRoomAchievement::OnStart() {
    StartRoutine(UnlockSoon());
}

engine::Routine DevelopRoomAchievement::UnlockSoon() {
    co_await engine::WaitForSeconds{1.0f};
    Achievements::Unlock(Achievement::lv_secret);
}
