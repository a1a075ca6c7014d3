#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include <memory>
#include <vector>

class GameData;
class IEventResponse;

// Turns a window of game hours into act and reset calls on every response of its object: open
// from `_startTime` up to `_resetTime`, across midnight when the start is not before the reset.
class NPC_EventsController final : public engine::Component {
public:
    int _startTime = 0;
    int _resetTime = 0;
    std::vector<IEventResponse*> eventResponses; // of this object, collected on creation
    std::shared_ptr<GameData> _gameData;         // the hub's registry when unset

    static bool IsOpen(int startTime, int resetTime, int hour);
    void NPCEvents(int hour);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    GameData* Registry() const;
    void CollectResponses();

    engine::Subscription timeControllerAssigned;
    engine::Subscription hourChanged;
};
