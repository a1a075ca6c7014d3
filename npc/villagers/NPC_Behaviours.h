#pragma once
#include "engine/core/Component.h"
#include <memory>
#include <string>

class NPCBehaviourData;

// The schedule of a newer villager: the current behaviour set and the step of it that the game
// hour asks for, mirrored into the save record of the character.
class NPC_Behaviours final : public engine::Component {
public:
    std::string idKey; // the character's save key
    std::shared_ptr<NPCBehaviourData> behaviourData;

    int CurrentBehaviourSet() const { return behaviourSetIndex; }
    int CurrentBehaviour() const { return currentBehaviour; }
    bool IsOnRandomSet() const { return isOnRandomSet; }
    bool IsExternalChange() const { return externalChange; }

    void ChangeBehaviourSet(int newBehaviourSetIndex, bool isOnRandomSet);
    // The step of the current set that holds at `hour`: the last one started by then.
    void ApplyBehaviourForHour(int hour);

private:
    void WriteSaveRecord() const;
    static int CurrentGameHour();

    int behaviourSetIndex = 0;
    int currentBehaviour = 0;
    bool isOnRandomSet = false;
    bool externalChange = false;
};
