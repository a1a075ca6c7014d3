#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "player/HeroHold.h"
#include <string>

class NPC_Animation;
class NPC_Behaviours;
class NPC_DialogsSystem;

// Root of a villager: its talk zone names it to the hero, and an interaction wired from its
// InteractionSource runs only while the hero names this very villager.
class NPCMainController final : public engine::Component {
public:
    std::string idName;              // set by the scene
    float interactionSeconds = 1.0f; // how long the hero is held by a talk
    engine::Ref<NPC_Animation> anim;
    engine::Ref<NPC_DialogsSystem> dialog; // may be none
    engine::Ref<NPC_Behaviours> behaviours;
    engine::Event<> InteractionStarted;
    engine::Event<> InteractionEnded;

    bool IsInteracting() const { return interacting; }

    void Interact();
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void OnDeactivate() override;

private:
    engine::Routine InteractionSequence();
    void EndInteraction();

    static constexpr const char* holdKey = "InteractingWithNPC";
    engine::RoutineSlot sequence;
    HeroHold hold{holdKey};
    bool interacting = false;
};
