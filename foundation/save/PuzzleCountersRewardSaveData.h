#pragma once

// A tower room's challenge counters. Held in a list of SaveData; yes/no fields hold 0 or 1.
struct PuzzleCountersRewardSaveData {
    int ID = 0;
    int puzzleCounterCompleted = 0;
    int puzzleCounterCoronyaAppeard = 0;
    int puzzleCounterTicketTaken = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("ID", ID);
        v.Field("puzzleCounterCompleted", puzzleCounterCompleted);
        v.Field("puzzleCounterCoronyaAppeard", puzzleCounterCoronyaAppeard);
        v.Field("puzzleCounterTicketTaken", puzzleCounterTicketTaken);
    }
};
