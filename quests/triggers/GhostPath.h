#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}
class WayPoint;

// A ghost that walks its path all day and is seen only at night, from 21:00 to 05:59.
class GhostPath final : public engine::Component {
public:
    engine::Ref<WayPoint> ghostPath;
    engine::Ref<engine::Object> ghostVisual;

    static bool IsGhostHour(int hour) { return hour > 20 || hour < 6; }
    // The hour given is not used: the clock's own hour is read.
    void CheckHourToEnable(int hour);

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Subscription hourListener;
};
