#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "player/HeroHold.h"
#include <string>

class NPC_Animation;
class NPC_Behaviours;
class NPC_DialogsSystem;
class NPC_Movement;
class NPC_QuestSystem;

// Root of a newer villager: sets up its parts, reacts to the hero in its talk zone (the schedule
// paused, a quick bubble telling whether a quest waits) and runs a talk: the hero held, the quest
// camera on, both turned to each other, the villager at his side, then its quest or a conversation.
class NPCMainController final : public engine::Component {
public:
    static constexpr const char* HoldKey = "InteractingWithNPC";
    static constexpr float TurnSeconds = 0.2f;
    static constexpr float WalkSeconds = 1.0f;
    static constexpr float FaceSeconds = 1.0f;
    static constexpr float ReleaseSeconds = 0.8f;
    static constexpr float SideOffset = 1.3f; // how far beside the hero the villager stands to talk

    std::string idName;
    bool willStayOnInteraction = false;
    float feetOffset = 0.0f;
    bool affectedByNightMode = true;
    engine::Ref<NPC_QuestSystem> questSystem; // may be none
    engine::Ref<NPC_Movement> movement;
    engine::Ref<NPC_Animation> anim;
    engine::Ref<NPC_DialogsSystem> dialog;  // may be none
    engine::Ref<NPC_Behaviours> behaviours; // may be none
    bool isOnInteractionRoutine = false;
    bool playerAlreadyOnZone = false;
    bool isOnCinematicRoutine = false;

    const std::string& KeyName() const { return idName; }
    NPC_Movement* Movement() const { return movement.Get(); }
    NPC_Behaviours* Behaviours() const { return behaviours.Get(); }
    NPC_Animation* Anim() const { return anim.Get(); }
    NPC_QuestSystem* Quest() const { return questSystem.Get(); }
    NPC_DialogsSystem* Dialog() const { return dialog.Get(); }
    bool IsInteracting() const { return isOnInteractionRoutine; }

    void SetUp();
    void OnPlayerEnterTrigger();
    void OnPlayerStayTrigger();
    void OnPlayerExitTrigger();
    void Interact();
    void IsOnCinematicRoutine(bool value);
    void InterruptInteraction();

    // The talk zone is a trigger on the villager's own object.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    bool NightKeepsQuestsAway() const;
    void FaceTheHero();
    engine::Routine InteractionRoutine();
    engine::Routine EnterRoutine();
    engine::Routine MainRoutine();
    engine::Routine ExitRoutine();
    void GiveTheHeroBack();
    // The hero the talk holds, else the hero in play.
    engine::Object* HeldOrCurrentHero() const;

    HeroHold hold{HoldKey};
    engine::Ref<engine::Object> heldHero; // the hero whose interaction and camera the talk took
};
