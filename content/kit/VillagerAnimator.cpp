/*
 * Builds the animation state machines for two kinds of villager and puts together the drawn,
 * walking body of the older kind. Both machines rest in Idle: bools hold a villager in a looping
 * state, while triggers play a gesture once from any state and fall back to Idle. The Shared
 * functions keep one controller per look in the resource store, and AddOlderVillagerWalker takes
 * its controller from there. The two kinds use different parameter names, so a controller of one
 * kind does not answer to code that drives the other.
 */
#include "content/kit/VillagerAnimator.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/kit/CharacterViews.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "npc/older/NPCController.h"
#include "player/movement/FacingParameter.h"
#include "player/movement/Movement.h"
#include "world/scenery/DepthSort.h"

namespace content {

namespace {

using Type = engine::AnimatorParameterType;
using Mode = engine::AnimatorConditionMode;

// These lengths serve only BuildVillagerAnimator and its emotions. The older villagers' states
// carry their own numbers, so a change here leaves them as they are.
constexpr float IdleCycleSeconds = 1.6f;
constexpr float WalkCycleSeconds = 0.6f;
constexpr float TalkCycleSeconds = 0.8f;
constexpr float EmotionSeconds = 1.2f;

// Entered by its trigger from any state, back to idle when it has played.
void AddEmotion(engine::AnimatorController& controller, const std::string& who, const char* trigger,
                const char* clip) {
    // The trigger's name is also the state's name, so the controller must have a trigger parameter
    // spelled exactly like it.
    engine::AnimatorState& state = controller.AddState(trigger, EmotionSeconds);
    state.sprites = CharacterViews(who, clip, {0, 1, 0, 1});
    engine::AnimatorTransition& in = controller.AddAnyStateTransition(trigger);
    in.conditions.push_back({trigger, Mode::If, 0.0f});
    // Lets the same trigger restart the gesture while it is still playing.
    in.canTransitionToSelf = true;
    engine::AnimatorTransition& out = controller.AddTransition(trigger, "Idle");
    // No condition guards the way out, only time: an exit time of 1.0 is the state's whole length,
    // here 1.2 seconds.
    out.hasExitTime = true;
    out.exitTime = 1.0f;
}

// What an older villager does with its hands: the six poses its day asks for.
constexpr const char* Poses[] = {"Activity1", "Activity2", "Activity3",
                                 "Activity4", "Activity5", "specialActivity"};

// A state held while any of its bools is on, back to idle when all are off.
void AddHeld(engine::AnimatorController& controller, const std::string& state,
             std::initializer_list<const char*> parameters) {
    // One transition per bool, so any single one of them is enough to enter the state.
    for (const char* parameter : parameters)
        controller.AddTransition("Idle", state).conditions.push_back({parameter, Mode::If, 0.0f});
    // A single transition carrying all the conditions, which must hold together. For Glad, held by
    // "happy" and "determined", dropping "happy" while "determined" is still on keeps the state;
    // it ends when both are off.
    engine::AnimatorTransition& rest = controller.AddTransition(state, "Idle");
    for (const char* parameter : parameters)
        rest.conditions.push_back({parameter, Mode::IfNot, 0.0f});
    // Walking cuts the pose short even while one of its bools is still on, so the villager does
    // not slide along in a standing pose.
    controller.AddTransition(state, "Walk").conditions.push_back({NPCController::Walking, Mode::If, 0.0f});
}

} // namespace

// Makes a new controller on each call; SharedVillagerAnimator is the way to get the one kept for a
// look.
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
    // An activity gives way to walking without waiting for its bool to clear. If
    // "OnSpecialActivity" is still on when the walk ends, the villager passes from Walk to Idle
    // and from there back into Activity.
    controller->AddTransition("Activity", "Walk").conditions.push_back({"IsWalking", Mode::If, 0.0f});

    // Five emotions share two clips, yet each has a state of its own, so one emotion can interrupt
    // another.
    AddEmotion(*controller, who, "Happy", "Cheer");
    AddEmotion(*controller, who, "Thanks", "Cheer");
    AddEmotion(*controller, who, "Sad", "Droop");
    AddEmotion(*controller, who, "Scared", "Droop");
    AddEmotion(*controller, who, "Angry", "Droop");
    controller->defaultState = "Idle";
    return controller;
}

// The first call for a look builds and stores its controller, and later calls find it by path:
// "Biscuit" is kept under "Animation/Villager.Biscuit". Whatever is changed on the returned
// controller is meant for every villager of that look.
std::shared_ptr<engine::AnimatorController> SharedVillagerAnimator(const std::string& who) {
    engine::ResourceStore& store = engine::Resources::Store();
    const std::string path = "Animation/Villager." + who;
    if (std::shared_ptr<engine::AnimatorController> known = store.Load<engine::AnimatorController>(path))
        return known;
    std::shared_ptr<engine::AnimatorController> made = BuildVillagerAnimator(who);
    store.Add(path, made);
    return made;
}

