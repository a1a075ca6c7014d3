/*
 * Counts a plant's hours and raises its level as the clock moves on. Each hour travels from
 * clockListener through relay to OnHour, which updates the counters, the shown plant if there is
 * one, and the spot's save record. The hub's map owns the counting, while the hub's action list
 * holds the relay's subscription; once that list is cleared the counting is silent, and Find
 * removes what is left. Reaching the last level or losing the save record ends it through Detach.
 */
#include "activities/garden/PlantGrowth.h"
#include "activities/garden/FlowerController.h"
#include "engine/core/Log.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "world/hours/TimeController.h"
#include <algorithm>
#include <string>

std::shared_ptr<PlantGrowth> PlantGrowth::Start(TimeController& clock, FlowerController* plant, int spotIndex,
                                                int level, int lastLevel, int hoursPassed,
                                                int hoursToFullyGrow) {
    Stop(spotIndex);
    auto growth = std::make_shared<PlantGrowth>();
    growth->spotIndex = spotIndex;
    growth->level = level;
    growth->lastLevel = lastLevel;
    growth->hoursPassed = hoursPassed;
    growth->hoursToFullyGrow = hoursToFullyGrow;
    growth->plant = engine::Ref<FlowerController>(plant);
    growth->attached = true;

    // Both callbacks hold weak pointers; strong ones would keep the growth alive after the hub has
    // let go of it.
    const std::weak_ptr<PlantGrowth> weak = growth;
    engine::Subscription relay = growth->relay.Subscribe([weak] {
        if (std::shared_ptr<PlantGrowth> self = weak.lock()) self->OnHour();
    });
    if (HubWorld* hub = HubWorld::Current()) {
        hub->GetPlantGrowths()[spotIndex] = growth;
        hub->GetGrowingPlantsSaveActions().push_back(std::move(relay));
    } else {
        growth->ownRelay = std::move(relay);
        engine::Log::Warning("A plant grows without a hub: its counting ends with the plant.");
    }
    // The clock calls at once, which may already finish the growth.
    growth->clockListener = clock.AddHourChangedListener([weak](int) {
        if (std::shared_ptr<PlantGrowth> self = weak.lock()) self->relay.Invoke();
    });
    // If that first call finished the growth, Detach ran before clockListener was assigned, so the
    // subscription is released here.
    if (!growth->attached) growth->clockListener.Release();
    return growth;
}

std::shared_ptr<PlantGrowth> PlantGrowth::Find(int spotIndex) {
    HubWorld* hub = HubWorld::Current();
    if (!hub) return nullptr;
    std::map<int, std::shared_ptr<PlantGrowth>>& growths = hub->GetPlantGrowths();
    auto it = growths.find(spotIndex);
    if (it == growths.end()) return nullptr;
    std::shared_ptr<PlantGrowth> growth = it->second;
    if (growth->IsAttached()) return growth;
    growth->Detach();
    // Erased by key, because Detach may already have removed the entry and left the iterator
    // invalid.
    growths.erase(spotIndex);
    return nullptr;
}

void PlantGrowth::Stop(int spotIndex) {
    if (std::shared_ptr<PlantGrowth> growth = Find(spotIndex)) growth->Detach();
}

int PlantGrowth::Count() {
    HubWorld* hub = HubWorld::Current();
    if (!hub) return 0;
    int count = 0;
    for (const auto& [index, growth] : hub->GetPlantGrowths())
        count += growth && growth->IsAttached() ? 1 : 0;
    return count;
}

bool PlantGrowth::IsAttached() const {
    // The pause menu's clear-out of the hub's list drops the relay's only listener.
    return attached && relay.HasListeners();
}

void PlantGrowth::Detach() {
    if (!attached) return;
    attached = false;
    const std::shared_ptr<PlantGrowth> self = shared_from_this(); // the hub's hold may be the last
    clockListener.Release();
    relay.Clear();
    ownRelay.Release();
    if (HubWorld* hub = HubWorld::Current()) {
        // The relay is cleared before this sweep so that its own entry counts as unconnected and
        // goes too.
        std::erase_if(hub->GetGrowingPlantsSaveActions(),
                      [](const engine::Subscription& entry) { return !entry.IsConnected(); });
        std::map<int, std::shared_ptr<PlantGrowth>>& growths = hub->GetPlantGrowths();
        auto it = growths.find(spotIndex);
        // The identity check leaves a different counting of the same spot in the map.
        if (it != growths.end() && it->second.get() == this) growths.erase(it);
    }
}

void PlantGrowth::OnHour() {
    if (!attached) return;
    const std::vector<FlowersSaveData>& records = SaveData::current().FlowersSaveData;
    const bool recorded = std::any_of(records.begin(), records.end(), [this](const FlowersSaveData& r) {
        return r.indexGardeningSpot == spotIndex;
    });
    if (!recorded) {
        // Cut or dug up while nobody told this counting: nothing is left to grow.
        Detach();
        return;
    }
    if (hoursPassed < hoursToFullyGrow) {
        ++hoursPassed;
        if (FlowerController* shown = plant.Get()) shown->hoursPassed = hoursPassed;
        WriteRecord();
    }
    // Integer division sets the halfway point: with 7 hours, level 2 comes at hour 3 and level 3
    // at hour 7. With 1 hour the half is 0, so both steps happen in one call. A plant at level 0
    // counts hours but passes neither test.
    if (hoursPassed >= hoursToFullyGrow / 2 && level == 1) LevelUp();
    if (hoursPassed >= hoursToFullyGrow && level == 2) LevelUp();
    if (level >= lastLevel) {
        if (FlowerController* shown = plant.Get()) shown->growing = false;
        Detach();
    }
}

void PlantGrowth::LevelUp() {
    if (level >= lastLevel) return;
    ++level;
    if (FlowerController* shown = plant.Get()) shown->ShowLevel(level);
    // ShowLevel leaves the save alone, so the new level is written here, whether or not a plant
    // object exists.
    WriteRecord();
}

void PlantGrowth::WriteRecord() const {
    for (FlowersSaveData& record : SaveData::current().FlowersSaveData) {
        if (record.indexGardeningSpot != spotIndex) continue;
        record.currentPhase = level;
        record.hoursPassed = hoursPassed;
        record.hoursToFullyGrow = hoursToFullyGrow;
        engine::Log::Info("Hours Passsed: " + std::to_string(hoursPassed) +
                          " , Hours Reamining: " + std::to_string(hoursToFullyGrow));
    }
}
