#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include <memory>

class WorldEvent;

// Answers a world event with the reactions wired to it in the scene, and keeps the event active
// for `duration` seconds while they play.
class WorldEventListener final : public engine::Component {
public:
    std::shared_ptr<WorldEvent> listeningEvent;
    float duration = 0.0f;
    engine::Event<> onEventExecuted;

    void CallWorldActions();
    bool IsReacting() const { return reaction.IsRunning(); }

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    engine::Routine CallWorldEventRoutine();
    void EndReaction();

    engine::Subscription listening;
    bool subscribed = false;
    engine::RoutineSlot reaction;
    float waitEventDuration = -1.0f; // taken once, on the first activation
};
