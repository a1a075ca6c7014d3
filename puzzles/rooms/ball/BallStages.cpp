/*
 * Tracks the stage index and a lock on changes: a successful Next must be followed by
 * FinishChange, which lifts the lock and reports what the new index shows and pays.
 */
#include "puzzles/rooms/ball/BallStages.h"

int BallStages::Restore(bool solvedWithItemCaged) {
    if (solvedWithItemCaged && count > 0) current = Last();
    return current >= 0 && current < count ? current : -1;
}

// With count 3, index 2 grows to 3, which shows no stage and gives the chest. At 3 a change still
// starts, but the index stays.
bool BallStages::Next() {
    if (changing || current > count) return false;
    if (current < count) ++current;
    changing = true;
    return true;
}

BallStages::AfterChange BallStages::FinishChange() {
    changing = false;
    AfterChange after;
    after.shown = current >= 0 && current < count ? current : -1;
    after.solved = count > 0 && current == Last();
    after.chest = current == count;
    return after;
}

float FogStep(float alpha, float target, float frameTime) {
    if (alpha < target) return alpha + frameTime >= target ? target : alpha + frameTime;
    if (alpha > target) return alpha - frameTime <= target ? target : alpha - frameTime;
    return target;
}
