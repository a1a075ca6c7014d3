/*
 * Counts a puzzle room's timer and failures and writes the result to the room's saved record. At
 * the start it reads that record and sets up the counters only if the room is not done yet; the
 * last counter to finish, or the puzzle's own completion, then marks it done.
 */
#include "tower/hub/PuzzleCounter.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"

void PuzzleCounter::OnStart() {
    if (HubWorld* hub = HubWorld::Current()) roomId = hub->GetRoomSaveIndex();
    CheckOnSaveSystem();
    if (!alreadyDone) InitializeCounters();
}

void PuzzleCounter::OnDestroy() {
    failure.Release();
    ended.Release();
}

void PuzzleCounter::CheckOnSaveSystem() {
    // FindOrCreate makes sure the record exists, which SaveCounter needs, as it writes only to
    // existing ones.
    alreadyDone = RewardTicketRules::FindOrCreate(SaveData::current().PuzzleCounterRewardSavedData, roomId)
                      .puzzleCounterCompleted == 1;
}

void PuzzleCounter::InitializeCounters() {
    ended = OnPuzzleEndedByComplete.Subscribe([this] { SaveByCompletedPuzzle(); });
    counters.Set(hasTimer, hasFailures, failures);
    if (hasTimer) Timer();
    if (hasFailures) failure = OnPuzzleFailure.Subscribe([this] { AddFailure(); });
}

void PuzzleCounter::Timer() {
    timer = StartRoutine(TimerRoutine());
}

engine::Routine PuzzleCounter::TimerRoutine() {
    co_await engine::WaitForSeconds{timerTime};
    CounterCompleted();
}

void PuzzleCounter::AddFailure() {
    const bool finished = counters.AddFailure();
    // Once enough failures are in, listening stops even if the timer is still running.
    if (!counters.failuresCounted) failure.Release();
    if (finished) {
        alreadyDone = true;
        SaveCounter();
        onCompleteExtraEvent.Invoke();
    }
}

void PuzzleCounter::CounterCompleted() {
    if (!counters.CounterCompleted()) return;
    alreadyDone = true;
    SaveCounter();
    onCompleteExtraEvent.Invoke();
}

void PuzzleCounter::SaveCounter() {
    RewardTicketRules::SaveCounterCompleted(SaveData::current().PuzzleCounterRewardSavedData, roomId,
                                            alreadyDone);
}

// Solving the puzzle marks the counters completed whatever their count, without raising
// onCompleteExtraEvent.
void PuzzleCounter::SaveByCompletedPuzzle() {
    failure.Release();
    ended.Release();
    alreadyDone = true;
    SaveCounter();
}
