#pragma once
#include "player/tools/PlayerSkill.h"
#include <memory>

class FishingRod;

// The hero's fishing, as far as the hero's switches and tool dispatch reach it: the rod he holds,
// shown while the skill is on. Casting and reeling arrive with the fishing areas.
class FishingSkill final : public PlayerSkill {
public:
    std::shared_ptr<FishingRod> currentRod;
    bool isFishing = false;

    void EnableSkill(std::shared_ptr<FishingRod> rod);
    void DisableSkill();
    // Ignored while already fishing; without the fishing areas nothing is cast yet.
    void StartFishing();
};
