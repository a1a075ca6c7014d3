#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include <memory>

class GameData;
class QuestData;
class QuestStatusDataBase;

// Hands one request in from the hero's bag, when the scene asks it to.
class ItemsConsumer final : public engine::Component {
public:
    std::shared_ptr<QuestData> quest;
    std::shared_ptr<GameData> gameData;
    engine::Event<> QuestCompleted;

    void TryToComplete();
    bool IsAvailable(const QuestStatusDataBase& database) const;
};
