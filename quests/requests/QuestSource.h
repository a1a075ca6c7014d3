#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "player/interaction/IInteractable.h"

// An older quest giver: interacting with it raises its quest event.
class QuestSource final : public engine::Component, public IInteractable {
public:
    engine::Event<> QuestInteracted; // wired in the scene

    void Interact(IInteractor&) override { QuestInteracted.Invoke(); }
    bool IsEnabled() const override { return Enabled(); }
    engine::Object& GetObject() const override { return Component::GetObject(); }
};
