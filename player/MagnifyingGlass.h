#pragma once
#include "player/PlayerSkill.h"

// The magnifying glass: reveals what is hidden under the lens.
class MagnifyingGlass final : public PlayerSkill {
public:
    bool glassShown = false;

    void CloseGlass() {
        glassShown = false;
        Request("CloseGlass");
    }
};
