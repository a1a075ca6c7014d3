#pragma once
#include "quests/oldest/QuestDisplayer.h"

// The bubble way of showing a request: it shows nothing.
class QuestDisplayerBubble final : public QuestDisplayer {
public:
    void DisplayQuest(QuestStatus&) override {}
};
