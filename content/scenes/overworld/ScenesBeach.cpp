/*
 * Builds the beach scene and registers it with the runtime. One builder function lays the ground
 * and then calls a helper for each feature, placing them by column and row of a shared zone, so
 * they move together if the zone moves. The helpers follow one pattern: create an object, switch
 * it off while its components are filled in, connect interaction events to them, then switch it
 * on. Callbacks hold Refs and test them before use, since the objects belong to the scene and may
 * be gone when an event arrives.
 */
#include "content/scenes/overworld/ScenesBeach.h"
#include "content/art/ArtLibrary.h"
#include "content/art/ZoneArt.h"
#include "content/art/kit/GroundMap.h"
#include "content/data/Items.h"
#include "content/kit/OverworldArrival.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/SharedPieces.h"
#include "content/kit/WorldPieces.h"
#include "content/names/Rewards.h"
#include "content/names/WorldScenes.h"
#include "content/scenes/overworld/AquariumPedestal.h"
#include "content/scenes/overworld/FishBlocker.h"
#include "content/scenes/overworld/FishingSpots.h"
#include "content/scenes/overworld/MapClouds.h"
#include "content/scenes/overworld/TreasureSpots.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/audio/AudioPlayerOneShot.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/util/DisableAnimatorOptimizedByDistance.h"
#include "foundation/util/TriggerEvent.h"
#include "foundation/util/Waiter.h"
#include "items/pickups/ItemCollectedOnSceneSave.h"
#include "items/pickups/ItemSource.h"
#include "items/pickups/PickStarFragment.h"
#include "player/interaction/InteractionSource.h"
#include "world/rewards/OfferingController.h"
#include "world/scenery/BeachStatueAnimation.h"
#include "world/scenery/FootPrintSpawner.h"
#include "world/travel/TeleportWindowController.h"
#include "world/views/ASRMBeachController.h"
#include <memory>

