/*
 * Turns the static OnMolesDiscovered event into one save record. A save that already holds the
 * record gets no subscription at start. Otherwise the first event writes the mark, ends the
 * subscription and then invokes MolesMarked.
 */
#include "quests/story/MolesDiscoveredEvent.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"
#include "quests/story/NPCActionsAfterReward.h"
#include "quests/story/StoryMarkerRecords.h"

void MolesDiscoveredEvent::OnStart() {
    if (StoryMarkerRecords::Has(SaveData::current().Dungeonquest, StoryMarkerRecords::MolesDiscovered))
        return;
    molesDiscovered = NPCActionsAfterReward::OnMolesDiscovered.Subscribe([this] { DiscoverMoles(); });
    suscribedToEvent = true;
}

void MolesDiscoveredEvent::DiscoverMoles() {
    std::vector<TowerQuestSaveData>& records = SaveData::current().Dungeonquest;
    // A save that already holds the mark keeps its one record.
    const bool known = StoryMarkerRecords::Has(records, StoryMarkerRecords::MolesDiscovered);
    if (!known) StoryMarkerRecords::Mark(records, StoryMarkerRecords::MolesDiscovered);
    // Released even when the mark was already known, so a later reward no longer reaches this
    // object.
    molesDiscovered.Release();
    suscribedToEvent = false;
    if (known) return;
    engine::Log::Info("The moles are discovered", &GetObject());
    MolesMarked.Invoke();
}

void MolesDiscoveredEvent::OnDestroy() {
    // The event is static and outlives the component, so a lambda that captured this must not stay
    // subscribed.
    if (suscribedToEvent) molesDiscovered.Release();
    suscribedToEvent = false;
}
