#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "npc/villagers/BehavioursData.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
}
class NPC_Animation;
class NPC_Movement;

// A newer villager's day: at each new game hour it walks to the spot of the hour's entry of its
// current set and takes the entry's pose there (absent villagers fade out at their spot). The set
// is kept in the villager's schedule record; quests and story scripts switch it.
class NPC_Behaviours final : public engine::Component {
public:
    using Behaviour = BehavioursData::Behaviour;
    using BehaviourType = BehavioursData::BehaviourType;

    std::shared_ptr<BehavioursData> behaviourData;
    std::vector<int> RandomSetIncludes; // sets the midnight draw may pick
    bool canInteractMoving = true;
    bool hasNightModeBehaviour = false;
    int nightModeBehaviourSetIndex = -1;
    engine::Ref<NPC_Movement> movement;
    engine::Ref<NPC_Animation> anim;
    engine::Ref<engine::Object> interactionSource; // off while absent
    bool areBehavioursPaused = false;

    static constexpr float PoseFadeSeconds = 0.2f;
    static constexpr float ArrivalPause = 0.2f;
    static constexpr float ResumeDelay = 0.2f;

    // Raised by quests and story scripts after they rewrote a villager's schedule record: (set
    // index, villager key, random).
    static inline engine::Event<int, const std::string&, bool> OnUpdateBehaviour;

    const std::string& NpcName() const { return npcName; }
    int CurrentBehaviourSet() const { return currentBehaviourSetIndex; }
    int CurrentBehaviour() const { return currentBehaviourIndex; }
    const Behaviour& CurrentEntry() const { return currentBehaviour; }
    bool IsOnRandomSet() const { return isOnRandomSet; }
    bool IsExternalChange() const { return hasChangedExternal; }
    bool IsOnPosition() const { return isOnPosition; }
    bool IsSetUp() const { return alreadySetUp; }

    void SetUp(const std::string& name);
    void PauseBehaviours();
    void ResumeBehaviours();
    void ChangeBehaviourSet(int newBehaviourSetIndex, bool isOnRandomSet);
    void SetBehaviourOnHour(int hour);

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    const BehavioursData::BehaviourSet* CurrentSet() const;
    int EntryForHour(int hour) const;
    bool ReadSaveData();
    void WritteSaveData() const;
    void DoAnimation(const Behaviour& entry);
    void FaceEntry(const Behaviour& entry);
    void FaceTheHero();
    void SetInteractionSource(bool on);
    void GoToEntry();
    void DrawRandomSet();
    static int CurrentGameHour();
    static bool IsNightChapter();
    engine::Routine PlaceAfterAFrame();
    engine::Routine ArrivedToPosition();
    engine::Routine ResumeLater();

    engine::Subscription hourChanged;
    engine::Subscription updateBehaviour;
    engine::Subscription pathEnded; // the arrival handler, while walking to a spot
    std::string npcName;
    int currentBehaviourSetIndex = 0;
    bool isOnRandomSet = false;
    bool saveDataFound = false;
    bool isSuscribedToTimeController = false;
    bool isOnPosition = false;
    bool hasChangedExternal = false;
    bool firstSetUp = false;
    int currentBehaviourIndex = 0;
    int prevBehaviourIndex = 0;
    Behaviour currentBehaviour;
    BehaviourType previousBehaviourType = BehaviourType::Idle;
    bool alreadySetUp = false;
};
