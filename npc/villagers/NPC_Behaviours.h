#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include <memory>
#include <string>
#include <vector>

class NPCBehaviourData;
class NPC_Animation;
class NPC_Movement;

// The schedule of a newer villager: the current behaviour set and the step of it that the game
// hour asks for, mirrored into the save record of the character. Until the hourly day is written,
// a villager given strollSpots walks from one to the next and rests at each.
class NPC_Behaviours final : public engine::Component {
public:
    std::string idKey; // the character's save key; SetUp gives the villager's id
    std::shared_ptr<NPCBehaviourData> behaviourData;
    engine::Ref<NPC_Movement> movement;
    engine::Ref<NPC_Animation> anim;
    std::vector<engine::Vector2> strollSpots;
    float restSeconds = 3.0f; // at each spot
    bool areBehavioursPaused = false;

    static constexpr float FirstWalkDelay = 0.2f; // the agent is on the mesh by then

    // Raised by quests and story scripts after they rewrote a villager's schedule record: (set
    // index, villager key, random).
    static inline engine::Event<int, const std::string&, bool> OnUpdateBehaviour;

    int CurrentBehaviourSet() const { return behaviourSetIndex; }
    int CurrentBehaviour() const { return currentBehaviour; }
    bool IsOnRandomSet() const { return isOnRandomSet; }
    bool IsExternalChange() const { return externalChange; }
    // The stroll spot walked to or rested at.
    int CurrentSpot() const { return spot; }

    void SetUp(const std::string& name);
    // Stops the villager where it is; resuming walks it on to the spot it was going to.
    void PauseBehaviours();
    void ResumeBehaviours();
    void ChangeBehaviourSet(int newBehaviourSetIndex, bool isOnRandomSet);
    // The step of the current set that holds at `hour`: the last one started by then.
    void ApplyBehaviourForHour(int hour);

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void WriteSaveRecord() const;
    static int CurrentGameHour();
    engine::Routine Stroll(float firstDelay);

    engine::RoutineSlot stroll;
    engine::Subscription pathEnded;
    bool walking = false; // to the current spot
    bool arrived = false;
    bool setUp = false;
    int spot = 0;
    int behaviourSetIndex = 0;
    int currentBehaviour = 0;
    bool isOnRandomSet = false;
    bool externalChange = false;
};
