/*
 * Builds the two places where the water comes back: the mountain waterfall and the inflow of the
 * lake. Each has a dry piece and a running one at the same position, with the running one off, and
 * hands both to a controller as lists to enable and disable. At the mountain, one area around the
 * hero's approach feeds two components, and the same spot also carries the guide's event and the
 * camera's trip to the falls. The animation states are made once and shared through the resource
 * store.
 */
#include "content/scenes/overworld/LakesUnlock.h"
#include "content/art/ArtLibrary.h"
#include "content/art/GuideArt.h"
#include "content/kit/SharedPieces.h"
#include "content/kit/WorldPieces.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "quests/guide/CoronyaEventTrigger.h"
#include "quests/guide/EventMountTrigger.h"
#include "quests/lakes/ActivateCascade.h"
#include "quests/lakes/CheckIfLakesActivated.h"
#include "quests/lakes/FocusBrokenBridgeEvent.h"
#include "quests/lakes/WaterfallController.h"
#include <memory>
#include <string>
#include <vector>

namespace content {

namespace {

using Mode = engine::AnimatorConditionMode;

// The stage carries its own dot, as in ".Whole", since it is joined straight onto the art's name.
std::shared_ptr<engine::Sprite> RocksArt(const char* stage) {
    return art::Art(std::string(art::WaterfallRocksArt) + stage);
}

// Whole; shaking between whole and cracked once "Break" fires; broken for good with "AlreadyExploded".
std::shared_ptr<engine::AnimatorController> RocksStates() {
    engine::ResourceStore& store = engine::Resources::Store();
    constexpr const char* path = "Animation/WaterfallRocks";
    // A second call returns the stored controller, so the states and transitions are not added
    // twice.
    if (std::shared_ptr<engine::AnimatorController> made = store.Load<engine::AnimatorController>(path))
        return made;
    auto states = std::make_shared<engine::AnimatorController>();
    states->name = "WaterfallRocks";
    // Breaking is a single moment, so it is a trigger; having exploded is a lasting fact, so it is
    // a bool that holds its value.
    states->AddParameter("Break", engine::AnimatorParameterType::Trigger);
    states->AddParameter("AlreadyExploded", engine::AnimatorParameterType::Bool);
    states->AddState("Whole", 1.0f, true).sprites = {engine::SpriteTrack::Evenly({RocksArt(".Whole")})};
    states->AddState("Shaking", 0.2f, true).sprites = {
        engine::SpriteTrack::Evenly({RocksArt(".Whole"), RocksArt(".Cracked")})};
    states->AddState("Broken", 1.0f, true).sprites = {engine::SpriteTrack::Evenly({RocksArt(".Broken")})};
    // Shaking can be entered from Whole alone, so "Break" does nothing to rocks that are already
    // broken.
    states->AddTransition("Whole", "Shaking").conditions.push_back({"Break", Mode::If, 0.0f});
    // Reachable from any state: from Shaking when the rocks give way, or straight from Whole when
    // they were broken earlier. No transition leads back to Whole.
    states->AddAnyStateTransition("Broken").conditions.push_back({"AlreadyExploded", Mode::If, 0.0f});
    states->defaultState = "Whole";
    store.Add(path, states);
    return states;
}

// Both the waterfall and the inflow use this one controller. It has a single state and no
// parameters, so the water is started and stopped by switching the animator itself.
std::shared_ptr<engine::AnimatorController> FlowStates() {
    engine::ResourceStore& store = engine::Resources::Store();
    constexpr const char* path = "Animation/WaterfallFlow";
    if (std::shared_ptr<engine::AnimatorController> made = store.Load<engine::AnimatorController>(path))
        return made;
    auto states = std::make_shared<engine::AnimatorController>();
    states->name = "WaterfallFlow";
    std::vector<std::shared_ptr<engine::Sprite>> frames;
    // The frames are named from ".0" up to one below WaterfallFrames, so that constant has to
    // match the number of drawn frames.
    for (int i = 0; i < art::WaterfallFrames; ++i)
        frames.push_back(art::Art(std::string(art::WaterfallFlowArt) + "." + std::to_string(i)));
    states->AddState("Run", 0.45f, true).sprites = {engine::SpriteTrack::Evenly(frames)};
    store.Add(path, states);
    return states;
}

// The running water: its frames turn only while its animator is on.
engine::Object& AddFlow(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                        engine::Animator*& animator) {
    engine::Object& flow = scene.CreateObject(name);
    flow.transform.SetPosition(at);
    // Frame 0 is set by hand so that the water has a picture even while its animator is off.
    engine::SpriteRenderer& look = AddLook(flow, std::string(art::WaterfallFlowArt) + ".0", 0.3f);
    // Handed back through the caller's pointer, because each caller treats the animator
    // differently: the inflow turns it on, the waterfall gives it to the cascade.
    animator = &flow.AddComponent<engine::Animator>();
    animator->controller = FlowStates();
    animator->spriteRenderer = engine::Ref<engine::SpriteRenderer>(&look);
    animator->SetEnabled(false);
    return flow;
}

} // namespace

void AddMountainWaterfall(engine::Scene& scene, engine::Vector3 at) {
    engine::Object& dry = AddProp(scene, "WaterfallDry", art::WaterfallDryArt, at, {2.2f, 0.6f}, 0.3f);
    engine::Animator* flowAnimator = nullptr;
    engine::Object& flow = AddFlow(scene, "WaterfallFlow", at, flowAnimator);
    // The flow stands exactly where the dry fall does, so just one of the two should be active at
    // a time.
    flow.SetActive(false);

    engine::Object& rocks = scene.CreateObject("WaterfallRocks");
    rocks.transform.SetPosition(at + engine::Vector3{0.0f, -0.4f, 0.0f});
    engine::SpriteRenderer& rocksLook = AddLook(rocks, std::string(art::WaterfallRocksArt) + ".Whole", 0.25f);
    engine::Animator& rocksAnimator = rocks.AddComponent<engine::Animator>();
    rocksAnimator.controller = RocksStates();
    rocksAnimator.spriteRenderer = engine::Ref<engine::SpriteRenderer>(&rocksLook);

    engine::Object& spot = scene.CreateObject("Waterfall");
    // The spot lies 1.5 below the falls, where the hero can stand, and everything that reacts to
    // him hangs on it.
    spot.transform.SetPosition(at + engine::Vector3{0.0f, -1.5f, 0.0f});
    spot.SetActive(false);
    WaterfallController& waterfall = spot.AddComponent<WaterfallController>();
    waterfall.rocksAnimator = engine::Ref<engine::Animator>(&rocksAnimator);
    // These lists switch whole objects, while the cascade below holds the flow's animator. Moving
    // water needs both: the flow object active and its animator enabled.
    waterfall.objectsToEnable = {engine::Ref<engine::Object>(&flow)};
    waterfall.objectsToDisable = {engine::Ref<engine::Object>(&dry)};
    ActivateCascade& cascade = spot.AddComponent<ActivateCascade>();
    cascade.animCascade = engine::Ref<engine::Animator>(flowAnimator);
    // The area's listeners run long after this function has returned, so they capture checked
    // references and not the local ones.
    const engine::Ref<WaterfallController> waterfallRef(&waterfall);
    const engine::Ref<ActivateCascade> cascadeRef(&cascade);
    AddHeroArea(
        spot, "WaterfallArea", {}, {5.0f, 3.0f},
        [waterfallRef, cascadeRef] {
            // Each component is checked on its own, so one that is gone does not keep the other
            // from hearing of the hero. The waterfall is told before the cascade, on entering and
            // on leaving alike.
            if (waterfallRef) waterfallRef->OnPlayerEnterZone();
            if (cascadeRef) cascadeRef->OnPlayerEntered();
        },
        [waterfallRef, cascadeRef] {
            if (waterfallRef) waterfallRef->OnPlayerExitZone();
            if (cascadeRef) cascadeRef->OnPlayerExit();
        });
    // The guide's word on the mountain, once the earth's song is heard here while it is pending.
    CoronyaEventTrigger& word = spot.AddComponent<CoronyaEventTrigger>();
    // Taken from the mount trigger's own constant, so that the trigger and the guide's word keep
    // meaning the same event.
    word.eventIndex = EventMountTrigger::PendingIndex;
    spot.AddComponent<EventMountTrigger>().coronyaEvent = engine::Ref<CoronyaEventTrigger>(&word);
    // When a quest shows the broken bridge, the view goes up to the falls and back.
    FocusBrokenBridgeEvent& pan = spot.AddComponent<FocusBrokenBridgeEvent>();
    // The z of -10 keeps the camera in front of the flat scene. For falls at (3, 5, 0) the view
    // looks at (3, 5, -10) and the cascade point is (3, 7, -10).
    pan.pointCameraToLook = at + engine::Vector3{0.0f, 0.0f, -10.0f};
    pan.pointCascade = at + engine::Vector3{0.0f, 2.0f, -10.0f};
    // Switched on once all five components have their references.
    spot.SetActive(true);
}

// The inflow has no rocks and no area for the hero: the check on the lakes' state is given the dry
// and the running piece, and nothing else here switches them.
void AddLakeInflow(engine::Scene& scene, engine::Vector3 at) {
    engine::Object& dry = AddProp(scene, "InflowDry", "Rock.Rubble", at, {}, 0.2f);
    engine::Animator* flowAnimator = nullptr;
    engine::Object& flow = AddFlow(scene, "InflowRunning", at, flowAnimator);
    // The check is handed objects and no animator, so the animator must already be on for the
    // water to move once the flow is shown.
    flowAnimator->SetEnabled(true);
    flow.SetActive(false);
    engine::Object& state = scene.CreateObject("LakesState");
    state.SetActive(false);
    CheckIfLakesActivated& check = state.AddComponent<CheckIfLakesActivated>();
    check.objsToEnable = {engine::Ref<engine::Object>(&flow)};
    check.objsToDisable = {engine::Ref<engine::Object>(&dry)};
    // The lists are filled before the check becomes active, so it never wakes with nothing to
    // switch.
    state.SetActive(true);
}

} // namespace content
