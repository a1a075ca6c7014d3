#pragma once
#include "npc/villagers/EmotionGraphics.h"
#include "quests/actions/QuestAction.h"

// The villager's quick bubble with an emotion's picture, for a moment.
class QuestActionShowEmotion final : public QuestAction {
public:
    static constexpr float WaitAfterFinishedAction = 1.5f;
    EmotionGraphics::EmotionType emotion = EmotionGraphics::EmotionType::None;

    std::string_view TypeName() const override { return "QuestActionShowEmotion"; }
    void VisitFields(QuestFieldVisitor& fields) override;

protected:
    engine::Routine ActionRoutine() override;
};
