#pragma once
#include "foundation/save/PuzzleCountersRewardSaveData.h"
#include <vector>

// The challenge counters' record of a room and what the ticket fairy does with it in the hub.
class RewardTicketRules final {
public:
    using List = std::vector<PuzzleCountersRewardSaveData>;

    // The first record of the room, appended all zero when there is none.
    static PuzzleCountersRewardSaveData& FindOrCreate(List& records, int roomId);
    // Writes the three flags into every record of the room.
    static void Save(List& records, const PuzzleCountersRewardSaveData& state);
    static void SaveCounterCompleted(List& records, int roomId, bool completed);

    enum class Fairy { Absent, WaitsInPlace, FliesIn };
    // At a floor's set-up: gone for good once the ticket is taken, waiting once she came.
    static Fairy FairyAt(const PuzzleCountersRewardSaveData& record);

    // A room's counters: each of the timer and the failures is one counter, all must be met.
    struct Counters {
        int countersToComplete = 0;
        int countersCompleted = 0;
        int failuresNeeded = 0;
        int currentFailures = 0;
        bool failuresCounted = false; // still listening to failures
        bool done = false;

        void Set(bool hasTimer, bool hasFailures, int failures);
        // True when this completed the room's counters.
        bool CounterCompleted();
        bool AddFailure();
    };
};
