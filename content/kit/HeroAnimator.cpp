/*
 * Builds the hero's state machine and keeps one shared copy in the resource store. The hero's code
 * sets parameters, transitions react to them by name, and events placed on the clips call back
 * into his components at set moments. Nearly everything hangs on "Idle": one-shots and swings may
 * start from any state and return there when they end. The names are plain strings, so a
 * parameter, state or event renamed here must be renamed wherever it is used.
 */
#include "content/kit/HeroAnimator.h"
#include "content/art/CharacterSheets.h"
#include "content/kit/CharacterViews.h"
#include "content/kit/HeroFishing.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Resources.h"
#include "player/movement/FacingParameter.h"
#include <string>
#include <vector>

namespace content {

namespace {

using Type = engine::AnimatorParameterType;
using Mode = engine::AnimatorConditionMode;

// Registered as a whole, including triggers that no transition in BuildHeroAnimator listens to,
// such as "faceBack" or "damage".
constexpr const char* Triggers[] = {
    "faceBack",
    "faceFront",
    "roll",
    "actionTriggered",
    "Shake",
    "victoryTriggered",
    "OpenMirror",
    "CloseMirror",
    "ThrowItemsBag",
    "damage",
    "surpriseTriggered",
    "standTriggered",
    "sitTriggered",
    "startSad",
    "stopSad",
    "itemPickedStart",
    "itemPickedEnd",
    "chopingTriggered",
    "chopping",
    "StartPickaxing",
    "pickaxing",
    "ShovelTrigger",
    "ShovelAction",
    "ShovelEndTrigger",
    "ShovelFill",
    "PlantingSeeds",
    "WaterPlants",
    "PlayUkulele",
    "PlayBongos",
    "PlayMelodica",
    "PlayFlute",
    "PlaySax",
    "StopPlayingInstrument",
};
constexpr const char* Bools[] = {"walking", "facingUp", "IsOnMirror", "pushing", "TryToPush"};
constexpr const char* Floats[] = {"walkSpeed", "pushState"};

constexpr float IdleCycleSeconds = 1.6f;
constexpr float ActionSeconds = 0.4f;
constexpr float ShakeSeconds = 0.8f;
constexpr float WalkCycleSeconds = 0.6f;
constexpr float SwingSeconds = 0.45f;
// In seconds from the start of the swing, unlike the frame times given to Views, which are
// fractions of the clip.
constexpr float SwingHit = 0.3f; // the strike frame, when the blow lands
constexpr float DigSeconds = 0.6f;
constexpr float WaterSeconds = 0.8f;

// Gives the hero's sprite tracks for one clip. `order` lists the frames to show and may repeat
// them; `times`, when given, has one starting point for each entry.
std::vector<engine::SpriteTrack> Views(const char* clip, const std::vector<int>& order,
                                       const std::vector<float>& times = {}) {
    return CharacterViews(art::HeroName, clip, order, times);
}

std::vector<int> Count(int frames) {
    return FrameOrder(frames);
}

// A one-shot state entered by its trigger from anywhere, back to idle at its end.
engine::AnimatorState& AddOneShot(engine::AnimatorController& controller, const char* state, float seconds,
                                  const char* trigger) {
    controller.AddState(state, seconds);
    engine::AnimatorTransition& in = controller.AddAnyStateTransition(state);
    in.conditions.push_back({trigger, Mode::If, 0.0f});
    // Lets the trigger restart the clip while it is still playing.
    in.canTransitionToSelf = true;
    engine::AnimatorTransition& out = controller.AddTransition(state, "Idle");
    // The way out has no condition, only the exit time: the clip plays to its end and then falls
    // back to "Idle".
    out.hasExitTime = true;
    out.exitTime = 1.0f;
    // The state added above is still the last one, since transitions add no state. Callers use it
    // to fill in sprites and events.
    return controller.states.back();
}

// A tool swing: started by its first trigger, swung again at each end while the work loop has set
// the repeat trigger meanwhile, and back to idle when it has not.
void AddSwing(engine::AnimatorController& controller, const char* state, const char* clip, const char* start,
              const char* repeat, const char* hit, const char* sound) {
    engine::AnimatorState& swing = controller.AddState(state, SwingSeconds);
    // The hit and its sound share one moment, so the blow is heard as it counts.
    swing.events.push_back({SwingHit, hit});
    swing.events.push_back({SwingHit, sound});
    // The last frame begins at 0.62 of 0.45 seconds, about 0.28, so the strike is already on
    // screen when the events fire at 0.3.
    swing.sprites = Views(clip, {0, 1, 2}, {0.0f, 0.4f, 0.62f});
    engine::AnimatorTransition& in = controller.AddAnyStateTransition(state);
    in.conditions.push_back({start, Mode::If, 0.0f});
    in.canTransitionToSelf = true;
    // The repeat is added ahead of the unconditional way back to "Idle", which keeps it first in
    // line when both are ready at the end of the swing.
    engine::AnimatorTransition& again = controller.AddTransition(state, state);
    again.conditions.push_back({repeat, Mode::If, 0.0f});
    again.hasExitTime = true;
    engine::AnimatorTransition& out = controller.AddTransition(state, "Idle");
    out.hasExitTime = true;
}

} // namespace

std::shared_ptr<engine::AnimatorController> BuildHeroAnimator() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Zad";
    for (const char* name : Triggers)
        controller->AddParameter(name, Type::Trigger);
    for (const char* name : Bools)
        controller->AddParameter(name, Type::Bool);
    for (const char* name : Floats)
        controller->AddParameter(name, Type::Float);
    controller->AddParameter(FacingParameter::Parameter, Type::Int);

