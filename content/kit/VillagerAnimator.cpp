#include "content/kit/VillagerAnimator.h"
#include "content/art/CharacterSheets.h"
#include "content/kit/CharacterViews.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Resources.h"
#include "player/movement/FacingParameter.h"

namespace content {

namespace {

using Type = engine::AnimatorParameterType;
using Mode = engine::AnimatorConditionMode;

constexpr float IdleCycleSeconds = 1.6f;
constexpr float WalkCycleSeconds = 0.6f;
constexpr float TalkCycleSeconds = 0.8f;
constexpr float EmotionSeconds = 1.2f;

// Entered by its trigger from any state, back to idle when it has played.
void AddEmotion(engine::AnimatorController& controller, const std::string& who, const char* trigger,
                const char* clip) {
    engine::AnimatorState& state = controller.AddState(trigger, EmotionSeconds);
    state.sprites = CharacterViews(who, clip, {0, 1, 0, 1});
    engine::AnimatorTransition& in = controller.AddAnyStateTransition(trigger);
    in.conditions.push_back({trigger, Mode::If, 0.0f});
    in.canTransitionToSelf = true;
    engine::AnimatorTransition& out = controller.AddTransition(trigger, "Idle");
    out.hasExitTime = true;
    out.exitTime = 1.0f;
}

} // namespace

std::shared_ptr<engine::AnimatorController> BuildVillagerAnimator(const std::string& who) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = who;
    for (const char* name : {"IsFacingUp", "IsWalking", "OnSpecialActivity"})
        controller->AddParameter(name, Type::Bool);
    controller->AddParameter("ActivityIndex", Type::Int);
    for (const char* name : {"Happy", "Sad", "Angry", "Scared", "Thanks"})
        controller->AddParameter(name, Type::Trigger);
    controller->AddParameter(FacingParameter::Parameter, Type::Int);

    controller->AddState("Idle", IdleCycleSeconds, true).sprites =
        CharacterViews(who, "Idle", FrameOrder(art::IdleFrames));
    controller->AddState("Walk", WalkCycleSeconds, true).sprites =
        CharacterViews(who, "Walk", FrameOrder(art::WalkFrames));
    // Every pose of the day is drawn with the talking hands until the activities have pictures.
    controller->AddState("Activity", TalkCycleSeconds, true).sprites = CharacterViews(who, "Talk", {0, 1});

    controller->AddTransition("Idle", "Walk").conditions.push_back({"IsWalking", Mode::If, 0.0f});
    controller->AddTransition("Walk", "Idle").conditions.push_back({"IsWalking", Mode::IfNot, 0.0f});
    controller->AddTransition("Idle", "Activity").conditions.push_back({"OnSpecialActivity", Mode::If, 0.0f});
    controller->AddTransition("Activity", "Idle")
        .conditions.push_back({"OnSpecialActivity", Mode::IfNot, 0.0f});
    controller->AddTransition("Activity", "Walk").conditions.push_back({"IsWalking", Mode::If, 0.0f});

    AddEmotion(*controller, who, "Happy", "Cheer");
    AddEmotion(*controller, who, "Thanks", "Cheer");
    AddEmotion(*controller, who, "Sad", "Droop");
    AddEmotion(*controller, who, "Scared", "Droop");
    AddEmotion(*controller, who, "Angry", "Droop");
    controller->defaultState = "Idle";
    return controller;
}

std::shared_ptr<engine::AnimatorController> SharedVillagerAnimator(const std::string& who) {
    engine::ResourceStore& store = engine::Resources::Store();
    const std::string path = "Animation/Villager." + who;
    if (std::shared_ptr<engine::AnimatorController> known = store.Load<engine::AnimatorController>(path))
        return known;
    std::shared_ptr<engine::AnimatorController> made = BuildVillagerAnimator(who);
    store.Add(path, made);
    return made;
}

} // namespace content
