#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <memory>
#include <string>

class GatheringZoneController;
class TimeController;

// The hour counting of one regrowing gathering zone. The hub keeps it by GatheringID while it counts,
// so regrowth goes on after the zone's scene is unloaded; the zone is reached through a handle that
// reads none once its object is gone, and from then on only the save record is written.
class GatheringZoneGrowth final : public std::enable_shared_from_this<GatheringZoneGrowth> {
public:
    std::string id;
    engine::Ref<GatheringZoneController> zone;
    // The zone's counting, copied when its object goes away.
    int hoursStart = 0;
    int hoursPassed = 0;
    int hoursToStopGrowing = 0;
    int currentPhase = 0;

    // Attaches the growth listener (also listed in the hub's growingResourcesSaveActions) and then the
    // stage check to the clock; each is told the current hour at once. Another counting of the same id
    // is detached first, so an id is counted once.
    void Attach(TimeController& clock);
    // Detaches both listeners, drops the hub-list entry and the hub's hold on this counting.
    void Detach();
    bool IsAttached() const { return attached; }

private:
    void OnHourGrow(int hour);
    void OnHourCheck(int hour);
    void CountWhileUnloaded();
    int ClockHour(int fallback) const;

    // The hub's list holds the subscription to this relay, so clearing the list stops the counting.
    engine::Event<int> growRelay;
    engine::Subscription ownRelay; // without a hub
    engine::Subscription growListener;
    engine::Subscription checkListener;
    engine::Ref<TimeController> clock;
    bool attached = false; // raises run on a snapshot, so handlers check this before acting
};
