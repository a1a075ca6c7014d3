#pragma once
#include "player/PlayerSkill.h"

// The instruments: the hero plays the instrument of a song; nothing is shown until one is played.
class InstrumentSkill final : public PlayerSkill {
public:
    void DisableSkill() {
        skillEnabled = false;
        Request("DisableSkill");
    }
};
