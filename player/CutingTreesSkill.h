#pragma once
#include "player/PlayerSkill.h"

class ItemData;

// The axe: the hero chops the tree in front of him with the used axe item.
class CutingTreesSkill final : public PlayerSkill {
public:
    bool axeShown = false; // the axe sits hidden in the right hand once set

    void SetAxe() { axeShown = true; }
    void StartChopping(const ItemData&) { Request("StartChopping"); }
};
