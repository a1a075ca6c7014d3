/*
 * Registers the jungle's room and builds its scene: the ground from a text map, the ways to the
 * neighbouring zones, and then the set pieces. Places within it are given as columns and rows of
 * one zone, which is itself derived from a landing point, so the whole scene shifts together. The
 * crawlway, the plant and the temple door follow one pattern: build the object switched off, fill
 * in its fields, then switch it on. Their listeners hold Refs and test them before each call, so
 * an event that outlives its target does nothing.
 */
#include "content/scenes/overworld/ScenesJungle.h"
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
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameData.h"
#include "foundation/util/CollisionListener.h"
#include "player/interaction/InteractionSource.h"
#include "player/movement/DirectionalTrigger.h"
#include "tower/blocks/Door.h"
#include "world/blockers/BloquerJungleDoor.h"
#include "world/blockers/DeactivateGatesEnabled.h"
#include "world/rewards/WateringPlantReward.h"
#include "world/scenery/ParallaxShafts.h"
#include "world/travel/TeleportWindowController.h"
#include "world/traversal/MazeDoor.h"
#include "world/weather/TriggerActivateLightShafts.h"
#include <memory>
#include <string>

namespace content {

namespace {

// Taken from the balloon's destination 7, so the landing place and the map cannot drift apart;
// reordering that table would move the jungle.
const Zone JungleZone = ZoneAroundLanding(
    {TeleportWindowController::Destinations[7].x, TeleportWindowController::Destinations[7].y});

// Clearings under the jungle's crowns, ferns and big leaves everywhere, a pond to the north-west.
art::GroundMap JungleGround() {
    // There are 19 strings of 31 characters, the first being the north edge, while the rows passed
    // to At grow northwards. The gaps of five in the first and last strings leave the road open.
    // The clump at columns 19 to 22 in the sixth to eighth strings is the thicket between the
    // crawl doors at column 21, so the two have to be moved together.
    return FramedGround(JungleZone,
                        {
                            "JJJJJJJJJJJJJ.....JJJJJJJJJJJJJ", "JJJjj.....jJJ.....JJj...j..jJJJ",
                            "JJ...........................JJ", "J..j....~~~~.......j.....j....J",
                            "J.....~~~~~~~..................", "J..j...~~~~~.......JJJJ........",
                            "J....j.............JJJJ..j.....", "JJ..........j.......JJ.........",
                            "J...j..........................", "J..............................",
                            "J......j.................j.....", "JJ..........JJJ................",
                            "J.........JJJJJ.....j.........J", "J...j.......JJJ...........j...J",
                            "J.......j..............j......J", "JJ............................J",
                            "J..j.........................JJ", "JJJ...j.........j........j..JJJ",
                            "JJJJJJJJJJJJJ.....JJJJJJJJJJJJJ",
                        },
                        'J', '.', 16);
}

// A crawlway through the thicket east of the road: the hero squeezes in at one end, small, and comes out
// at the other.
MazeDoor& AddCrawlDoor(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                       Enums::Direction into, float exitDirection) {
    // The sign of exitDirection says on which side of the door the open ground lies. For the south
    // door, with -1, the exit is at y -1.2 and the trigger area at -0.6, both south of it, while
    // the entry point is at +0.2, inside the thicket. The north door mirrors this with +1.
    engine::Object& door = AddProp(scene, name, "MazeDoor", at);
    door.SetActive(false);
    engine::Object& enter = door.CreateChild("Enter");
    enter.transform.SetLocalPosition({0.0f, exitDirection * -0.2f, 0.0f});
    engine::Object& exit = door.CreateChild("Exit");
    exit.transform.SetLocalPosition({0.0f, exitDirection * 1.2f, 0.0f});
    engine::Object& area = door.CreateChild("DoorArea");
    area.transform.SetLocalPosition({0.0f, exitDirection * 0.6f, 0.0f});
    area.AddComponent<engine::BoxCollider2D>().size = {1.0f, 0.8f};
    DirectionalTrigger& trigger = area.AddComponent<DirectionalTrigger>();
    trigger.collisionListener = engine::Ref<CollisionListener>(&area.AddComponent<CollisionListener>());
    // The direction points into the thicket: Up for the south door, Down for the north one. It has
    // to agree with the sign of exitDirection.
    trigger.allowedDirection = into;
    MazeDoor& maze = door.AddComponent<MazeDoor>();
    maze.gameData = engine::Resources::Load<GameData>(GameDataPath);
    // Plain pointers to the transforms of the door's own children, so those children must stay for
    // as long as the door is used.
    maze.enter = &enter.transform;
    maze.exit = &exit.transform;
    maze.directionalTrigger = engine::Ref<DirectionalTrigger>(&trigger);
    maze.fadeSprites = {engine::Ref<engine::SpriteRenderer>(door.GetComponent<engine::SpriteRenderer>())};
    // The hero shrinks on the way in and gets the usual size back on the way out. Both doors set
    // both flags, so the crawl works from either end.
    maze.scaleDownWhenPlayerEnter = true;
    maze.resetScaleWhenPlayerExit = true;
    door.SetActive(true);
    return maze;
}

void AddCrawlway(engine::Scene& scene) {
    MazeDoor& south =
        AddCrawlDoor(scene, "CrawlSouth", JungleZone.At(21.0f, 10.0f), Enums::Direction::Up, -1.0f);
    MazeDoor& north =
        AddCrawlDoor(scene, "CrawlNorth", JungleZone.At(21.0f, 14.5f), Enums::Direction::Down, 1.0f);
    // Each door needs the other, so the link can be made only when both exist. By then
    // AddCrawlDoor has switched them on, so connectedDoor is not yet set during their activation.
    south.connectedDoor = engine::Ref<MazeDoor>(&north);
    north.connectedDoor = engine::Ref<MazeDoor>(&south);
}

// A wilting plant in the glade: the watering can brings it to bloom.
void AddThirstyPlant(engine::Scene& scene, engine::Vector3 at) {
    // Wilted and blooming plant share one spot, and the reward swaps them through its enable and
    // disable lists. Only the wilted one is given a solid foot.
    engine::Object& wilted = AddProp(scene, "ThirstyPlant", "Plant.Thirsty", at, {0.6f, 0.4f});
    engine::Object& bloom = AddProp(scene, "BloomingPlant", "Plant.Bloom", at);
    bloom.SetActive(false);
    // The reward sits on an object of its own, because the wilted plant is among the things it
    // switches off.
    engine::Object& spot = scene.CreateObject("WateringSpot");
    spot.transform.SetPosition(at);
    spot.SetActive(false);
    WateringPlantReward& reward = spot.AddComponent<WateringPlantReward>();
    reward.id = "000_Jungle_ThirstyPlant";
    reward.objsToEnable = {engine::Ref<engine::Object>(&bloom)};
    reward.objsToDisable = {engine::Ref<engine::Object>(&wilted)};
    reward.wateringCanSprite = art::Art("Item.WateringCan");
    const engine::Ref<WateringPlantReward> rewardRef(&reward);
    // The area is 3 by 3 around the plant, far larger than its 0.6 by 0.4 foot, so the hero is
    // inside it before bumping into the plant.
    AddHeroArea(
        spot, "PlantArea", {}, {3.0f, 3.0f},
        [rewardRef] {
            if (rewardRef) rewardRef->OnPlayerEnter();
        },
        [rewardRef] {
            if (rewardRef) rewardRef->OnPlayerExit();
        });
    spot.SetActive(true);
}

// The old temple door on the west way: shut from this side until its lever is pulled.
void AddTempleDoor(engine::Scene& scene) {
    Door& door = AddStoneDoor(scene, "TempleDoor", JungleZone.At(1.0f, 9.0f), {1.0f, 3.0f});
    // The lock is kept apart from the door and the lever and refers to both, so it can be switched
    // on last without touching either.
    engine::Object& root = scene.CreateObject("TempleDoorLock");
    root.SetActive(false);
    BloquerJungleDoor& lock = root.AddComponent<BloquerJungleDoor>();
    lock.isItCavesOneWayDoor = false;
    lock.doorToUnlock = engine::Ref<Door>(&door);
    engine::Object& lever =
        AddProp(scene, "TempleLever", "Lever.Up", JungleZone.At(3.5f, 11.0f), {0.8f, 0.4f});
    lock.interactionSourceLever = engine::Ref<engine::Object>(&lever);
    const engine::Ref<BloquerJungleDoor> lockRef(&lock);
    // Pulling the lever goes through the lock and never to the door directly, so the lock stays
    // the single place that opens it.
    AddInteractable(lever, {1.0f, 1.2f}).InteractionReceived.AddListener([lockRef] {
        if (lockRef) lockRef->UnlockDoor();
    });
    root.SetActive(true);
}

// Sunbeams fall through the crowns over the glade in the day while the hero stands in it.
void AddSunbeamGlade(engine::Scene& scene, engine::Vector3 at) {
    engine::Object& glade = scene.CreateObject("SunbeamGlade");
    glade.transform.SetPosition(at);
    engine::BoxCollider2D& area = glade.AddComponent<engine::BoxCollider2D>();
    area.size = {8.0f, 5.0f};
    // A trigger and not a wall: the hero has to be able to walk into the glade for the beams to
    // appear.
    area.isTrigger = true;
    glade.AddComponent<TriggerActivateLightShafts>();
    glade.AddComponent<ParallaxShafts>();
}

void BuildJungleScene(engine::Scene& scene) {
    AddOutdoorBasics(scene, JungleScene, engine::Color(0.03f, 0.12f, 0.06f, 1.0f), "day", "night");
    art::BuildGround(scene, JungleGround());
    AddAmbience(scene, "LV_03_AMB_JUNGLE_LOOP");
    AddZoneWays(scene, JungleZone, JungleToCaves, JungleToSwamp);
    AddUnlockZoneTrigger(scene, JungleZone, Enums::MapZones::Jungle);
    // The row is negative, which puts the cave mouth beyond the map's southern edge, in line with
    // the road.
    AddProp(scene, "CaveMouth", "CaveMouth", JungleZone.At(Zone::RoadColumn, -2.2f));
    // Set 2.5 columns to the side of the landing place, so the stop does not cover the spot
    // itself.
    AddBalloonStop(scene, "BalloonStop", JungleZone.At(LandingColumn - 2.5f, LandingRow));
    AddCrawlway(scene);
    AddThirstyPlant(scene, JungleZone.At(6.0f, 12.0f));
    AddTempleDoor(scene);
    AddSunbeamGlade(scene, JungleZone.At(9.0f, 5.0f));
    // The gate is found by name among the root objects, so this has to come after the zone's ways
    // are built. If no root bears that name, no rearming object is made and nothing is reported.
    for (engine::Object* root : scene.RootObjects())
        if (root->name == "GateSouth")
            scene.CreateObject("GateSouthRearm").AddComponent<DeactivateGatesEnabled>().DoorEnterObject =
                engine::Ref<engine::Object>(root);
    AddLostBookSpot(scene, 4, JungleZone.At(5.0f, 3.0f));
}

} // namespace

void RegisterJungleScene(engine::Runtime& runtime) {
    // The two ways are the same pair, in the same order, as in AddZoneWays above; a change to one
    // call needs the same change in the other.
    RegisterZoneRoom(runtime.GetResources(), JungleScene, JungleToCaves, JungleToSwamp);
    RegisterOverworldScene(runtime, JungleScene, BuildJungleScene);
}

} // namespace content
