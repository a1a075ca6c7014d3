/*
 * Registers the mountain zone and builds its scene. RegisterMountainScene stores the room data and
 * the blocker templates, then passes BuildMountainScene along as the builder, which lays the
 * ground and adds the features through helpers. Positions go through MountainZone, whose landing
 * point comes from the travel window's destinations. The ledge, stairs, mountain view and song
 * statue are assembled inactive and switched on once wired. The view also looks through the scene
 * for a music component, so it depends on what was built before it.
 */
#include "content/scenes/overworld/ScenesMountain.h"
#include "content/art/ArtLibrary.h"
#include "content/art/kit/GroundMap.h"
#include "content/kit/OverworldArrival.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/SharedPieces.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
#include "content/names/Rewards.h"
#include "content/names/WorldScenes.h"
#include "content/scenes/overworld/MapClouds.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/ChangeTrackOnTime.h"
#include "foundation/core/GameData.h"
#include "foundation/tween/TweenGroup.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/util/CollisionListener.h"
#include "foundation/util/KS_BubbleController.h"
#include "foundation/util/ShakeController.h"
#include "world/blockers/BloquerController.h"
#include "world/travel/TeleportWindowController.h"
#include "world/traversal/DirectionColliderJump.h"
#include "world/traversal/Stair.h"
#include "world/views/ASMRMountainsController.h"
#include "world/weather/RandomSnowOffset.h"
#include "world/weather/WindController.h"
#include <memory>
#include <string>

