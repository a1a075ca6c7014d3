#pragma once
#include "quests/actions/QuestAction.h"
#include <memory>

namespace engine {
class Sprite;
}

// Shows a side-story picture and waits until it is closed.
class QuestActionShowSideStory final : public QuestAction {
public:
    std::shared_ptr<engine::Sprite> sideStorySprite;

    std::string_view TypeName() const override { return "QuestActionShowSideStory"; }
    void VisitFields(QuestFieldVisitor& fields) override;

protected:
    engine::Routine ActionRoutine() override;
};