    controller->AddState("Idle", IdleCycleSeconds, true).sprites = Views("Idle", Count(art::IdleFrames));
    engine::AnimatorState& walk = controller->AddState("Walk", WalkCycleSeconds, true);
    // The steps fall at a quarter and three quarters of the 0.6 second cycle, so they stay evenly
    // spaced when the walk loops.
    walk.events.push_back({0.15f, "PlayStepsCement"});
    walk.events.push_back({0.45f, "PlayStepsCement"});
    walk.sprites = Views("Walk", Count(art::WalkFrames));
    controller->AddTransition("Idle", "Walk").conditions.push_back({"walking", Mode::If, 0.0f});
    controller->AddTransition("Walk", "Idle").conditions.push_back({"walking", Mode::IfNot, 0.0f});

    // Without the end event the hero would stay "interacting" for good.
    engine::AnimatorState& action = AddOneShot(*controller, "Action", ActionSeconds, "actionTriggered");
    action.events.push_back({0.15f, "StartInteraction"});
    // Must lie before the clip's end at 0.4 seconds, because the state leaves for "Idle" there.
    action.events.push_back({0.35f, "FinishInteraction"});
    action.sprites = Views("Action", {0, 1, 0}, {0.0f, 0.3f, 0.85f});
    engine::AnimatorState& shake = AddOneShot(*controller, "ShakeTree", ShakeSeconds, "Shake");
    shake.events.push_back({0.3f, "StartInteraction"});
    shake.events.push_back({0.7f, "FinishInteraction"});
    shake.sprites = Views("Action", {0, 1, 0, 1, 0});
    AddOneShot(*controller, "Roll", 0.5f, "roll").sprites = Views("Roll", Count(4));
    AddOneShot(*controller, "Victory", 1.5f, "victoryTriggered").sprites = Views("Victory", {0, 1, 0, 1});

    AddSwing(*controller, "Chop", "Chop", "chopingTriggered", "chopping", "RegisterUseAxe", "HitSound");
    AddSwing(*controller, "Pickaxe", "Pickaxe", "StartPickaxing", "pickaxing", "RegisterUsePickaxe",
             "MakePickSound");
    // The shovel digs once per trigger; its end trigger puts it away at once.
    engine::AnimatorState& dig = AddOneShot(*controller, "Shovel", DigSeconds, "ShovelTrigger");
    dig.events.push_back({0.35f, "MakeShovelSound"});
    dig.sprites = Views("Shovel", {0, 1, 2}, {0.0f, 0.35f, 0.65f});
    // Together with "ShovelTrigger" these make three triggers that start the same dig, each able
    // to restart it.
    for (const char* again : {"ShovelAction", "ShovelFill"}) {
        engine::AnimatorTransition& in = controller->AddAnyStateTransition("Shovel");
        in.conditions.push_back({again, Mode::If, 0.0f});
        in.canTransitionToSelf = true;
    }
    // No exit time is set, so a dig can be cut short.
    controller->AddAnyStateTransition("Idle").conditions.push_back({"ShovelEndTrigger", Mode::If, 0.0f});
    AddOneShot(*controller, "Water", WaterSeconds, "WaterPlants").sprites =
        Views("Water", {0, 1}, {0.0f, 0.3f});
    AddOneShot(*controller, "Plant", 1.0f, "PlantingSeeds").sprites = Views("Action", {0, 1, 0, 1});

    // Holds the first idle frame for as long as the mirror is open. It has no exit time, so
    // "CloseMirror" is its own way out.
    engine::AnimatorState& mirror = controller->AddState("Mirror", 1.0f, true);
    mirror.sprites = Views("Idle", {0});
    engine::AnimatorTransition& open = controller->AddAnyStateTransition("Mirror");
    open.conditions.push_back({"OpenMirror", Mode::If, 0.0f});
    controller->AddTransition("Mirror", "Idle").conditions.push_back({"CloseMirror", Mode::If, 0.0f});
    AddFishingStates(*controller);
    controller->defaultState = "Idle";
    return controller;
}

void RegisterHeroAnimator(engine::ResourceStore& store) {
    // Building is skipped when the path is taken, so calling this again keeps the controller
    // already in use.
    if (!store.Contains(HeroAnimatorPath)) store.Add(HeroAnimatorPath, BuildHeroAnimator());
}

} // namespace content
