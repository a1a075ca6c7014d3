#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "player/interaction/IInteractable.h"
#include <memory>
#include <string>
#include <vector>

class ItemsInventory;
class QuestDisplayer;
class QuestStatus;
class QuestStatusDataBase;

// A giver of request records: at start it takes the first of its requests not yet done as its
// current one (and keeps it until the scene starts again); interacting shows that request once its
// constraints are done, and a hand-in completes it from the given bag.
class QuestSource final : public engine::Component, public IInteractable {
public:
    engine::Event<> InteractionReceived;
    engine::Event<> QuestCompleted;
    bool isInteractionEnabled = true;
    int currentQuestIndex = -1;
    engine::Ref<QuestDisplayer> questDisplayer;
    std::vector<std::string> quests; // request ids, in offering order
    std::shared_ptr<QuestStatusDataBase> database;

    bool IsInteractionEnabled() const { return isInteractionEnabled; }
    const std::vector<std::string>& Quests() const { return quests; }

    void SelectCurrentQuest();
    // None while no request is current.
    QuestStatus* CurrentQuest() const;
    bool CompleteQuest(ItemsInventory& bag);
    void DisplayQuest();

    void Interact(IInteractor&) override { DisplayQuest(); }
    bool IsEnabled() const override { return Enabled(); }
    engine::Object& GetObject() const override { return Component::GetObject(); }

protected:
    void OnStart() override { SelectCurrentQuest(); }
};
