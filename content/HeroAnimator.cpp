/*
 * Builds the hero's animation state machine in code and stores it as a shared resource. Parameters
 * are declared first, then Idle and Walk, the one-shot actions and the mirror, joined by
 * transitions that name those parameters. Idle is the hub: walking, the one-shots and the mirror
 * all lead back to it.
 */
#include "content/HeroAnimator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Resources.h"

namespace content {

namespace {

using Type = engine::AnimatorParameterType;
using Mode = engine::AnimatorConditionMode;

// Transitions refer to parameters by these exact strings, so a rename here must be repeated in the
// conditions below.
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
    "StartPickaxing",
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
constexpr const char* Bools[] = {"walking",   "facingUp", "IsOnMirror", "chopping",
                                 "pickaxing", "pushing",  "TryToPush"};
constexpr const char* Floats[] = {"walkSpeed", "pushState"};

constexpr float ActionSeconds = 0.4f;
constexpr float ShakeSeconds = 0.8f;
constexpr float WalkCycleSeconds = 0.6f;

// A one-shot state entered by its trigger from anywhere, back to idle at its end.
void AddOneShot(engine::AnimatorController& controller, const char* state, float seconds,
                const char* trigger) {
    controller.AddState(state, seconds);
    engine::AnimatorTransition& in = controller.AddAnyStateTransition(state);
    in.conditions.push_back({trigger, Mode::If, 0.0f});
    // Lets a repeated trigger restart the state while it is still playing.
    in.canTransitionToSelf = true;
    engine::AnimatorTransition& out = controller.AddTransition(state, "Idle");
    // No condition is attached: the way out depends on the exit time alone, the full length of the
    // state, such as 0.4 seconds for Action.
    out.hasExitTime = true;
    out.exitTime = 1.0f;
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

    controller->AddState("Idle", 1.0f, true);
    engine::AnimatorState& walk = controller->AddState("Walk", WalkCycleSeconds, true);
    // The two steps are 0.3 apart, half of the 0.6 cycle, so the footfalls stay even from one loop
    // to the next.
    walk.events.push_back({0.15f, "PlayStepsCement"});
    walk.events.push_back({0.45f, "PlayStepsCement"});
    controller->AddTransition("Idle", "Walk").conditions.push_back({"walking", Mode::If, 0.0f});
    controller->AddTransition("Walk", "Idle").conditions.push_back({"walking", Mode::IfNot, 0.0f});

    // Without the end event the hero would stay "interacting" for good.
    AddOneShot(*controller, "Action", ActionSeconds, "actionTriggered");
    // AddOneShot returns nothing, so the new state is picked up as the last in the list. Do this
    // before another state is added, and finish with the reference by then, as a growing list may
    // move its elements.
    engine::AnimatorState& action = controller->states.back();
    action.events.push_back({0.15f, "StartInteraction"});
    action.events.push_back({0.35f, "FinishInteraction"});
    AddOneShot(*controller, "ShakeTree", ShakeSeconds, "Shake");
    engine::AnimatorState& shake = controller->states.back();
    // Both events must fall inside the state's 0.8 length, or FinishInteraction would not be
    // reached before the return to Idle.
    shake.events.push_back({0.3f, "StartInteraction"});
    shake.events.push_back({0.7f, "FinishInteraction"});
    AddOneShot(*controller, "Roll", 0.5f, "roll");
    AddOneShot(*controller, "Victory", 1.5f, "victoryTriggered");

    // Loops with no exit time set, so it lasts until CloseMirror or another any-state trigger. A
    // roll from here ends in Idle, not back in the mirror.
    controller->AddState("Mirror", 1.0f, true);
    engine::AnimatorTransition& open = controller->AddAnyStateTransition("Mirror");
    open.conditions.push_back({"OpenMirror", Mode::If, 0.0f});
    controller->AddTransition("Mirror", "Idle").conditions.push_back({"CloseMirror", Mode::If, 0.0f});
    controller->defaultState = "Idle";
    return controller;
}

void RegisterHeroAnimator(engine::ResourceStore& store) {
    // An animator already stored under this path is kept, and no second one is built.
    if (!store.Contains(HeroAnimatorPath)) store.Add(HeroAnimatorPath, BuildHeroAnimator());
}

} // namespace content
