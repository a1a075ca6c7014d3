#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/core/KeyHold.h"
#include "player/tools/PlayerSkill.h"
#include <memory>

namespace engine {
class Animator;
}
class FishingRod;
class GameData;
class InputController;

// The hero's fishing: a fishing area hands it a rod rig; using the rod casts, the interact input
// hauls the hook in, and the end of the pull puts the catch in the bag.
class FishingSkill final : public PlayerSkill {
public:
    static constexpr const char* FishingTrigger = "fishingTriggered";
    static constexpr const char* FishCatchedTrigger = "fishCatched";
    static constexpr const char* HookPulledTrigger = "hookPulled";
    static constexpr const char* HeroKey = "fishingskill";

    int fishingTriggerHash = 0;
    int fishCatchedHash = 0;
    int hookPulledHash = 0;
    std::shared_ptr<GameData> gameData;
    engine::Ref<engine::Animator> animator;
    engine::Ref<FishingRod> fishingRod;
    engine::Ref<InputController> inputController;
    bool isFishing = false;

    void EnableSkill(FishingRod* rod);
    void DisableSkill();
    // A second use while fishing only turns the hero right again.
    void StartFishing();
    // Animation events of the hero's fishing clips.
    void ThrowHook();
    void FishingFinished();
    void RemovedCatchedObject();
    // The interact input once the hook is in the water; the area also ends a cast with it.
    void StartPulling();

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void OnHookReady();
    void OnFishCatched();
    void OnHookPulled();
    void OnInputControllerAssigned();
    void SetTrigger(int hash);

    KeyHold hold{HeroKey};
    engine::Subscription inputListener;
    engine::Subscription pullInput;
    engine::Subscription hookReady;
    engine::Subscription fishCatched;
    engine::Subscription hookPulled;
};
