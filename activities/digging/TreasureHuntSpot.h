#pragma once
#include "activities/digging/Reward.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <memory>
#include <string>
#include <vector>

class ItemData;
namespace engine {
class Collider2D;
class Object;
class SpriteRenderer;
} // namespace engine

// A treasure digging spot: it lends the hero the shovel while he stands on it and pays a prize of its
// roulette, a fixed item the first time, or a companion, when the hole is finished. A spot that gave an
// item stays dug on later visits; one that gave coins or nothing is live again next time.
class TreasureHuntSpot final : public engine::Component {
public:
    static constexpr int CoinsItemId = 68;
    static constexpr float disarmSeconds = 1.5f;

    std::string id;
    std::shared_ptr<ItemData> itemToGiveFirstTime;
    engine::Ref<engine::SpriteRenderer> image;
    engine::Ref<engine::Collider2D> collider;
    std::vector<Reward> rewardsNormal;
    std::vector<Reward> rewardsDogQuest; // not drawn from
    bool unlockCompanion = false;
    int companionID = 0;
    engine::Ref<engine::Object> cutsceneTrackTransform;
    engine::Event<> eventWhenCompanionUnlocked;
    std::string holeTemplate; // shown on a spot dug on an earlier visit
    std::vector<Reward> activePrices;
    bool used = false;
    bool firstTime = false;

    // The first prize whose running sum of probabilities reaches r; 0 when none does.
    static int RouletteGift(const std::vector<Reward>& prices, float r);
    void HoleFinished();

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void OnStart() override;

private:
    void Arm();
    void Disarm();
    void HoleEffect();
    engine::Routine DisableShovel();
    engine::RoutineSlot disarming;
};