namespace content {

namespace {

// The zone is laid out around entry 5 of the travel destinations. If that entry changes, the
// ground and everything placed through MountainZone.At move with it; if the list is reordered, the
// index has to follow.
const Zone MountainZone = ZoneAroundLanding(
    {TeleportWindowController::Destinations[5].x, TeleportWindowController::Destinations[5].y});

// The snowfield under the peaks; the caves open at its north.
art::GroundMap MountainGround() {
    // The first string is the north edge and rows count from the south, so index i is row 18 - i.
    // The top string leaves columns 13 to 17 open for the way to the caves. The east edge is open
    // from index 9 to 13, which is rows 9 down to 5, and the song statue stands by that gap at
    // (29, 9).
    return FramedGround(MountainZone,
                        {
                            "RRRRRRRRRRRRR*****RRRRRRRRRRRRR", "RRRRRRRRRRRR*******RRRRRRRRRRRR",
                            "RR*s****RRRR*******RRRR****s*RR", "R*********RR*******RR*********R",
                            "R****s****************s*******R", "R*****************************R",
                            "RRRR********************s*****R", "RRRR**************************R",
                            "R*****************************R", "R**s***************************",
                            "R******************************", "R*****************RRRRR*****s**",
                            "R****RRRR*********RRRRR********", "R****RRRR**********************",
                            "R*****************************R", "R**s**********************s***R",
                            "R*****************************R", "RR**************************sRR",
                            "RRR**s********************RRRRR",
                        },
                        'R', '*', 14);
}

// Pines the snow settles on by night and thaws from by day.
void AddSnowyPines(engine::Scene& scene) {
    // Column and row in the zone, not world positions. Keep them on open snow in the map above.
    const float spots[][2] = {{6.0f, 8.0f}, {24.0f, 6.0f}, {9.0f, 15.0f}};
    int n = 0;
    for (const auto& spot : spots) {
        engine::Object& pine = AddProp(scene, "SnowPine" + std::to_string(++n), "Tree.Pine.Snow",
                                       MountainZone.At(spot[0], spot[1]), {0.6f, 0.5f});
        // Each pine gets a material of its own, so a change to the snow on one leaves the others
        // as they are.
        auto snow = std::make_shared<engine::Material>();
        snow->name = "Snow";
        pine.GetComponent<engine::SpriteRenderer>()->SetSharedMaterial(snow);
        pine.AddComponent<RandomSnowOffset>();
    }
}

// Snow blown along the slope whenever the wind song is played.
void AddWind(engine::Scene& scene) {
    engine::Object& wind = scene.CreateObject("Wind");
    wind.transform.SetPosition(MountainZone.At(15.0f, 9.0f));
    WindController& gusts = wind.AddComponent<WindController>();
    for (int i = 0; i < 2; ++i) {
        // The two emitters stand eight units either side of the wind's centre: -8 for i = 0 and 8
        // for i = 1. With the centre at column 15 that is columns 7 and 23.
        engine::ParticleSystem& flakes = AddParticles(wind, "WindSnow" + std::to_string(i + 1),
                                                      {-8.0f + 16.0f * static_cast<float>(i), 0.0f, 0.0f},
                                                      {1.0f, 1.0f, 1.0f, 0.9f}, 30.0f, 4.0f, 3.0f, false);
        gusts.windParticles.emplace_back(&flakes);
    }
}

// A ledge the hero may hop down but not climb.
void AddLedge(engine::Scene& scene, engine::Vector3 at) {
    engine::Object& ledge = scene.CreateObject("Ledge");
    ledge.transform.SetPosition(at);
    // Inactive until the wall, the upper strip and the jump are connected.
    ledge.SetActive(false);
    engine::SpriteRenderer& edge = ledge.AddComponent<engine::SpriteRenderer>();
    edge.sprite = art::Art("Ledge");
    edge.sortingLayerName = "Ground";
    edge.sortingOrder = 20;
    // The wall is solid from both sides, so walking alone never crosses the ledge; the jump is the
    // one way over. It is a child with its own static body, apart from the strip that starts the
    // jump.
    engine::Object& lip = ledge.CreateChild("LedgeWall");
    lip.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    lip.AddComponent<engine::BoxCollider2D>().size = {4.0f, 0.3f};
    // The strip lies just above the wall, from 0.25 to 0.75 against the wall's top at 0.15. There
    // is no such strip below, so nothing starts a jump upwards.
    engine::Object& top = ledge.CreateChild("LedgeTop");
    top.transform.SetLocalPosition({0.0f, 0.5f, 0.0f});
    top.AddComponent<engine::BoxCollider2D>().size = {4.0f, 0.5f};
    DirectionColliderJump& hop = ledge.AddComponent<DirectionColliderJump>();
    hop.collisionListener = engine::Ref<CollisionListener>(&top.AddComponent<CollisionListener>());
    hop.allowedDirection = Enums::Direction::Down;
    // The jump has to clear the wall. From the middle of the strip at 0.5 it ends at -1.1, well
    // below the wall's lower edge at -0.15; a wider wall or a higher strip needs a longer jump.
    hop.displacement = {0.0f, -1.6f, 0.0f};
    ledge.SetActive(true);
}

// Steps cut up to the look-out where the mountain view is seen from.
void AddLookoutStairs(engine::Scene& scene, engine::Vector3 foot) {
    // The children are set out around the given point as the middle of the flight. With it at row
    // 13, the lower exit is at 10.8 and the upper one at 15.2, just short of the view spot at row
    // 16.
    engine::Object& stairs = scene.CreateObject("LookoutStairs");
    stairs.transform.SetPosition(foot);
    stairs.SetActive(false);
    engine::SpriteRenderer& look = stairs.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art("Stairs");
    look.sortingLayerName = "Ground";
    look.sortingOrder = 20;
    Stair& stair = stairs.AddComponent<Stair>();
    stair.gameData = engine::Resources::Load<GameData>(GameDataPath);
    // Steps are stored from the lowest up, at -1, 0 and 1, so the order of the list is the order
    // of climbing.
    for (int i = 0; i < 3; ++i) {
        engine::Object& step = stairs.CreateChild("Step" + std::to_string(i + 1));
        step.transform.SetLocalPosition({0.0f, -1.0f + static_cast<float>(i), 0.0f});
        stair.steps.push_back(&step.transform);
    }
    engine::Object& below = stairs.CreateChild("DownExit");
    below.transform.SetLocalPosition({0.0f, -2.2f, 0.0f});
    engine::Object& above = stairs.CreateChild("UpExit");
    above.transform.SetLocalPosition({0.0f, 2.2f, 0.0f});
    // The exits lie beyond the strips that start the walk: the lower exit is at -2.2, while GoUp
    // covers -1.7 to -1.3. Someone standing at an exit is therefore not yet in a strip. The upper
    // end mirrors this.
    stair.downExit = &below.transform;
    stair.upExit = &above.transform;
    engine::Object& upArea = stairs.CreateChild("GoUp");
    upArea.transform.SetLocalPosition({0.0f, -1.5f, 0.0f});
    upArea.AddComponent<engine::BoxCollider2D>().size = {1.6f, 0.4f};
    stair.goUpListener = engine::Ref<CollisionListener>(&upArea.AddComponent<CollisionListener>());
    engine::Object& downArea = stairs.CreateChild("GoDown");
    downArea.transform.SetLocalPosition({0.0f, 1.5f, 0.0f});
    downArea.AddComponent<engine::BoxCollider2D>().size = {1.6f, 0.4f};
    stair.goDownListener = engine::Ref<CollisionListener>(&downArea.AddComponent<CollisionListener>());
    stairs.SetActive(true);
}

// The mountain view: peaks over the valley, the lamps of the huts lighting up at dusk.
void AddMountainView(engine::Scene& scene, engine::Vector3 spot) {
    engine::Object& canvas = AddScreenCanvas(scene, "MountainView", 30);
    // Off until the lamps, the music and the pines have been handed to the view.
    canvas.SetActive(false);
    ASMRMountainsController& view = canvas.AddComponent<ASMRMountainsController>();
    const ViewParts parts = AddViewCanvas(scene, view, canvas, "View.Mountains");
    for (int i = 0; i < 2; ++i) {
        engine::Object& lamp =
            AddFullScreenImage(*parts.picture, "HutLamp" + std::to_string(i + 1), {1.0f, 0.8f, 0.4f, 0.9f});
        // A full-screen image shrunk to a hundredth of its width makes a small dot of light. It
        // hangs under the picture, so it shows and hides with it.
        lamp.transform.SetLocalScale({0.01f, 0.015f, 1.0f});
        lamp.SetActive(false);
        view.lampLights.emplace_back(&lamp);
    }
    // Only root objects are searched, and whatever carries the music component must already exist,
    // so AddOutdoorBasics and the other builders that may add it have to run first. If several
    // have one, the last found is kept; if none has, trackChanger stays unset.
    for (engine::Object* root : scene.RootObjects())
        if (ChangeTrackOnTime* music = root->GetComponent<ChangeTrackOnTime>())
            view.trackChanger = engine::Ref<ChangeTrackOnTime>(music);
    // The pines by the look-out sway one after another while the view is open.
    for (int i = 0; i < 2; ++i) {
        engine::Object& pine =
            AddProp(scene, "SwayingPine" + std::to_string(i + 1), "Tree.Pine.Snow",
                    spot + engine::Vector3{-2.5f + 5.0f * static_cast<float>(i), 1.5f, 0.0f});
        TweenUtilities& sway = pine.AddComponent<TweenUtilities>();
        TweenSettings lean;
        lean.tweenType = TweenType::Rotation;
        lean.endValue = {0.0f, 0.0f, 4.0f};
        lean.tweenDuration = 1.5f;
        // Endless, and back and forth with Yoyo: 1.5 seconds out to 4 degrees and 1.5 back, three
        // seconds a sway.
        lean.loops = -1;
        lean.loopType = engine::LoopType::Yoyo;
        sway.tweens.push_back(std::move(lean));
        view.treeTweens.emplace_back(&sway);
    }
    TweenGroup& grove = scene.CreateObject("SwayingPines").AddComponent<TweenGroup>();
    // The group takes the list after the loop has filled it, so the view and the group refer to
    // the same two pines.
    grove.tweeners = view.treeTweens;
    canvas.SetActive(true);
    AddViewSpot(scene, view, spot, "Sign");
}

// The song statue sings across the side path to the east: the rain song breaks it.
void AddSongStatue(engine::Scene& scene, engine::Vector3 at) {
    engine::Object& root = scene.CreateObject("SongStatueBlocker");
    root.transform.SetPosition(at);
    // Inactive until the blocker has its id, song, templates and camera.
    root.SetActive(false);
    BloquerController& blocker = root.AddComponent<BloquerController>();
    blocker.blockerID = "000_Mountain_SongStatue";
    blocker.type = Enums::TypeOfBloquer::Song;
    blocker.song = Enums::TypeOgSong::Rain;
    // Both are template names, which is why RegisterMountainScene calls RegisterBlockerTemplates
    // before it registers the scene.
    blocker.bloquerObject = SongStatueTemplate;
    blocker.smokeTemplate = SmokeTemplate;
    engine::Object& freed = root.CreateChild("FreedVillagerSpot");
    freed.transform.SetLocalPosition({1.5f, 0.0f, 0.0f});
    blocker.npcPositionSong = engine::Ref<engine::Object>(&freed);
    engine::Object& highlight = root.CreateChild("StatueCamera");
    engine::VirtualCamera& camera = highlight.AddComponent<engine::VirtualCamera>();
    camera.orthographicSize = CloseUpViewSize;
    // The priority is high, but the object is switched off below, so the close-up cannot take over
    // the view until the highlight is wanted.
    camera.priority = 30;
    highlight.SetActive(false);
    blocker.cameraHighlight = engine::Ref<engine::VirtualCamera>(&camera);
    engine::Object& hum = root.CreateChild("HumBubble");
    hum.transform.SetLocalPosition({0.0f, 3.2f, 0.0f});
    AddLook(hum, "Flowers.Pink", 0.0f);
    hum.SetActive(false);
    KS_BubbleController& bubble = root.AddComponent<KS_BubbleController>();
    bubble.buble = engine::Ref<engine::Object>(&hum);
    ShakeController& tremble = root.AddComponent<ShakeController>();
    // The shake works on the same object the bubble controller shows, not on the statue's root, so
    // the blocker and its areas stay still.
    tremble.transform = engine::Ref<engine::Object>(&hum);
    tremble.Duration = 0.5f;
    const engine::Ref<KS_BubbleController> bubbleRef(&bubble);
    const engine::Ref<ShakeController> trembleRef(&tremble);
    const engine::Ref<BloquerController> blockerRef(&blocker);
    // Six by five around the statue, larger than the area below, so the hum starts before the
    // blocker is told: coming from the west the hero meets it three units out and the other at
    // two. The bubble is shown first because it starts hidden.
    AddHeroArea(root, "HumArea", {}, {6.0f, 5.0f}, [bubbleRef, trembleRef] {
        if (bubbleRef) bubbleRef->ShowBubble();
        if (trembleRef) trembleRef->Shake();
    });
    // The blocker hears of both entering and leaving, so it can tell whether the hero is still
    // near.
    AddHeroArea(
        root, "StatueArea", {}, {4.0f, 3.0f},
        [blockerRef] {
            if (blockerRef) blockerRef->OnPlayerEntered();
        },
        [blockerRef] {
            if (blockerRef) blockerRef->OnPlayerExit();
        });
    root.SetActive(true);
}

void BuildMountainScene(engine::Scene& scene) {
    AddOutdoorBasics(scene, MountainScene, engine::Color(0.55f, 0.6f, 0.7f, 1.0f), "mountains", "wind");
    art::BuildGround(scene, MountainGround());
    AddAmbience(scene, "LV_02_AMB_MOUNTAIN_LOOP");
    AddZoneWays(scene, MountainZone, MountainToDesert, MountainToCaves);
    AddUnlockZoneTrigger(scene, MountainZone, Enums::MapZones::Mountains);
    AddProp(scene, "CaveMouth", "CaveMouth", MountainZone.At(Zone::RoadColumn, 19.2f));
    // Two and a half columns west of the landing point, so the balloon does not stand where the
    // hero is set down.
    AddBalloonStop(scene, "BalloonStop", MountainZone.At(LandingColumn - 2.5f, LandingRow));
    AddSnowyPines(scene);
    AddWind(scene);
    AddLedge(scene, MountainZone.At(4.0f, 4.0f));
    AddLookoutStairs(scene, MountainZone.At(26.0f, 13.0f));
    // Shares column 26 with the stairs, three rows further north, so the two have to be moved
    // together.
    AddMountainView(scene, MountainZone.At(26.0f, 16.0f));
    AddSongStatue(scene, MountainZone.At(29.0f, 9.0f));
    AddLamp(scene, MountainZone.At(13.0f, 3.5f));
    // The book spots are told apart by index: 3 here, while the lake uses 0 and 6.
    AddLostBookSpot(scene, 3, MountainZone.At(8.0f, 2.0f));
    AddMountainWaterfall(scene, MountainZone.At(20.0f, 14.0f));
}

} // namespace

// The room data is given the same two ways that AddZoneWays gets in the builder, so a change to
// either way belongs in both calls.
void RegisterMountainScene(engine::Runtime& runtime) {
    RegisterZoneRoom(runtime.GetResources(), MountainScene, MountainToDesert, MountainToCaves);
    RegisterBlockerTemplates(runtime);
    RegisterOverworldScene(runtime, MountainScene, BuildMountainScene);
}

} // namespace content
