#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include <memory>
#include <vector>

class GameData;
class TimeController;

// Tells the scene, at every hour, whether the hour lies in one of its intervals (a lamp's night,
// for example). Intervals include both ends and do not wrap past midnight.
class AutomaticLamp final : public engine::Component {
public:
    engine::Event<> HourChangedInsideInterval;
    engine::Event<> HourChangedOutsideInterval;
    std::shared_ptr<GameData> gameData; // the hub's registry when unset
    engine::Ref<TimeController> timeController;
    std::vector<engine::Vector2> turnOnIntervals; // x..y; an interval with equal ends never counts

    void OnHourChanged(int hour);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnTimeControllerAssigned();

    engine::Subscription registryListener;
    engine::Subscription hourListener;
};
