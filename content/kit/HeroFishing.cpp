/*
 * Adds to a controller the states one round of fishing runs through, and to the hero the component
 * that goes with them. Casting and pulling are entered by trigger from any state; the cast runs on
 * into the wait by itself, a trigger turns the wait into the bite, and the pull leads back to
 * "Idle", a state the controller must get elsewhere. The trigger names come from FishingSkill, so
 * both sides use the same strings.
 */
#include "content/kit/HeroFishing.h"
#include "activities/fishing/FishingSkill.h"
#include "content/art/CharacterSheets.h"
#include "content/kit/CharacterViews.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "player/PlayerController.h"

namespace content {

namespace {

using Mode = engine::AnimatorConditionMode;

constexpr float CastSeconds = 0.6f;
constexpr float ThrowAt = 0.35f; // the moment the rod swings forward
constexpr float PullSeconds = 0.8f;

} // namespace

void AddFishingStates(engine::AnimatorController& controller) {
    for (const char* trigger :
         {FishingSkill::FishingTrigger, FishingSkill::FishCatchedTrigger, FishingSkill::HookPulledTrigger})
        controller.AddParameter(trigger, engine::AnimatorParameterType::Trigger);
    engine::AnimatorState& cast = controller.AddState("FishingCast", CastSeconds);
    cast.events.push_back({ThrowAt, "ThrowHook"});
    cast.sprites = CharacterViews(art::HeroName, "Action", {0, 1, 0}, {0.0f, 0.4f, 0.7f});
    engine::AnimatorTransition& in = controller.AddAnyStateTransition("FishingCast");
    in.conditions.push_back({FishingSkill::FishingTrigger, Mode::If, 0.0f});
    // Nothing timed leads out of the wait: it holds until the catch trigger brings the bite or the
    // pull trigger ends it.
    controller.AddState("FishingWait", 1.6f, true).sprites = CharacterViews(art::HeroName, "Idle", {0});
    engine::AnimatorTransition& wait = controller.AddTransition("FishingCast", "FishingWait");
    wait.hasExitTime = true;
    wait.exitTime = 1.0f;
    // The bite tugs at the rod until the hero pulls.
    controller.AddState("FishingBite", 0.4f, true).sprites =
        CharacterViews(art::HeroName, "Action", {1, 0}, {0.0f, 0.5f});
    controller.AddTransition("FishingWait", "FishingBite")
        .conditions.push_back({FishingSkill::FishCatchedTrigger, Mode::If, 0.0f});
    // The finishing event falls at 0.8 - 0.05 = 0.75 s, just ahead of the exit at the clip's end,
    // so the state is not left before the event is due.
    engine::AnimatorState& pull = controller.AddState("FishingPull", PullSeconds);
    // Without this event the hero would stay held by his fishing for good.
    pull.events.push_back({PullSeconds - 0.05f, "FishingFinished"});
    pull.sprites = CharacterViews(art::HeroName, "Action", {1, 0}, {0.0f, 0.6f});
    // Entered from any state, so the hero can pull during the wait as well as during the bite.
    engine::AnimatorTransition& pulled = controller.AddAnyStateTransition("FishingPull");
    pulled.conditions.push_back({FishingSkill::HookPulledTrigger, Mode::If, 0.0f});
    engine::AnimatorTransition& out = controller.AddTransition("FishingPull", "Idle");
    out.hasExitTime = true;
    out.exitTime = 1.0f;
}

void AddHeroFishing(engine::Object& heroObject, PlayerController& hero,
                    const std::shared_ptr<GameData>& gameData) {
    // A hand the hero already has is kept, wherever it sits.
    if (!hero.rightHand) {
        engine::Object& hand = heroObject.CreateChild("RightHand");
        hand.transform.SetLocalPosition({0.25f, 0.45f, 0.0f});
        hero.rightHand = &hand.transform;
    }
    FishingSkill& fishing = heroObject.AddComponent<FishingSkill>();
    fishing.gameData = gameData;
    // Read once here, so the hero's animator must be set before this call.
    fishing.animator = hero.animator;
    fishing.SetEnabled(false);
    hero.fishingSkill = engine::Ref<FishingSkill>(&fishing);
}

} // namespace content
