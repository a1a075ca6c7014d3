#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "player/tools/GatheringToolSkill.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
}
class ItemData;
class VisualToolsBehavior;

// The pickaxe: while the hero stands in a rock zone it sits hidden in his right hand; the use-item
// input holds him and loops the pick animation, whose swing frames hit the rock and bag a stone
// drawn from the rock's reward list.
class PickaxeSkill final : public GatheringToolSkill {
public:
    // One reward of a rock; the probabilities of a list are meant to add up to 1.
    struct RewardStones {
        std::shared_ptr<ItemData> price;
        float probability = 0.0f;
    };

    static constexpr const char* HeroKey = "pickaxeskill";
    static constexpr const char* PickSound = "LV_02_ZAD_PICKAXE_HIT_01";
    static constexpr engine::Vector3 HandPosition{0.268f, 0.169f, 0.0f};
    static constexpr engine::Vector3 HandRotation{0.0f, -180.0f, 90.0f};

    std::string pickaxeTemplate;
    std::string pickaxeStrongTemplate;
    engine::Ref<engine::Object> pickaxeObject;
    std::vector<RewardStones> rewardsNormal;
    std::vector<RewardStones> rewardsSpecial;
    engine::Ref<VisualToolsBehavior> tmpPickaxe;
    bool isPicking = false;
    int pickaxeLevel = 0; // the type last spawned: 1 normal, 2 strong; 0 before a rock zone armed it

    engine::Object* CurrentPickaxe() const { return pickaxeObject.Get(); }

    void StartPicking(const ItemData& item);
    void StopPicking();
    // Spawns the pickaxe of `type` (1 normal, 2 strong) hidden in the right hand.
    void SetPickaxe(int type);
    void EnableSkill() { SetPickaxe(1); }
    void EnableSkillStrong() { SetPickaxe(2); }
    void DeletePickaxe();
    // Animation events of the pick clip.
    void RegisterUsePickaxe();
    void MakePickSound();
    // The reward index drawn for the rock being worked; 0 without one.
    int RouletteGift();
    // The first index whose running sum of probabilities reaches r; 0 when none does.
    static int PickReward(const std::vector<RewardStones>& rewards, float r);

    PickaxeSkill() : GatheringToolSkill(HeroKey, "StartPickaxing", "pickaxing") {}

protected:
    void OnCreate() override;
    bool& WorkFlag() override { return isPicking; }
    // Kept in the hand, hidden, for the next rock.
    void PutToolAway() override;

private:
    const std::vector<RewardStones>& RewardsOf(const GatheringZoneController& zone) const;
};
