#pragma once
#include "engine/core/Event.h"
#include "world/rewards/RewardSpot.h"
#include <memory>

namespace engine {
class Sprite;
}

// A plant that pays once when the hero waters it: the area lends him the watering can and shows
// it in his bubble; watering there (outside a garden plot) pays.
class WateringPlantReward final : public RewardSpot {
public:
    static constexpr const char* HeroKey = "wateringplant";

    std::shared_ptr<engine::Sprite> wateringCanSprite;

    WateringPlantReward() : RewardSpot(HeroKey) {}

    void OnPlayerEnter();
    void OnPlayerExit();
    void WateredPlant();

protected:
    bool HasRewardItem() const override { return false; }

private:
    engine::Routine GiveReward();
    void EndEarly(bool wasPaying) override;

    engine::Subscription watered;
    bool canLent = false;
};