namespace content {

namespace {

// The zone is worked out from the balloon's destination at index 3, so the landing point and the
// map cannot drift apart. Changing that destination, or the order of the table, moves the ground
// and everything placed with BeachZone.At.
const Zone BeachZone = ZoneAroundLanding(
    {TeleportWindowController::Destinations[3].x, TeleportWindowController::Destinations[3].y});

// The sea all along the north, palms on the sand, the grass of the lake's side to the south-east.
art::GroundMap BeachGround() {
    // The picture has 19 rows of 31 characters, listed from north to south, and the road's =
    // stands in column 15 counting from zero. Keep the rows equally long when editing. Positions
    // given to BeachZone.At count rows upward from the south instead, so row 16 is the third
    // string from the top and row 2 the third from the bottom.
    return FramedGround(BeachZone,
                        {
                            "~~~~~~~~~~~~:::=:::~~~~~~~~~~~~", "~~~~~~~~~~~::::=::::~~~~~~~~~~~",
                            "~~~~~~~~~::::::=::::::~~~~~~~~~", "~~~~~~~:::::P::=:::::::::~~~~~~",
                            "~~~~~::::::::::=:::::P::::::~~~", "~~~::::::::::::=:::::::::::::~~",
                            "~:::::P::::::::=:::::::::::::::", "::::::::::::::::::::::::::P::::",
                            ":::::::::::::::::::::::::::::::", ":::P::::::::::::::::::::::::::.",
                            "::::::::::::::::::::::::::::...", ":::::::::::::::=:::::::::::..,.",
                            "::::::::::::P::=:::::::::::....", ":::::::::::::::=::::::::::..b..",
                            "::::P::::::::::=:::::::::....t.", ":::::::::::::::=::::::::::.....",
                            "::::::::::::::.=.:::::::::..p..", "..::::::::::...=...::::::::....",
                            "t....:::::.....=....:::::....tt",
                        },
                        '~', ':', 12);
}

// The statue half buried in the sand: it sinks away and comes back up now and then.
void AddStatue(engine::Scene& scene, engine::Vector3 at) {
    // Four states form a loop: Shown, Sinking, Hidden, Rising and back to Shown. The two triggers
    // start the moving states, and the resting states follow when those clips end.
    engine::Object& statue = AddProp(scene, "BeachStatue", "BeachStatue.0", at, {1.2f, 0.5f});
    auto states = std::make_shared<engine::AnimatorController>();
    states->name = "BeachStatue";
    states->AddParameter("Disappear", engine::AnimatorParameterType::Trigger);
    states->AddParameter("Appear", engine::AnimatorParameterType::Trigger);
    states->AddState("Shown").sprites = {engine::SpriteTrack::Evenly({art::Art("BeachStatue.0")})};
    states->AddState("Sinking", 0.6f).sprites = {
        engine::SpriteTrack::Evenly(art::ArtFrames("BeachStatue", art::BeachStatueFrames))};
    states->AddState("Hidden").sprites = {engine::SpriteTrack::Evenly({art::Art("BeachStatue.2")})};
    auto rising = art::ArtFrames("BeachStatue", art::BeachStatueFrames);
    // Rising picks frames 2, 1 and 0 by index, the reverse of sinking, so the art must supply at
    // least three frames. With fewer, these reads would run past the end of the list.
    states->AddState("Rising", 0.6f).sprites = {
        engine::SpriteTrack::Evenly({rising[2], rising[1], rising[0]})};
    // The transitions start from any state, so a trigger is obeyed even halfway through the
    // opposite movement.
    states->AddAnyStateTransition("Sinking").conditions.push_back(
        {"Disappear", engine::AnimatorConditionMode::If, 0.0f});
    states->AddAnyStateTransition("Rising").conditions.push_back(
        {"Appear", engine::AnimatorConditionMode::If, 0.0f});
    // There is no condition here, only exit time: the clip plays through its 0.6 seconds and then
    // the resting state takes over.
    states->AddTransition("Sinking", "Hidden").hasExitTime = true;
    states->AddTransition("Rising", "Shown").hasExitTime = true;
    states->defaultState = "Shown";
    engine::Animator& animator = statue.AddComponent<engine::Animator>();
    animator.controller = states;
    animator.spriteRenderer =
        engine::Ref<engine::SpriteRenderer>(statue.GetComponent<engine::SpriteRenderer>());
    BeachStatueAnimation& sinking = statue.AddComponent<BeachStatueAnimation>();
    statue.AddComponent<Optimization::DisableAnimatorOptimizedByDistance>();
    // Sunk, it comes back up by itself a while later.
    Waiter& later = statue.AddComponent<Waiter>();
    const engine::Ref<BeachStatueAnimation> sinkingRef(&sinking);
    const engine::Ref<Waiter> laterRef(&later);
    // The isActive test matters because the hero may have raised the statue by hand during the
    // wait. Without it, the late call would send a standing statue back down.
    later.actionsAfterWait.AddListener([sinkingRef] {
        if (sinkingRef && !sinkingRef->isActive) sinkingRef->PlayAnimation();
    });
    // One interaction serves both directions, since PlayAnimation flips the statue. isActive is
    // read after that call, so the six-second wait starts only when the call left the statue down.
    // For example, a first touch sinks it and starts the wait, while a second touch two seconds
    // later raises it and starts no new wait.
    AddInteractable(statue, {1.6f, 1.6f}).InteractionReceived.AddListener([sinkingRef, laterRef] {
        if (!sinkingRef) return;
        sinkingRef->PlayAnimation();
        if (laterRef && !sinkingRef->isActive) laterRef->Wait(6.0f);
    });
}

// Footprints follow the hero over the sand.
void AddFootprints(engine::Scene& scene) {
    // The spawner gets separate particle systems for hero and companion, so the two trails can run
    // independently. They share colour and timing and differ in size, 0.12 against 0.1.
    engine::Object& prints = scene.CreateObject("Footprints");
    prints.SetActive(false);
    FootPrintSpawner& spawner = prints.AddComponent<FootPrintSpawner>();
    const engine::Color wet{0.6f, 0.48f, 0.3f, 0.8f};
    engine::ParticleSystem& hero = AddParticles(prints, "HeroPrints", {}, wet, 4.0f, 0.0f, 3.0f);
    hero.startSize = 0.12f;
    engine::ParticleSystem& companion = AddParticles(prints, "CompanionPrints", {}, wet, 4.0f, 0.0f, 3.0f);
    companion.startSize = 0.1f;
    spawner.particleFootprintPlayer = engine::Ref<engine::ParticleSystem>(&hero);
    spawner.particleFootprintCompanion = engine::Ref<engine::ParticleSystem>(&companion);
    prints.SetActive(true);
}

// The offering altar: a handful of berries laid on it lights it and pays out the shell.
void AddOffering(engine::Scene& scene, engine::Vector3 at) {
    // Interacting with the altar calls TryGiveItem. The controller holds the lit altar and the
    // reward in its list of objects to enable, both hidden at first, and picking up the reward
    // reports back through ItemCollected.
    engine::Object& altar = AddProp(scene, "OfferingAltar", "Altar", at, {1.6f, 0.5f});
    engine::Object& lit = AddProp(scene, "OfferingAltarLit", "Altar.Lit", at);
    lit.SetActive(false);
    engine::Object& reward =
        AddProp(scene, "OfferingReward", "Item.Stone", at + engine::Vector3{1.4f, -0.6f, 0.0f});
    engine::BoxCollider2D& pick = reward.AddComponent<engine::BoxCollider2D>();
    pick.size = {0.6f, 0.6f};
    pick.isTrigger = true;
    ItemSource& source = reward.AddComponent<ItemSource>();
    source.SetItem(FindItem(BerryItemId));
    source.isItQuestItem = true; // the spot's own reward: it neither expires nor comes back once taken
    // Hidden last, after the collider and item source are set up; the offering's list is what
    // brings it back.
    reward.SetActive(false);
    engine::Object& spot = altar.CreateChild("Offering");
    // The controller sits on a child of its own, so it can stay inactive while it is wired without
    // hiding the altar itself.
    spot.SetActive(false);
    OfferingController& offering = spot.AddComponent<OfferingController>();
    offering.id = "000_Beach_Offering";
    offering.itemToComplete = FindItem(BerryItemId);
    offering.objsToEnable = {engine::Ref<engine::Object>(&lit), engine::Ref<engine::Object>(&reward)};
    offering.itemToGive = engine::Ref<engine::Object>(&reward);
    spot.SetActive(true);
    const engine::Ref<OfferingController> offeringRef(&offering);
    source.ItemCollected.AddListener([offeringRef] {
        if (offeringRef) offeringRef->ItemCollected();
    });
    AddInteractable(altar, {1.8f, 1.4f}).InteractionReceived.AddListener([offeringRef] {
        if (offeringRef) offeringRef->TryGiveItem();
    });
}

// The beach view: the sea at sunset with a boat crossing, opened from the deck chair.
void AddBeachView(engine::Scene& scene, engine::Vector3 spot) {
    // The canvas is inactive while the view receives its light and boat. The spot in the world
    // that opens the view is added at the end, when the view is complete.
    engine::Object& canvas = AddScreenCanvas(scene, "BeachView", 30);
    canvas.SetActive(false);
    ASRMBeachController& view = canvas.AddComponent<ASRMBeachController>();
    const ViewParts parts = AddViewCanvas(scene, view, canvas, "View.Beach");
    engine::Object& daylight = AddFullScreenImage(*parts.picture, "Daylight", {1.0f, 0.85f, 0.6f, 0.15f});
    view.lightObject = engine::Ref<engine::Object>(&daylight);
    engine::Object& boat = parts.picture->CreateChild("Boat");
    engine::ui::RectTransform& rect = boat.AddComponent<engine::ui::RectTransform>();
    // Both anchors are the same point, so the boat keeps its fixed 168 by 120 size instead of
    // stretching with the screen. The point lies at mid-width, slightly below the middle of the
    // picture.
    rect.anchorMin = rect.anchorMax = {0.5f, 0.42f};
    rect.sizeDelta = {168.0f, 120.0f};
    boat.AddComponent<engine::ui::Image>().sprite = art::Art("Boat");
    TweenUtilities& crossing = boat.AddComponent<TweenUtilities>();
    TweenSettings sail;
    sail.tweenType = TweenType::Position;
    // The boat travels from 900 to -900, which is 1800 units in 60 seconds, or 30 units a second
    // from right to left.
    sail.initialValue = {900.0f, 0.0f, 0.0f};
    sail.endValue = {-900.0f, 0.0f, 0.0f};
    sail.tweenDuration = 60.0f;
    // The settings are moved into the list, so sail must not be read after this line.
    crossing.tweens.push_back(std::move(sail));
    view.boat = engine::Ref<TweenUtilities>(&crossing);
    // Repeats the tween's starting x of 900. Change both together, or the view and the tween will
    // disagree about where the crossing begins.
    view.boatXStartPos = 900.0f;
    canvas.SetActive(true);
    AddViewSpot(scene, view, spot, "Bench");
}

// Where the road meets the sea the waves break over the hero's feet.
void AddShoreSplash(engine::Scene& scene, engine::Vector3 at) {
    engine::Object& shore = scene.CreateObject("ShoreSplash");
    shore.transform.SetPosition(at);
    shore.SetActive(false);
    engine::BoxCollider2D& area = shore.AddComponent<engine::BoxCollider2D>();
    area.size = {3.0f, 1.0f};
    // A trigger reports the hero without blocking the way down to the water.
    area.isTrigger = true;
    AudioPlayerOneShot& splash = shore.AddComponent<AudioPlayerOneShot>();
    splash.audioId = SoundId("LV_02_ZAD_FS_SAND_WATER_01");
    TriggerEvent& reached = shore.AddComponent<TriggerEvent>();
    const engine::Ref<AudioPlayerOneShot> splashRef(&splash);
    reached.eventToTrigger.AddListener([splashRef] {
        if (splashRef) splashRef->Play();
    });
    shore.SetActive(true);
}

// The beach's star fragment of the guide's story: taken once, then gone for good.
void AddStarFragment(engine::Scene& scene, engine::Vector3 at) {
    // The pickup runs as a chain: the interaction calls PickUpStarFragment, whose collected event
    // calls PickItem on the component that remembers it. That component is created first because
    // the event binds to it.
    engine::Object& star = scene.CreateObject("BeachStarFragment");
    star.transform.SetPosition(at);
    star.SetActive(false);
    engine::SpriteRenderer& look = star.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art("Star.Map");
    look.sortingLayerName = "Foreground";
    ItemCollectedOnSceneSave& once = star.AddComponent<ItemCollectedOnSceneSave>();
    once.itemID = "BeachStarFragment";
    PickStarFragment& fragment = star.AddComponent<PickStarFragment>();
    fragment.type = PickStarFragment::Type::Beach;
    fragment.eventWhenCollected.Bind(engine::Ref<ItemCollectedOnSceneSave>(&once),
                                     &ItemCollectedOnSceneSave::PickItem);
    AddInteractable(star, {1.0f, 1.0f})
        .InteractionReceived.Bind(engine::Ref<PickStarFragment>(&fragment),
                                  &PickStarFragment::PickUpStarFragment);
    star.SetActive(true);
}

// The basics and the ground come first, then the ways out and the features. Most positions are
// fixed columns and rows, so a change to the map picture does not move them; check them against
// it.
void BuildBeachScene(engine::Scene& scene) {
    AddOutdoorBasics(scene, BeachScene, engine::Color(0.2f, 0.4f, 0.65f, 1.0f), "beach", "night");
    art::BuildGround(scene, BeachGround());
    AddAmbience(scene, "LV_03_AMB_BEACH_WAVES_LOOP");
    AddZoneWays(scene, BeachZone, BeachToLake, BeachToDesert);
    AddUnlockZoneTrigger(scene, BeachZone, Enums::MapZones::Beach);
    // Stands two and a half columns west of the landing column, on the same row, and so follows
    // the landing point if that is changed.
    AddBalloonStop(scene, "BalloonStop", BeachZone.At(LandingColumn - 2.5f, LandingRow));
    AddStatue(scene, BeachZone.At(8.0f, 12.0f));
    AddAquariumPedestal(scene, BeachZone.At(11.0f, 11.0f), false);
    AddFootprints(scene);
    AddOffering(scene, BeachZone.At(24.0f, 13.0f));
    AddBeachView(scene, BeachZone.At(9.0f, 5.0f));
    AddLamp(scene, BeachZone.At(17.0f, 3.5f));
    AddShoreSplash(scene, BeachZone.At(Zone::RoadColumn, 15.0f));
    AddTreasureHunt(scene, "TreasureSpot", {BeachZone.At(12.0f, 7.0f), BeachZone.At(14.5f, 5.0f)}, 2);
    AddStarFragment(scene, BeachZone.At(20.0f, 9.0f));
    AddLostBookSpot(scene, 1, BeachZone.At(26.0f, 5.0f));
    // The platypus rows in from the west to the shore beside the road, once the well's levers call it.
    AddPlatypusRescueBeach(scene, BeachZone.At(Zone::RoadColumn - 1.5f, 16.0f),
                           BeachZone.At(Zone::RoadColumn, 13.5f));
    // The mouse's cage and house in the south-west; the driftwood it wants lies along the south shore.
    const engine::Vector3 woodAt[5] = {BeachZone.At(9.5f, 2.0f), BeachZone.At(12.0f, 2.0f),
                                       BeachZone.At(17.5f, 2.0f), BeachZone.At(20.0f, 2.0f),
                                       BeachZone.At(23.0f, 2.0f)};
    // The five wood points share row 2 and leave a gap around the road: the nearest ones are at
    // columns 12 and 17.5, either side of column 15.
    AddMouseStory(scene, BeachZone.At(6.5f, 3.0f), BeachZone.At(4.0f, 8.5f), woodAt);
    AddBeachFishing(scene, BeachZone);
    AddFishBlocker(scene, BeachZone.At(27.0f, 10.0f));
}

} // namespace

// The builder is handed over as a function and is not run here. The two ways given to the room are
// the same pair that BuildBeachScene passes to AddZoneWays; keep them equal, so that the room and
// the scene agree on the exits.
void RegisterBeachScene(engine::Runtime& runtime) {
    RegisterZoneRoom(runtime.GetResources(), BeachScene, BeachToLake, BeachToDesert);
    RegisterOverworldScene(runtime, BeachScene, BuildBeachScene);
}

} // namespace content
