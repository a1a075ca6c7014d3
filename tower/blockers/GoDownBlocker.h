#pragma once
#include "engine/core/Component.h"

// A blocker room's way down: the hub comes back as this floor.
class GoDownBlocker final : public engine::Component {
public:
    int towerFloorSaveIndex = 0;

    void GoDownToBlocker();
};
