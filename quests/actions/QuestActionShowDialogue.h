#pragma once
#include "npc/villagers/EmotionGraphics.h"
#include "quests/actions/QuestAction.h"
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

// One line in the hub's dialogue box, with the villager's picture bubble, until the player goes on.
class QuestActionShowDialogue final : public QuestAction {
public:
    std::shared_ptr<engine::Sprite> bubbleSprite;
    std::shared_ptr<engine::Sprite> headSprite;
    std::string displayName; // the speaker's key
    std::string dialogueKey; // the line's localisation key
    EmotionGraphics::EmotionType dialogEmotion = EmotionGraphics::EmotionType::None;

    std::string_view TypeName() const override { return "QuestActionShowDialogue"; }
    void VisitFields(QuestFieldVisitor& fields) override;

protected:
    engine::Routine ActionRoutine() override;
};
