#include "npc/villagers/NPC_Behaviours.h"
#include "engine/core/Log.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "npc/villagers/NPCBehaviourData.h"
#include "npc/villagers/NPC_Animation.h"
#include "npc/villagers/NPC_Movement.h"
#include "world/hours/TimeController.h"

void NPC_Behaviours::SetUp(const std::string& name) {
    idKey = name;
    setUp = true;
    if (strollSpots.empty()) return;
    if (NPC_Movement* walk = movement.Get())
        pathEnded = walk->OnPathEnded.Subscribe([this] {
            // Other walks (a talk's step to the hero) end on the same event.
            if (walking && !areBehavioursPaused) arrived = true;
        });
    if (!areBehavioursPaused) stroll = StartRoutine(Stroll(FirstWalkDelay));
}

void NPC_Behaviours::PauseBehaviours() {
    areBehavioursPaused = true;
    stroll.Stop();
    walking = false;
    if (NPC_Movement* walk = movement.Get()) walk->StopNavigation();
}

void NPC_Behaviours::ResumeBehaviours() {
    areBehavioursPaused = false;
    // While its object is on its way off, the stroll waits for the object to come back.
    if (setUp && !strollSpots.empty() && IsActiveAndEnabled() && GetObject().ActiveInHierarchy())
        stroll = StartRoutine(Stroll(0.0f));
}

void NPC_Behaviours::OnActivate() {
    // The stroll stopped with the object; switched on again, the villager walks on.
    if (setUp && !areBehavioursPaused && !strollSpots.empty() && !stroll.IsRunning())
        stroll = StartRoutine(Stroll(0.0f));
}

void NPC_Behaviours::OnDeactivate() {
    walking = false;
}

engine::Routine NPC_Behaviours::Stroll(float firstDelay) {
    if (firstDelay > 0.0f) co_await engine::WaitForSeconds{firstDelay};
    while (true) {
        NPC_Movement* walk = movement.Get();
        if (!walk) co_return;
        const engine::Vector2 target = strollSpots[static_cast<std::size_t>(spot)];
        arrived = false;
        walking = true;
        walk->NavigateToPosition({target.x, target.y, 0.0f});
        co_await engine::WaitUntil{[this] { return arrived; }};
        walking = false;
        engine::Log::Info(idKey + " reached its spot " + std::to_string(spot), &GetObject());
        if (NPC_Animation* look = anim.Get()) look->ChangeFacingDirection(engine::Vector2::Down());
        co_await engine::WaitForSeconds{restSeconds};
        spot = (spot + 1) % static_cast<int>(strollSpots.size());
    }
}

void NPC_Behaviours::ChangeBehaviourSet(int newBehaviourSetIndex, bool isOnRandomSet_) {
    const int sets = behaviourData ? static_cast<int>(behaviourData->behaviourSets.size()) : 0;
    if (newBehaviourSetIndex < 0 || newBehaviourSetIndex >= sets) {
        engine::Log::Warning("NPC_Behaviours: behaviour set " + std::to_string(newBehaviourSetIndex) +
                                 " does not exist (" + std::to_string(sets) + " sets); kept the current one.",
                             &GetObject());
        return;
    }
    behaviourSetIndex = newBehaviourSetIndex;
    isOnRandomSet = isOnRandomSet_;
    currentBehaviour = 0;
    externalChange = true;
    ApplyBehaviourForHour(CurrentGameHour());
    WriteSaveRecord();
}

void NPC_Behaviours::ApplyBehaviourForHour(int hour) {
    if (!behaviourData || behaviourSetIndex < 0 ||
        behaviourSetIndex >= static_cast<int>(behaviourData->behaviourSets.size()))
        return;
    const auto& steps = behaviourData->behaviourSets[static_cast<std::size_t>(behaviourSetIndex)].behaviours;
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i].startHour <= hour) currentBehaviour = static_cast<int>(i);
}

int NPC_Behaviours::CurrentGameHour() {
    const GameController* hub = GameController::Instance();
    const TimeController* clock = hub ? hub->timeController.Get() : nullptr;
    return clock ? clock->CurrentHours() : 0;
}

void NPC_Behaviours::WriteSaveRecord() const {
    std::vector<NpcBehaviourSetSaveData>& records = SaveData::current().NPCBehavioursSavedata;
    NpcBehaviourSetSaveData* record = nullptr;
    for (NpcBehaviourSetSaveData& entry : records)
        if (entry.idKey == idKey) {
            record = &entry;
            break;
        }
    if (!record) {
        records.push_back({});
        record = &records.back();
        record->idKey = idKey;
    }
    record->isOnRandomBehaviourSet = isOnRandomSet ? 1 : 0;
    record->behaviourSetIndex = behaviourSetIndex;
    record->currentBehaviour = currentBehaviour;
}
