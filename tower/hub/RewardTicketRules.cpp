/*
 * Reads and writes the per-room ticket records and counts a room's challenges. When the counters
 * report that all are met, PuzzleCounter stores the completion here, and FairyAt later turns it
 * into the fairy's entrance.
 */
#include "tower/hub/RewardTicketRules.h"

PuzzleCountersRewardSaveData& RewardTicketRules::FindOrCreate(List& records, int roomId) {
    for (PuzzleCountersRewardSaveData& record : records)
        if (record.ID == roomId) return record;
    PuzzleCountersRewardSaveData record;
    record.ID = roomId;
    records.push_back(record);
    // The reference points into the vector, so a later append can leave it dangling; use it or
    // copy from it at once.
    return records.back();
}

void RewardTicketRules::Save(List& records, const PuzzleCountersRewardSaveData& state) {
    for (PuzzleCountersRewardSaveData& record : records)
        if (record.ID == state.ID) {
            record.puzzleCounterCompleted = state.puzzleCounterCompleted;
            record.puzzleCounterCoronyaAppeard = state.puzzleCounterCoronyaAppeard;
            record.puzzleCounterTicketTaken = state.puzzleCounterTicketTaken;
        }
}

void RewardTicketRules::SaveCounterCompleted(List& records, int roomId, bool completed) {
    for (PuzzleCountersRewardSaveData& record : records)
        if (record.ID == roomId) record.puzzleCounterCompleted = completed ? 1 : 0;
}

RewardTicketRules::Fairy RewardTicketRules::FairyAt(const PuzzleCountersRewardSaveData& record) {
    if (record.puzzleCounterTicketTaken == 1 || record.puzzleCounterCompleted != 1) return Fairy::Absent;
    return record.puzzleCounterCoronyaAppeard == 1 ? Fairy::WaitsInPlace : Fairy::FliesIn;
}

// Adds to countersToComplete, so it should run once per Counters.
void RewardTicketRules::Counters::Set(bool hasTimer, bool hasFailures, int failures) {
    if (hasTimer) ++countersToComplete;
    if (hasFailures) {
        ++countersToComplete;
        failuresCounted = true;
        failuresNeeded = failures;
    }
}

bool RewardTicketRules::Counters::CounterCompleted() {
    ++countersCompleted;
    // The test for equality makes this true for one call only: a call past the total returns
    // false.
    if (countersCompleted != countersToComplete) return false;
    done = true;
    return true;
}

// With failuresNeeded 3, two calls return false and the third closes this counter; that call
// returns true only if the timer has finished or was not set.
bool RewardTicketRules::Counters::AddFailure() {
    if (!failuresCounted) return false;
    ++currentFailures;
    if (currentFailures < failuresNeeded) return false;
    failuresCounted = false;
    return CounterCompleted();
}
