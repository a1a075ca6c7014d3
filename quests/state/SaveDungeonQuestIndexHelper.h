#pragma once
#include "engine/core/Component.h"

// Marks a tower floor as done, freed and collected, from a scene binding.
class SaveDungeonQuestIndexHelper final : public engine::Component {
public:
    int towerQuestUnlock = -1;

    void Unlock();
};
