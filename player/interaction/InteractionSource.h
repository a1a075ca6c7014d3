#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "player/interaction/IInteractable.h"

// The general-purpose interactable: raises a scene event that the scene wires to a door, a sign or
// a villager's own interaction.
class InteractionSource final : public engine::Component, public IInteractable {
public:
    engine::Event<> InteractionReceived; // wired in the scene
    bool isNPCInteraction = false;       // answer only while the hero stands in a villager's talk zone

    void Interact(IInteractor& interactor) override;
    bool IsEnabled() const override { return Enabled(); }
    engine::Object& GetObject() const override { return Component::GetObject(); }
};
