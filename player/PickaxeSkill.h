#pragma once
#include "player/PlayerSkill.h"

class ItemData;

// The pickaxe: the hero breaks the rock in front of him with the used pickaxe item.
class PickaxeSkill final : public PlayerSkill {
public:
    int pickaxeLevel = 0; // 1 normal, 2 strong

    void SetPickaxe(int level) { pickaxeLevel = level; }
    void StartPicking(const ItemData&) { Request("StartPicking"); }
};
