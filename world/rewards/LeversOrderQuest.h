#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "world/rewards/RewardSpot.h"
#include <vector>

class PlatypusCutscene;
class Toggle;

// Levers to pull in a set order; a wrong pull resets them all, the right order pays once and starts
// the beach part of the platypus rescue. The pulls so far live only in memory.
class LeversOrderQuest final : public RewardSpot {
public:
    static constexpr const char* HeroKey = "leversorderquest";

    std::vector<int> rightCombination; // lever indexes in the order to pull
    std::vector<engine::Ref<Toggle>> levers;
    std::vector<engine::Ref<engine::Object>> interactionSourceLevers;
    engine::Ref<engine::Object> cameraHighlightFaro;
    engine::Ref<PlatypusCutscene> platypusCutscene;
    engine::Event<> eventWhenCompleted;
    std::vector<int> currentCombination;
    int currentIndex = 0;

    LeversOrderQuest() : RewardSpot(HeroKey) {}

    void AddToCombination(int leverIndex);
    void ResetAllLevers();
    void CompleteQuest();

protected:
    void OnStart() override;
    void RestorePaid(bool itemCollected) override;

private:
    engine::Routine GiveReward();
    void EndEarly(bool wasPaying) override;
};
