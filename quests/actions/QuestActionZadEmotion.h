/*
 * Declares a quest action without authored fields of its own, so it keeps the inherited
 * VisitFields.
 */
#pragma once
#include "quests/actions/QuestAction.h"

// The hero celebrates, then faces down.
class QuestActionZadEmotion final : public QuestAction {
public:
    static constexpr float WaitAfterFinishedAction = 2.5f;

    std::string_view TypeName() const override { return "QuestActionZadEmotion"; }

protected:
    engine::Routine ActionRoutine() override;
};