std::shared_ptr<engine::AnimatorController> BuildOlderVillagerAnimator(const std::string& who) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = who;
    for (const char* name :
         {"talking", "walking", "scare", "happy", "thinking", "sad", "worried", "determined"})
        controller->AddParameter(name, Type::Bool);
    for (const char* name : Poses)
        controller->AddParameter(name, Type::Bool);
    controller->AddParameter(NPCController::Thanks, Type::Trigger);
    // What its mover sets as it walks.
    controller->AddParameter(Movement::FacingUp, Type::Bool);
    controller->AddParameter(Movement::FaceUp, Type::Trigger);
    controller->AddParameter(Movement::FaceDown, Type::Trigger);
    controller->AddParameter("walkSpeed", Type::Float);
    controller->AddParameter(FacingParameter::Parameter, Type::Int);

    controller->AddState("Idle", 1.6f, true).sprites =
        CharacterViews(who, "Idle", FrameOrder(art::IdleFrames));
    controller->AddState("Walk", 0.6f, true).sprites =
        CharacterViews(who, "Walk", FrameOrder(art::WalkFrames));
    controller->AddState("Talk", 0.8f, true).sprites = CharacterViews(who, "Talk", {0, 1});
    controller->AddState("Activity", 0.9f, true).sprites = CharacterViews(who, "Talk", {0, 1, 1, 0});
    controller->AddState("Glad", 0.8f, true).sprites = CharacterViews(who, "Cheer", {0, 1});
    controller->AddState("Low", 1.2f, true).sprites = CharacterViews(who, "Droop", {0, 1});
    // Unlike the states above, this one is not marked as looping: it plays through once and leaves
    // by its exit time.
    controller->AddState("Thanks", 1.2f).sprites = CharacterViews(who, "Cheer", {0, 1, 0, 1});

    controller->AddTransition("Idle", "Walk").conditions.push_back({"walking", Mode::If, 0.0f});
    controller->AddTransition("Walk", "Idle").conditions.push_back({"walking", Mode::IfNot, 0.0f});
    AddHeld(*controller, "Talk", {"talking"});
    // The poses are listed by hand, so one added to the Poses table becomes a parameter by itself
    // but enters this state only once it is listed here too.
    AddHeld(*controller, "Activity", {Poses[0], Poses[1], Poses[2], Poses[3], Poses[4], Poses[5]});
    AddHeld(*controller, "Glad", {"happy", "determined"});
    AddHeld(*controller, "Low", {"scare", "sad", "worried", "thinking"});
    // Thanks interrupts any state and always ends in Idle. A villager thanked while "talking" is
    // on goes from Talk to Thanks to Idle, then back to Talk, because the bool was never cleared.
    engine::AnimatorTransition& thanks = controller->AddAnyStateTransition("Thanks");
    thanks.conditions.push_back({NPCController::Thanks, Mode::If, 0.0f});
    thanks.canTransitionToSelf = true;
    engine::AnimatorTransition& done = controller->AddTransition("Thanks", "Idle");
    done.hasExitTime = true;
    done.exitTime = 1.0f;
    controller->defaultState = "Idle";
    return controller;
}

std::shared_ptr<engine::AnimatorController> SharedOlderVillagerAnimator(const std::string& who) {
    engine::ResourceStore& store = engine::Resources::Store();
    // The prefix differs from the other kind's, so one look can have a controller of each kind
    // without either replacing the other.
    const std::string path = "Animation/Older." + who;
    if (std::shared_ptr<engine::AnimatorController> known = store.Load<engine::AnimatorController>(path))
        return known;
    std::shared_ptr<engine::AnimatorController> made = BuildOlderVillagerAnimator(who);
    store.Add(path, made);
    return made;
}

// Draws on a child object and moves the root: the animator, sprite and sorting sit on "Graphics",
// while the mover and the facing sit on the root beside the body the caller made. The returned
// references point into the root's own components, so they are good only as long as the root
// lives.
OlderVillagerWalker AddOlderVillagerWalker(engine::Object& root, engine::Rigidbody2D& body,
                                           const std::string& who) {
    // The cast keeps the division in floating point, so a height of less than one unit is not cut
    // to zero.
    const float feet = static_cast<float>(art::BodyCentreAboveFeet) / art::PixelsPerUnit;
    engine::Object& graphics = root.CreateChild("Graphics");
    engine::Animator& animator = graphics.AddComponent<engine::Animator>();
    animator.controller = SharedOlderVillagerAnimator(who);
    engine::SpriteRenderer& look = graphics.AddComponent<engine::SpriteRenderer>();
    // A standing frame facing down, so there is a picture before the animator first sets one.
    look.sprite = art::Art(art::FrameName(who, "Idle", art::Facing::Down, 0));
    animator.spriteRenderer = engine::Ref<engine::SpriteRenderer>(&look);
    graphics.AddComponent<engine::SortingGroup>();
    // Sorting goes by the feet rather than the body's centre, so a villager standing lower on the
    // screen can be drawn in front.
    graphics.AddComponent<DepthSort>().footOffset = feet;
    Movement& mover = root.AddComponent<Movement>();
    mover.rigidbody2D = engine::Ref<engine::Rigidbody2D>(&body);
    mover.visualContainer = engine::Ref<engine::Object>(&graphics);
    mover.animator = engine::Ref<engine::Animator>(&animator);
    FacingParameter& facing = root.AddComponent<FacingParameter>();
    facing.movement = engine::Ref<Movement>(&mover);
    facing.animator = engine::Ref<engine::Animator>(&animator);
    return {graphics, animator, mover};
}

} // namespace content
