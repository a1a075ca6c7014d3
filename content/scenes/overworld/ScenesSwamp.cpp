/*
 * Builds the swamp scene and registers it with its ways to the jungle and the tower. Positions are
 * given as column and row of a ground picture and turned into world points by SwampZone, which is
 * itself anchored on the balloon's landing point. Weather, wisps and raft are each assembled by
 * one helper out of small components wired together by references. Objects that act on activation
 * are held off until those references are filled.
 */
#include "content/scenes/overworld/ScenesSwamp.h"
#include "content/art/ArtLibrary.h"
#include "content/art/kit/GroundMap.h"
#include "content/kit/OverworldArrival.h"
#include "content/kit/SharedPieces.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
#include "content/names/Rewards.h"
#include "content/names/WorldScenes.h"
#include "content/scenes/overworld/MapClouds.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameData.h"
#include "foundation/util/CollisionListener.h"
#include "foundation/util/EnableEvents.h"
#include "foundation/util/IndenticalParticles.h"
#include "foundation/util/LineRendererDrawer.h"
#include "foundation/util/SpriteAlphaAnimation.h"
#include "player/PlayerController.h"
#include "player/camera/CameraController.h"
#include "player/interaction/InteractionSource.h"
#include "player/movement/Movement.h"
#include "player/movement/PlayerFollowWaypoint.h"
#include "player/movement/PlayerRemoteControlArea.h"
#include "player/movement/WayPoint.h"
#include "world/hours/EnableDisableOnHour.h"
#include "world/travel/TeleportWindowController.h"
#include "world/weather/FogController.h"
#include "world/weather/RainController.h"
#include <memory>
#include <string>

