#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "tower/hub/RewardTicketRules.h"

// A puzzle room's challenge counters (time spent, failures): once all are met the room's record says
// so, and back in the hub the fairy offers the reward ticket.
class PuzzleCounter final : public engine::Component {
public:
    bool hasTimer = false;
    bool hasFailures = false;
    float timerTime = 60.0f;
    int failures = 3;
    int roomId = 0;
    bool alreadyDone = false;

    engine::Event<> onCompleteExtraEvent;
    // Raised by the room's content.
    engine::Event<> OnPuzzleFailure;
    engine::Event<> OnPuzzleEndedByComplete;

    void CheckOnSaveSystem();
    void Timer();
    void CounterCompleted();
    const RewardTicketRules::Counters& Counters() const { return counters; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void InitializeCounters();
    void AddFailure();
    void SaveByCompletedPuzzle();
    void SaveCounter();
    engine::Routine TimerRoutine();

    RewardTicketRules::Counters counters;
    engine::RoutineSlot timer;
    engine::Subscription failure, ended;
};
