/*
 * Counts clock hours for one regrowing zone and passes each to the live zone, or writes the save
 * record itself once that object is gone. The growth listener reaches OnHourGrow through
 * growRelay, while the check listener calls OnHourCheck directly. Either handler may end in Detach
 * while Attach is still running, so attached is tested after each add. An instance must already be
 * held by a shared_ptr when Attach is called, because shared_from_this is used there.
 */
#include "player/gathering/GatheringZoneGrowth.h"
#include "engine/core/Log.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "player/gathering/GatheringZoneController.h"
#include "world/hours/TimeController.h"
#include <algorithm>

void GatheringZoneGrowth::Attach(TimeController& target) {
    Detach();
    clock = engine::Ref<TimeController>(&target);
    HubWorld* hub = HubWorld::Current();
    if (hub) {
        std::shared_ptr<GatheringZoneGrowth>& held = hub->GetGatheringZoneGrowths()[id];
        if (held && held.get() != this) {
            const std::shared_ptr<GatheringZoneGrowth> previous = held; // survives its own Detach
            previous->Detach();
        }
        // Looked up afresh: the previous counting's Detach may have erased the map entry, which
        // leaves the reference held dangling.
        hub->GetGatheringZoneGrowths()[id] = shared_from_this();
    }
    // Set before the listeners are added, since the handlers ignore an hour while it is false.
    attached = true;
    // The callbacks hold a weak handle, so a subscription never keeps the counting alive.
    const std::weak_ptr<GatheringZoneGrowth> weak = weak_from_this();
    engine::Subscription relay = growRelay.Subscribe([weak](int hour) {
        if (std::shared_ptr<GatheringZoneGrowth> self = weak.lock()) self->OnHourGrow(hour);
    });
    if (hub)
        hub->GetGrowingResourcesSaveActions().push_back(std::move(relay));
    else
        ownRelay = std::move(relay);

    // The listeners are called inside the add, which may already finish the growth.
    growListener = target.AddHourChangedListener([weak](int hour) {
        if (std::shared_ptr<GatheringZoneGrowth> self = weak.lock()) self->growRelay.Invoke(hour);
    });
    // A Detach during the add ran before growListener was assigned, so the subscription it could
    // not reach is released here.
    if (!attached) {
        growListener.Release();
        return;
    }
    checkListener = target.AddHourChangedListener([weak](int hour) {
        if (std::shared_ptr<GatheringZoneGrowth> self = weak.lock()) self->OnHourCheck(hour);
    });
    if (!attached) checkListener.Release();
}

void GatheringZoneGrowth::Detach() {
    if (!attached) return;
    // Cleared first, so a nested or repeated Detach returns at once.
    attached = false;
    // The hub's hold may be the last one: keep this alive to the end of the call.
    const std::shared_ptr<GatheringZoneGrowth> self = shared_from_this();
    growListener.Release();
    checkListener.Release();
    growRelay.Clear();
    ownRelay.Release();
    if (HubWorld* hub = HubWorld::Current()) {
        std::erase_if(hub->GetGrowingResourcesSaveActions(),
                      [](const engine::Subscription& entry) { return !entry.IsConnected(); });
        std::map<std::string, std::shared_ptr<GatheringZoneGrowth>>& growths = hub->GetGatheringZoneGrowths();
        auto it = growths.find(id);
        // The entry may already belong to another counting of this id, which has to stay.
        if (it != growths.end() && it->second.get() == this) growths.erase(it);
    }
}

int GatheringZoneGrowth::ClockHour(int fallback) const {
    const TimeController* target = clock.Get();
    return target ? target->CurrentHours() : fallback;
}

void GatheringZoneGrowth::OnHourGrow(int hour) {
    if (!attached) return;
    if (GatheringZoneController* target = zone.Get()) {
        target->IncreaseLevelBasedOnHour(hour);
        return;
    }
    // With hoursStart 8, a call at hour 8 leaves hoursPassed alone and one at 9 adds 1. The record
    // is written in both cases.
    if (ClockHour(hour) != hoursStart) ++hoursPassed;
    CountWhileUnloaded();
}

void GatheringZoneGrowth::OnHourCheck(int hour) {
    if (!attached) return;
    if (GatheringZoneController* target = zone.Get()) {
        target->CheckHoursPassedToChangeStage(hour);
        return;
    }
    // A gone zone is never active: a complete count just stops.
    if (hoursPassed >= hoursToStopGrowing) Detach();
}

// Completion is judged by the record's own hoursToFullyGrow: at 12, the write that stores 12
// detaches. Detach waits until the loop is over, so every record with this id gets the final
// count.
void GatheringZoneGrowth::CountWhileUnloaded() {
    bool complete = false;
    for (ResourcesSaveData& record : SaveData::current().ResourcesSaveData) {
        if (record.GatheringID != id) continue;
        record.currentPhase = currentPhase;
        record.hoursPassed = hoursPassed;
        engine::Log::Info("ID: " + id + ", Hours Passsed: " + std::to_string(hoursPassed) +
                          " , Hours Reamining: " + std::to_string(record.hoursToFullyGrow));
        if (record.hoursPassed >= record.hoursToFullyGrow) complete = true;
    }
    // The record stays complete; the zone finishes it when its scene is loaded again.
    if (complete) Detach();
}
