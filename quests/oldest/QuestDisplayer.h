#pragma once
#include "engine/core/Component.h"

class QuestStatus;

// Shows a request to the hero; the quest source hands it the request it offers now.
class QuestDisplayer : public engine::Component {
public:
    virtual void DisplayQuest(QuestStatus& status) = 0;
};
