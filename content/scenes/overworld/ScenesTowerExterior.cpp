/*
 * Builds the terrace outside the tower and registers it as the last zone on the road, with a way
 * back to the swamp and none onward. TowerZone turns the columns and rows of the ground picture
 * into world points, so the tower, its door entry, the lamps and the view spot line up with the
 * drawn road and cobbles. The tower's look and collision, the way in through its door, and the
 * view from the balcony are separate pieces that share positions, not state.
 */
#include "content/scenes/overworld/ScenesTowerExterior.h"
#include "content/art/ArtLibrary.h"
#include "content/art/kit/GroundMap.h"
#include "content/kit/OverworldArrival.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/TowerWays.h"
#include "content/kit/WorldPieces.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/TowerDoorAudioController.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/util/DoorBackUtility.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "player/touch/DestroyComponentOnMobile.h"
#include "world/scenery/ParallaxShadows.h"
#include "world/scenery/SetOutlineValues.h"
#include "world/scenery/UpdatePlayerPosToShader.h"
#include "world/travel/TeleportWindowController.h"
#include "world/views/ASMRTowerController.h"
#include <memory>

namespace content {

namespace {

// Anchored on entry 0 of the destination table; the layout follows if that stop is moved.
const Zone TowerZone = ZoneAroundLanding(
    {TeleportWindowController::Destinations[0].x, TeleportWindowController::Destinations[0].y});

// The terrace at the tower's foot: cobbles round the landing, the road up from the swamp, the tower itself
// standing over the north.
art::GroundMap TowerGround() {
    // The picture has 31 columns and 19 rows, north first. The road fills columns 14 to 16 and is
    // interrupted by the cobbled terrace, which covers columns 4 to 26.
    return FramedGround(TowerZone,
                        {
                            "ooooooooooooooooooooooooooooooo", "ooooooooooooooooooooooooooooooo",
                            "oooooooooooooo===oooooooooooooo", "..............===..............",
                            "..t...........===.........t....", "..............===..............",
                            "....ooooooooooooooooooooooo....", "....ooooooooooooooooooooooo....",
                            "....ooooooooooooooooooooooo....", "....ooooooooooooooooooooooo..b.",
                            "....ooooooooooooooooooooooo....", "..b.ooooooooooooooooooooooo....",
                            "....ooooooooooooooooooooooo....", "..............===..............",
                            "..p...........===.........a....", "..............===..............",
                            "..............===..........t...", "....t.........===..............",
                            "..............===.....p........",
                        },
                        'T', '=', 18);
}

// The tower, its door glowing while it is shut to the hero, and the old door's creak.
void AddTower(engine::Scene& scene) {
    // The picture's northern row is row 18, so row 19 puts the tower's foot one row beyond the
    // drawn ground.
    const engine::Vector3 foot = TowerZone.At(Zone::RoadColumn, 19.0f);
    engine::Object& tower = AddProp(scene, "Tower", "Tower", foot);
    tower.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    engine::BoxCollider2D& base = tower.AddComponent<engine::BoxCollider2D>();
    base.size = {8.0f, 1.5f};
    // Half the box's height, so the box rises from the foot to 1.5 units above it. The rest of the
    // tower's picture has no collision from this box.
    base.offset = {0.0f, 0.75f};
    engine::Object& door = tower.CreateChild("TowerDoor");
    door.transform.SetLocalPosition({0.0f, 0.5f, 0.0f});
    auto glow = std::make_shared<engine::Material>();
    glow->name = "TowerDoorGlow";
    // The door holds its own material, so a change to the glow stays on the door and leaves the
    // tower's stone alone.
    door.AddComponent<SetOutlineValues>().mat = glow;
    door.AddComponent<TowerDoorAudioController>();
    TweenUtilities& swing = door.AddComponent<TweenUtilities>();
    TweenSettings open;
    open.tweenType = TweenType::Scale;
    // Opening squeezes the door to a fifth of its width in 0.8 seconds and keeps its height. This
    // tween changes the look; the hero's way in is the entry made by AddTowerDoorEntry.
    open.endValue = {0.2f, 1.0f, 1.0f};
    open.tweenDuration = 0.8f;
    swing.tweens.push_back(std::move(open));
    door.AddComponent<DoorBackUtility>().tweenDoors = {engine::Ref<TweenUtilities>(&swing)};
    // The stone of the tower's foot and the terrace sparkle about the hero.
    engine::Object& shader = scene.CreateObject("TerraceSparkle");
    UpdatePlayerPosToShader& feed = shader.AddComponent<UpdatePlayerPosToShader>();
    feed.matHorizontal = std::make_shared<engine::Material>();
    feed.matVertical = std::make_shared<engine::Material>();
    // If no hero exists while the scene is built, the component is left without a transform to
    // follow.
    if (PlayerController* hero = PlayerController::Instance())
        feed.playerTransform = engine::Ref<engine::Object>(&hero->GetObject());
}

// Cloud shadows drift over the terrace, slower than the view moves.
void AddCloudShadows(engine::Scene& scene) {
    engine::Object& clouds = AddProp(scene, "CloudShadows", "Fx.Mist", TowerZone.At(10.0f, 10.0f));
    // Dereferenced without a test, so this relies on AddProp having put a SpriteRenderer on the
    // object.
    engine::SpriteRenderer& look = *clouds.GetComponent<engine::SpriteRenderer>();
    // A dark blue at 18 percent opacity, drawn in the foreground layer so that it tints what lies
    // beneath.
    look.color = {0.1f, 0.12f, 0.2f, 0.18f};
    look.sortingLayerName = "Foreground";
    clouds.transform.SetLocalScale({1.5f, 1.0f, 1.0f});
    ParallaxShadows& drift = clouds.AddComponent<ParallaxShadows>();
    drift.parallaxSpeed = 0.3f;
    // What is handed over for removal is the drift component and not the object, so the shadow
    // picture stays in the scene without it.
    clouds.AddComponent<DestroyComponentOnMobile>().component = engine::Ref<engine::Component>(&drift);
}

// The tower view from the terrace's balcony: clouds far below; the stars shine there once the game
// is finished.
void AddTowerView(engine::Scene& scene, engine::Vector3 spot) {
    engine::Object& canvas = AddScreenCanvas(scene, "TowerView", 30);
    // Off until the view has both its stars and its picture; the spot that opens the view is added
    // after it is switched on again.
    canvas.SetActive(false);
    ASMRTowerController& view = canvas.AddComponent<ASMRTowerController>();
    // Has to come before the lines below, since the stars become a child of the picture it
    // returns. As a child, they vanish whenever the picture is hidden.
    const ViewParts parts = AddViewCanvas(scene, view, canvas, "View.Tower");
    engine::Object& shining = parts.picture->CreateChild("StarParticles");
    AddParticles(shining, "Sparkles", {}, {1.0f, 1.0f, 0.85f, 1.0f}, 6.0f, 0.2f, 2.0f);
    view.starsParticleObject = engine::Ref<engine::Object>(&shining);
    view.ASMRObject = engine::Ref<engine::Object>(parts.picture);
    canvas.SetActive(true);
    AddViewSpot(scene, view, spot, "Bench");
}

void BuildTowerExteriorScene(engine::Scene& scene) {
    AddOutdoorBasics(scene, TowerExteriorScene, engine::Color(0.3f, 0.45f, 0.7f, 1.0f), "tower", "night");
    art::BuildGround(scene, TowerGround());
    AddAmbience(scene, "LV_03_AMB_WIND_LOOP");
    // The pair of null pointers stands for no onward way, because the road ends here.
    // RegisterTowerExteriorScene passes the same pair, and the two calls must stay alike.
    AddZoneWays(scene, TowerZone, TowerToSwamp, ZoneWay{nullptr, nullptr});
    AddBalloonStop(scene, "BalloonStop", TowerZone.At(LandingColumn - 2.5f, LandingRow));
    AddTower(scene);
    // The entry lies 1.4 rows south of the tower's foot, in front of the solid base, so the hero
    // can reach it without being stopped by the wall.
    AddTowerDoorEntry(scene, TowerZone.At(Zone::RoadColumn, 17.6f));
    AddCloudShadows(scene);
    AddTowerView(scene, TowerZone.At(6.0f, 13.0f));
    // Columns 13 and 17 are the cells just outside the road's 14 to 16, so the two lamps flank it
    // at row 5, below the terrace.
    AddLamp(scene, TowerZone.At(13.0f, 5.0f));
    AddLamp(scene, TowerZone.At(17.0f, 5.0f));
}

} // namespace

void RegisterTowerExteriorScene(engine::Runtime& runtime) {
    RegisterZoneRoom(runtime.GetResources(), TowerExteriorScene, TowerToSwamp, ZoneWay{nullptr, nullptr});
    RegisterOverworldScene(runtime, TowerExteriorScene, BuildTowerExteriorScene);
}

} // namespace content