namespace content {

namespace {

// Anchored on entry 6 of the destination table, so moving that stop carries the ground, the raft,
// the wisps and the ways with it.
const Zone SwampZone = ZoneAroundLanding(
    {TeleportWindowController::Destinations[6].x, TeleportWindowController::Destinations[6].y});

// Bog pools and mud between dark trees.
art::GroundMap SwampGround() {
    // The picture is 31 columns by 19 rows, listed from the north, while SwampZone.At counts rows
    // from the south. Row 15 is therefore the string at index 18 - 15 = 3, the fourth one.
    return FramedGround(SwampZone,
                        {
                            "TTTTTT..mmm.....mmmmm....TTTTTT", "TT~~~..mmmm.....mmm~~~.....tTTT",
                            "T~~~~~..mm......m~~~~~~......TT", "T~~~~~~.........~~~~~~~.......T",
                            "T.~~~~....b.....~~~~~~....m...T", "T...........mm...~~~~....mmm...",
                            "T..mmm.....mmmm..........mmmm..", "T.mmmmm.....mm.................",
                            "T..mmm......................b..", "T........~~~~~~................",
                            "T.....~~~~~~~~.........mmm.....", "T..b..~~~~~~~~.......mmmmm....T",
                            "T......~~~~~~..........mmm....T", "T..mm.........................T",
                            "T.mmmm...........t.....~~~~...T", "T..mm.................~~~~~~..T",
                            "TT.....t.....m........~~~~~..TT", "TTT.........mmm..............TT",
                            "TTTTTT........m.........TTTTTTT",
                        },
                        'T', 'm', 17);
}

// The swamp's fog and its rain: both come when their weather songs are played, and wait until then.
void AddWeather(engine::Scene& scene) {
    engine::Object& fogObject = scene.CreateObject("SwampFog");
    auto fog = std::make_shared<engine::Material>();
    fog->name = "Fog";
    // The fog component gets a material of its own, made here, so changes to it touch no other
    // object's material.
    fogObject.AddComponent<FogController>().material = fog;

    // The rain hangs over the hero wherever he goes, a step behind.
    engine::Object& rainObject = scene.CreateObject("SwampRain");
    // Off while the follower, the three particle systems and the shared seed are set up.
    rainObject.SetActive(false);
    CameraController& follow = rainObject.AddComponent<CameraController>();
    // The hero is looked up once, while the scene is being built. If there is none at that moment,
    // the follower is left without a target.
    if (PlayerController* hero = PlayerController::Instance())
        follow.currentTarget = engine::Ref<engine::Object>(&hero->GetObject());
    follow.cameraSpeed = 2.0f;
    RainController& rain = rainObject.AddComponent<RainController>();
    const engine::Color drop{0.75f, 0.85f, 1.0f, 0.8f};
    // The particle systems are made on the rain object, so their positions are offsets from it:
    // the two falling layers start nine units above the followed point, and the ripples lie at the
    // point itself.
    rain.rain = engine::Ref<engine::ParticleSystem>(
        &AddParticles(rainObject, "Rain", {0.0f, 9.0f, 0.0f}, drop, 120.0f, -12.0f, 1.5f, false));
    rain.rain2 = engine::Ref<engine::ParticleSystem>(
        &AddParticles(rainObject, "RainFar", {4.0f, 9.0f, 0.0f}, drop, 80.0f, -10.0f, 1.8f, false));
    rain.ripples = engine::Ref<engine::ParticleSystem>(
        &AddParticles(rainObject, "Ripples", {}, {0.8f, 0.9f, 1.0f, 0.6f}, 30.0f, 0.2f, 0.5f, false));
    IndenticalParticles& same = rainObject.AddComponent<IndenticalParticles>();
    // Must come after rain and rain2 are assigned, since it copies those references; earlier it
    // would copy empty ones. The ripples are left out, so the shared seed covers the two falling
    // layers alone.
    same.setSeedParticles = {rain.rain, rain.rain2};
    same.ParticleSeed = 7;
    rainObject.SetActive(true);
}

// Will-o'-wisps over the pools at night: they fade in as night falls.
void AddWisps(engine::Scene& scene) {
    engine::Object& wisps = scene.CreateObject("Wisps");
    // Left off at the end of this method too; the hour switch below is what turns the wisps on.
    wisps.SetActive(false);
    wisps.AddComponent<EnableEvents>();
    SpriteAlphaAnimation& fade = wisps.AddComponent<SpriteAlphaAnimation>();
    fade.duration = 2.0f;
    // The fade is tied to activation, so each time the hour switch turns the group on, the lights
    // come up over two seconds instead of appearing at once.
    fade.onActivate = true;
    // Column and row, each over a water cell: (4, 15) is column 4 of the fourth string, which is a
    // pool in the north-west.
    const float spots[][2] = {{4.0f, 15.0f}, {12.0f, 8.0f}, {25.0f, 4.0f}};
    int n = 0;
    for (const auto& spot : spots) {
        engine::Object& wisp = wisps.CreateChild("Wisp" + std::to_string(++n));
        wisp.transform.SetPosition(SwampZone.At(spot[0], spot[1]));
        engine::Light2D& light = wisp.AddComponent<engine::Light2D>();
        light.color = {0.5f, 1.0f, 0.7f, 1.0f};
        light.pointLightOuterRadius = 2.5f;
        // The fade works on the lights listed here, so a wisp whose light is not added would not
        // fade with the others.
        fade.lights.emplace_back(&light);
    }
    // A separate object, because a switch placed on the wisps would go off together with them and
    // could not turn them on again at 20.
    engine::Object& hours = scene.CreateObject("WispsByNight");
    hours.SetActive(false);
    EnableDisableOnHour& night = hours.AddComponent<EnableDisableOnHour>();
    night.gameData = engine::Resources::Load<GameData>(GameDataPath);
    night.hourToEnable = 20;
    night.hourToDisable = 5;
    night.objects = {engine::Ref<engine::Object>(&wisps)};
    hours.SetActive(true);
}

// The raft over the bog: stepped on, it carries the hero along its poles to the far bank and back.
void AddRaft(engine::Scene& scene) {
    engine::Object& raft = AddProp(scene, "Raft", "FootBridge", SwampZone.At(9.0f, 13.0f));
    // The raft is something to stand on, so it is moved to the ground's layer, with an order of 20
    // inside it, in place of the sorting AddProp gave it.
    raft.GetComponent<engine::SpriteRenderer>()->sortingLayerName = "Ground";
    raft.GetComponent<engine::SpriteRenderer>()->sortingOrder = 20;
    // Off until the path, the rope, the interaction and the deck are in place; the last line of
    // the method switches it on.
    raft.SetActive(false);
    WayPoint& path = raft.AddComponent<WayPoint>();
    // The path goes from column 9 to column 4 and back to 9, so one ride is a round trip that ends
    // where it began, ready for the next.
    const float points[][2] = {{9.0f, 13.0f}, {4.0f, 13.0f}, {9.0f, 13.0f}};
    int n = 0;
    for (const auto& point : points) {
        // The poles belong to the scene and not to the raft, so they hold their places even when
        // the raft moves.
        engine::Object& pole = scene.CreateObject("RaftPole" + std::to_string(++n));
        pole.transform.SetPosition(SwampZone.At(point[0], point[1]));
        path.waypoints.emplace_back(&pole);
    }
    engine::Object& walker = scene.CreateObject("RaftWalker");
    walker.SetActive(false);
    PlayerFollowWaypoint& follow = walker.AddComponent<PlayerFollowWaypoint>();
    follow.wayPoint = engine::Ref<WayPoint>(&path);
    follow.gameData = engine::Resources::Load<GameData>(GameDataPath);
    walker.SetActive(true);
    engine::Object& ropeObject = raft.CreateChild("Rope");
    engine::LineRenderer& rope = ropeObject.AddComponent<engine::LineRenderer>();
    rope.startColor = rope.endColor = {0.45f, 0.32f, 0.2f, 1.0f};
    // The rope runs between the same two columns as the path, half a row north of it.
    rope.SetPositions({SwampZone.At(9.0f, 13.5f), SwampZone.At(4.0f, 13.5f)});
    LineRendererDrawer& drawer = ropeObject.AddComponent<LineRendererDrawer>();
    drawer.lineRenderer = engine::Ref<engine::LineRenderer>(&rope);
    const engine::Ref<LineRendererDrawer> drawerRef(&drawer);
    const engine::Ref<WayPoint> pathRef(&path);
    // Draw is called when the path reports its end, not when the ride starts.
    path.WayPointFinished.AddListener([drawerRef] {
        if (drawerRef) drawerRef->Draw();
    });
    // An interaction during a ride is ignored, so the path cannot be started a second time before
    // it has finished.
    AddInteractable(raft, {2.0f, 1.4f}).InteractionReceived.AddListener([pathRef] {
        if (pathRef && !pathRef->IsFollowing()) pathRef->FollowPath();
    });
    // While the hero is on the raft, the raft steers him.
    engine::Object& deck = raft.CreateChild("Deck");
    // The deck is slightly larger than the 2 by 1.4 interaction area, so the hero is already
    // inside the control area when he can start the ride.
    deck.AddComponent<engine::BoxCollider2D>().size = {2.5f, 1.5f};
    PlayerRemoteControlArea& control = deck.AddComponent<PlayerRemoteControlArea>();
    CollisionListener& listener = deck.AddComponent<CollisionListener>();
    listener.SetAsTrigger(true);
    control.area = engine::Ref<CollisionListener>(&listener);
    raft.SetActive(true);
}

void BuildSwampScene(engine::Scene& scene) {
    AddOutdoorBasics(scene, SwampScene, engine::Color(0.05f, 0.1f, 0.08f, 1.0f), "night", "night");
    art::BuildGround(scene, SwampGround());
    AddAmbience(scene, "LV_03_AMB_SWAMP_LOOP");
    // The same two ways are passed to RegisterZoneRoom below; the scene and the registered room
    // must agree on them.
    AddZoneWays(scene, SwampZone, SwampToJungle, SwampToTower);
    AddUnlockZoneTrigger(scene, SwampZone, Enums::MapZones::Swamp);
    AddBalloonStop(scene, "BalloonStop", SwampZone.At(LandingColumn - 2.5f, LandingRow));
    AddWeather(scene);
    AddWisps(scene);
    AddRaft(scene);
    AddLamp(scene, SwampZone.At(17.0f, 3.5f));
    AddLostBookSpot(scene, 5, SwampZone.At(8.0f, 3.0f));
}

} // namespace

// Registers the room with its gates as well as the builder, so the neighbouring scenes can refer
// to the swamp before it has been built.
void RegisterSwampScene(engine::Runtime& runtime) {
    RegisterZoneRoom(runtime.GetResources(), SwampScene, SwampToJungle, SwampToTower);
    RegisterOverworldScene(runtime, SwampScene, BuildSwampScene);
}

} // namespace content
