/*
 * Builds the tower's blocker room and the pieces of the hub that lead into and out of it.
 * RegisterBlockerRoom enters the scene builder, the gates' data and the room's data in the
 * runtime's store; the builder later loads that room data by path and hands it to the room and
 * offering controllers. MarkBlockerFloors flags the floors on both sides of the room, and
 * AddBlockerWays gives the hub's overwriter two sets of objects, the usual ways and the blocker
 * ones. Listeners reach their controllers through Refs that are tested when an event comes.
 */
#include "content/scenes/tower/ScenesBlockerRoom.h"
#include "content/art/ArtLibrary.h"
#include "content/art/kit/GroundMap.h"
#include "content/data/Items.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
#include "content/names/TowerRooms.h"
#include "content/scenes/boot/ScenesBag.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "foundation/util/CollisionListener.h"
#include "foundation/util/LineRendererDrawer.h"
#include "player/interaction/InteractionSource.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "tower/blockers/BlockerHUBOverWritter.h"
#include "tower/blockers/BlockerRoomController.h"
#include "tower/blockers/BlockerRoomData.h"
#include "tower/blockers/BlockerRoomOfferingController.h"
#include "tower/blockers/BlockerRoomOfferingStatue.h"
#include "tower/blockers/GoDownBlocker.h"
#include "tower/blockers/HubToBlockerRoomCutscene.h"
#include "tower/blocks/Door.h"
#include "tower/floors/TowerData.h"
#include "tower/hub/TowerHubController.h"
#include "world/gates/Gate.h"
#include "world/gates/GateConnector.h"
#include "world/gates/GateData.h"
#include <memory>
#include <string>
#include <vector>

namespace content {

namespace {

// The gates: where each stands, then (in the comment) where it leads.
constexpr const char* HubBlockerDoorGate = "Hub_BlockerDoor"; // the hub's blocker door -> the room's foot
constexpr const char* HubBlockerDownGate = "Hub_BlockerDown"; // the next floor's way down -> the room's top
constexpr const char* RoomBackGate = "Blocker_Back";          // the room's foot -> the blocker door
constexpr const char* RoomUpGate = "Blocker_Up";              // the room's top -> the next floor
constexpr const char* RoomUpGateNormal = "Blocker_UpNormal";  // the top of a room that is not the last

// An index into BlockerRoomData's Rooms: 0 is the one entry that MakeBlockerRoomData pushes.
// MarkBlockerFloors writes it on both floors around the room.
constexpr int BlockerRoomPosition = 0;
constexpr int LastBlockerRoomPosition = 0; // the pack's only blocker room is also the last
// Shared by the statue's request and the pickup in the room, so what lies there is what the statue
// asks for.
constexpr int AppleItemId = 2;

// The hub's places (see the hub's own layout).
constexpr engine::Vector3 HubUpStairsAt{-27.0f, 57.4f, 0.0f};
constexpr engine::Vector3 HubDownStairsAt{-46.0f, 51.0f, 0.0f};
constexpr engine::Vector3 BlockerDoorAt{-27.0f, 56.2f, 0.0f};

// The room's places.
constexpr engine::Vector3 RoomEntry{0.0f, -3.0f, 0.0f};
constexpr engine::Vector3 RoomDoorAt{0.0f, 3.5f, 0.0f};
constexpr float StandsY = 0.4f;
// Indexed by the positions that OfferingRoomRules gives, so those must stay within 0 to 4.
// Position 2 is the middle stand, at x 0.0.
constexpr float StandsX[5] = {-4.8f, -2.4f, 0.0f, 2.4f, 4.8f};

// Makes the object a fixed obstacle. Callers pass half the height as the upward offset, so the box
// rises from the object's foot: for a door leaf of height 0.6 and offset 0.3 it runs from 0.0 to
// 0.6.
void AddSolid(engine::Object& object, engine::Vector2 size, engine::Vector2 offset) {
    object.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    engine::BoxCollider2D& box = object.AddComponent<engine::BoxCollider2D>();
    box.size = size;
    box.offset = offset;
}

// Draws on the Ground layer, with the floor rather than among the upright things. The renderer is
// returned so that a caller can tint it, as the stairs down do.
engine::SpriteRenderer& FlatLook(engine::Object& object, const char* art, int order) {
    engine::SpriteRenderer& look = object.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art(art);
    look.sortingLayerName = "Ground";
    look.sortingOrder = order;
    return look;
}

// A stone hall with a doorway at its foot and one behind the rune door at its top.
art::GroundMap BlockerRoomGround() {
    art::GroundMap map;
    map.origin = {-7.5f, -6.0f};
    map.seed = 50;
    // Thirteen rows of sixteen characters. The open pair in the 8th and 9th columns makes both
    // doorways, so an edit has to keep the row lengths equal and the pair in line with the doors
    // and gates, which stand at x 0.
    map.rows = {
        "+++++++oo+++++++", "+^^^^^^oo^^^^^^+", "#######oo#######", "#oooooooooooooo#", "#oooooooooooooo#",
        "#oooooooooooooo#", "#oooooooooooooo#", "#oooooooooooooo#", "#oooooooooooooo#", "#oooooooooooooo#",
        "#oooooooooooooo#", "#######oo#######", "#######oo#######",
    };
    return map;
}

// Needs the two hub gates' data in the store already, because it loads them by path.
// RegisterBlockerRoom therefore adds the gates first.
std::shared_ptr<BlockerRoomData> MakeBlockerRoomData(engine::ResourceStore& store) {
    auto data = std::make_shared<BlockerRoomData>();
    data->name = "BlockerRoomData";
    BlockerRoomDataSettings room;
    room.roomID = BlockerRoomId;
    // One statue and one item to give. The scene builder reads this count too, to choose which
    // stands get a line to the door.
    room.StatuesOnRoom = 1;
    room.ItemsNeeded = {FindItem(AppleItemId)};
    // BlockerBeforeFloor is the floor that has this room before it, not the floor below:
    // MarkBlockerFloors sets havePrevBlockerRoom on it. It is the floor reached by going up.
    room.nextRoomIndex = BlockerBeforeFloor;
    // Gates are named by where they stand, so the room's way up points to the next floor's way
    // down, and its way back points to the hub's blocker door.
    room.UpGate = store.Load<GateData>(GatePath(HubBlockerDownGate));
    room.BackGate = store.Load<GateData>(GatePath(HubBlockerDoorGate));
    room.HasMoreDecorations = true;
    room.FloorColor = {0.86f, 0.84f, 0.96f, 1.0f};
    room.WallsColor = {0.8f, 0.78f, 0.95f, 1.0f};
    room.CornersColor = {0.7f, 0.68f, 0.85f, 1.0f};
    room.DoorColor = {0.85f, 0.95f, 1.0f, 1.0f};
    data->Rooms.push_back(std::move(room));
    // Stored under the same path that the scene builder loads from and that RegisterBlockerRoom
    // checks before calling here.
    store.Add(BlockerRoomDataPath, data);
    return data;
}

void AddRoomLights(engine::Scene& scene) {
    engine::Light2D& hall = scene.CreateObject("BlockerLight").AddComponent<engine::Light2D>();
    hall.lightType = engine::Light2DType::Global;
    hall.color = {0.66f, 0.66f, 0.88f, 1.0f};
    for (float side : {-6.0f, 6.0f}) {
        engine::Object& lamp =
            AddProp(scene, "BlockerLamp", "Lamp.On", {side, 2.6f, 0.0f}, {0.5f, 0.4f}, 0.1f);
        engine::Object& glow = lamp.CreateChild("BlockerLampLight");
        // The light hangs two units above the lamp's foot, at the height of 4.6 for a lamp at 2.6.
        glow.transform.SetLocalPosition({0.0f, 2.0f, 0.0f});
        engine::Light2D& light = glow.AddComponent<engine::Light2D>();
        light.color = {1.0f, 0.85f, 0.55f, 1.0f};
        light.pointLightOuterRadius = 4.5f;
    }
}

// Builds one statue, switched off and without a place. The caller hands it to the offering
// controller, which also holds the stands; nothing here moves the statue or turns it on.
BlockerRoomOfferingStatue& AddStatue(engine::Scene& scene, int index) {
    engine::Object& root = scene.CreateObject("OfferingStatue" + std::to_string(index));
    root.SetActive(false);
    AddLook(root, "Blocker.Statue");
    AddSolid(root, {1.4f, 0.5f}, {0.0f, 0.25f});
    BlockerRoomOfferingStatue& statue = root.AddComponent<BlockerRoomOfferingStatue>();
    // Has to follow AddLook, which gives the root its renderer. The renderers made below sit on
    // child objects and are kept in fields of their own.
    statue.rend = engine::Ref<engine::SpriteRenderer>(root.GetComponent<engine::SpriteRenderer>());
    statue.completedSprite = art::Art("Blocker.Statue.Fed");
    engine::Object& shown = root.CreateChild("ItemDisplay");
    shown.transform.SetLocalPosition({0.0f, 1.35f, 0.0f});
    shown.transform.SetLocalScale({0.7f, 0.7f, 1.0f}); // the item held in the bowl
    engine::SpriteRenderer& display = shown.AddComponent<engine::SpriteRenderer>();
    // One above the lens at 39. Both pictures have the same place and scale, so a given item
    // covers the faint shape of the one asked for.
    display.sortingOrder = 40;
    shown.SetActive(false);
    statue.itemDisplay = engine::Ref<engine::SpriteRenderer>(&display);
    // What the statue asks for, a faint shape over the empty bowl.
    engine::Object& asked = root.CreateChild("ItemDisplayLens");
    asked.transform.SetLocalPosition({0.0f, 1.35f, 0.0f});
    asked.transform.SetLocalScale({0.7f, 0.7f, 1.0f});
    engine::SpriteRenderer& lens = asked.AddComponent<engine::SpriteRenderer>();
    lens.color = {0.6f, 0.9f, 1.0f, 0.45f};
    lens.sortingOrder = 39;
    statue.itemDisplayLens = engine::Ref<engine::SpriteRenderer>(&lens);
    engine::Object& spot = root.CreateChild("OfferingInteraction");
    // Below the statue's foot, since the solid box fills the space from 0.0 to 0.5 above it and
    // the hero has to be able to stand at the spot.
    spot.transform.SetLocalPosition({0.0f, -0.6f, 0.0f});
    InteractionSource& use = AddInteractable(spot, {1.8f, 1.4f});
    use.InteractionReceived.Bind(engine::Ref<BlockerRoomOfferingStatue>(&statue),
                                 &BlockerRoomOfferingStatue::TryGiveItem);
    statue.interaction = engine::Ref<engine::Object>(&spot);
    statue.statueId = index;
    return statue;
}

// A gilded line in the floor from a statue's stand to the door.
LineRendererDrawer& AddLevelLine(engine::Scene& scene, float fromX) {
    engine::Object& object = scene.CreateObject("LevelLine");
    engine::LineRenderer& line = object.AddComponent<engine::LineRenderer>();
    line.startColor = line.endColor = {1.0f, 0.85f, 0.4f, 1.0f};
    line.startWidth = line.endWidth = 0.16f;
    line.sortingLayerName = "Ground";
    line.sortingOrder = 30;
    // Up from the stand, across at height 1.8, then up to just short of the door. From x -2.4 the
    // points are (-2.4, 0.1), (-2.4, 1.8), (0.0, 1.8) and (0.0, 3.3). From the middle stand the
    // second and third points coincide.
    line.SetPositions({{fromX, StandsY - 0.3f, 0.0f},
                       {fromX, 1.8f, 0.0f},
                       {0.0f, 1.8f, 0.0f},
                       {0.0f, RoomDoorAt.y - 0.2f, 0.0f}});
    LineRendererDrawer& drawer = object.AddComponent<LineRendererDrawer>();
    drawer.lineRenderer = engine::Ref<engine::LineRenderer>(&line);
    drawer.durationBeteweenPoints = 0.3f;
    return drawer;
}

void BuildBlockerRoomScene(engine::Scene& scene) {
    PrepareTowerRoom(scene, BlockerRoomScene, RoomEntry, engine::Color(0.05f, 0.04f, 0.09f, 1.0f));
    engine::Object& ground = art::BuildGround(scene, BlockerRoomGround());
    AddRoomLights(scene);
    engine::Object& hallView =
        AddCamera(scene.CreateObject("BlockerHallViewRig"), "BlockerHallView", {0.0f, 0.0f, 0.0f}, 6.9f);
    // Lower than the statues' view at 18, so the hall is what shows while that view is off.
    hallView.GetComponent<engine::VirtualCamera>()->priority = 15;
    hallView.SetActive(true);

    const auto blockerData = engine::Resources::Load<BlockerRoomData>(BlockerRoomDataPath);
    const auto towerData = engine::Resources::Load<TowerData>(TowerDataPath);

    engine::Object& root = scene.CreateObject("BlockerRoom");
    root.SetActive(false); // every reference goes in before the room starts
    BlockerRoomController& room = root.AddComponent<BlockerRoomController>();
    room.blockerRoomData = blockerData;
    room.towerData = towerData;
    room.lastBlockerRoomIndex = LastBlockerRoomPosition;
    // The first tilemap is taken as the floor and the rest as walls, so this relies on the order
    // in which BuildGround creates them. With three maps, map 0 is the floor and maps 1 and 2 are
    // walls; with none, both fields stay as they were.
    const std::vector<engine::Tilemap*> maps = ground.GetComponentsInChildren<engine::Tilemap>();
    if (!maps.empty()) room.floorTiles = engine::Ref<engine::Tilemap>(maps.front());
    for (size_t k = 1; k < maps.size(); ++k)
        room.wallTiles.emplace_back(maps[k]);

    // The rune door at the top, and the ways out.
    engine::Object& doorRoot = scene.CreateObject("BlockerRoomDoor");
    doorRoot.transform.SetPosition(RoomDoorAt);
    // Picture and solid sit on a leaf under the root. What the Door does to its doorObject then
    // leaves the root alone, along with the focus camera hung on it further down.
    engine::Object& leaf = doorRoot.CreateChild("BlockerRoomDoorLeaf");
    engine::SpriteRenderer& leafLook = AddLook(leaf, "Blocker.Door");
    AddSolid(leaf, {2.2f, 0.6f}, {0.0f, 0.3f});
    Door& door = doorRoot.AddComponent<Door>();
    door.doorObject = engine::Ref<engine::Object>(&leaf);
    room.DoorRenderers.emplace_back(&leafLook);

    // Two gates share this place, one for a room with more blocker rooms after it and one for the
    // last. Both have the room's own gate as their destination here; the hub's gates are in the
    // room data as UpGate and BackGate.
    Gate& up =
        AddGate(scene, "BlockerUpGate", {0.0f, 5.4f, 0.0f}, {0.0f, 1.0f}, RoomUpGateNormal, RoomUpGate);
    Gate& upFinal =
        AddGate(scene, "BlockerUpGateFinal", {0.0f, 5.4f, 0.0f}, {0.0f, 1.0f}, RoomUpGate, RoomUpGate);
    // The hub's way down leads to RoomUpGate, which is this gate, so a hero coming back down
    // arrives here. From the gate at 5.4 the point drops to 2.4, which is below the door at 3.5.
    upFinal.spawnPoint->transform.SetLocalPosition({0.0f, -3.0f, 0.0f}); // in front of the door, inside
    Gate& back =
        AddGate(scene, "BlockerBackGate", {0.0f, -5.6f, 0.0f}, {0.0f, -1.0f}, RoomBackGate, RoomBackGate);
    room.upGate = engine::Ref<Gate>(&up);
    room.upgateFinal = engine::Ref<Gate>(&upFinal);
    room.backGate = engine::Ref<Gate>(&back);
    const engine::Ref<BlockerRoomController> roomRef(&room);
    AddHeroArea(up.GetObject(), "ChangeRoom", {0.0f, 0.6f, 0.0f}, {2.0f, 0.6f}, [roomRef] {
        if (roomRef) roomRef->ChangeRoom();
    });
    AddHeroArea(upFinal.GetObject(), "ChangeRoom", {0.0f, 0.6f, 0.0f}, {2.0f, 0.6f}, [roomRef] {
        if (roomRef) roomRef->ChangeRoom();
    });
    GoDownBlocker& down = back.GetObject().AddComponent<GoDownBlocker>();
    // The floor that has this room after it, so going back returns to the floor the hero climbed
    // from.
    down.towerFloorSaveIndex = BlockerAfterFloor;
    const engine::Ref<GoDownBlocker> downRef(&down);
    AddHeroArea(back.GetObject(), "GoDownToBlocker", {0.0f, -0.6f, 0.0f}, {2.0f, 0.6f}, [downRef] {
        if (downRef) downRef->GoDownToBlocker();
    });

    // Small things along the walls, in the room's floor colour when the room has them.
    engine::Object& decorations = scene.CreateObject("BlockerDecorations");
    for (float x : {-6.2f, 6.2f}) {
        engine::Object& rock = decorations.CreateChild("BlockerRock");
        rock.transform.SetPosition({x, -3.6f, 0.0f});
        AddLook(rock, x < 0.0f ? "Hub.Rock.A" : "Hub.Rock.B");
    }
    room.decorationsVariations.emplace_back(&decorations);

    // The offering: the statues on their stands, the lines to the door, the cameras.
    BlockerRoomOfferingController& offering = root.AddComponent<BlockerRoomOfferingController>();
    offering.towerData = towerData;
    offering.blockerRoomData = blockerData;
    offering.door = engine::Ref<Door>(&door);
    for (int k = 0; k < 5; ++k) {
        engine::Object& stand = scene.CreateObject("StatueStand" + std::to_string(k));
        stand.transform.SetPosition({StandsX[k], StandsY, 0.0f});
        // Written by index and not appended, so the controller's list must already have room for
        // five stands, and for three statues in the loop below.
        offering.statuePosiblePositions[static_cast<size_t>(k)] = engine::Ref<engine::Object>(&stand);
    }
    for (int k = 0; k < 3; ++k)
        offering.statues[static_cast<size_t>(k)] =
            engine::Ref<BlockerRoomOfferingStatue>(&AddStatue(scene, k));
    // Without data, or with an empty list of rooms, no lines are drawn. Otherwise the first room's
    // statue count picks the stands, and the lines are added in the order of those positions.
    if (blockerData && !blockerData->Rooms.empty()) {
        const auto positions = OfferingRoomRules::Positions(blockerData->Rooms.front().StatuesOnRoom);
        for (int position : positions)
            offering.levelLines.emplace_back(&AddLevelLine(scene, StandsX[static_cast<size_t>(position)]));
    }
    offering.focusDoorCamera =
        engine::Ref<engine::Object>(&AddCamera(doorRoot, "FocusDoorCamera", {0.0f, -1.0f, 0.0f}, 4.5f));
    engine::Object& statuesView = AddCamera(root, "StatuesCamera", {0.0f, StandsY + 0.8f, 0.0f}, 5.5f);
    // Above the hall view's 15, so this view takes over while the hero is in the statues' area and
    // gives way when it is switched off.
    statuesView.GetComponent<engine::VirtualCamera>()->priority = 18;
    engine::Object& trigger = scene.CreateObject("StatuesCameraTrigger");
    trigger.transform.SetPosition({0.0f, StandsY - 1.2f, 0.0f});
    const engine::Ref<engine::Object> viewRef(&statuesView);
    AddHeroArea(
        trigger, "StatuesArea", {}, {11.0f, 2.4f},
        [viewRef] {
            if (viewRef) viewRef->SetActive(true);
        },
        [viewRef] {
            if (viewRef) viewRef->SetActive(false);
        });
    // Hidden with the trigger, the statues' view goes too.
    offering.statuesCameraTrigger = engine::Ref<engine::Object>(&trigger);
    const engine::Ref<Door> doorRef(&door);
    // The hero may still be in the statues' area when the door opens. Without this the view, which
    // outranks the hall's, would stay on until he left the area.
    door.DoorOpenedEvent.AddListener([viewRef] {
        if (viewRef) viewRef->SetActive(false);
    });

    // Windfall apples by the way in: what the statue asks for is at hand.
    AddWorldPickup(scene, "BlockerApple", AppleItemId, 1, {-5.2f, -3.2f, 0.0f}, "BlockerRoomApple");
    // Comes last: the room and offering controllers are both on this object and need their data,
    // door, gates, stands and statues filled in before they start.
    root.SetActive(true);
}

} // namespace

void MarkBlockerFloors(TowerData& tower) {
    // Floors are matched by SaveIndex, not by their place in the list. The two tests are separate,
    // so one floor could take both marks, and a floor matching neither is left as it is. Running
    // this again writes the same values.
    for (TowerData::RoomData& floor : tower.Rooms) {
        if (floor.SaveIndex == BlockerAfterFloor) {
            floor.haveNextBlockerRoom = true;
            floor.nextBlockerRoomIndex = BlockerRoomPosition;
            // The same colour as DoorColor in the room's data; change them together to keep the
            // hub's door and the room's door alike.
            floor.blockerRoomDoorColor = {0.85f, 0.95f, 1.0f, 1.0f};
        }
        if (floor.SaveIndex == BlockerBeforeFloor) {
            floor.havePrevBlockerRoom = true;
            floor.prevBlockerRoomIndex = BlockerRoomPosition;
        }
    }
}

void AddBlockerWays(engine::Scene& scene, engine::Object& hubRoot, TowerHubController& hub,
                    const HubWays& ways) {
    // Holds the hub's usual ways and the blocker ways side by side, so that one set can stand in
    // for the other. This function fills the lists and leaves the choice between them to the
    // overwriter.
    BlockerHUBOverWritter& overwriter = hubRoot.AddComponent<BlockerHUBOverWritter>();
    overwriter.towerController = engine::Ref<TowerHubController>(&hub);
    overwriter.defaultUpGateObjects = {engine::Ref<engine::Object>(&ways.stairsUp),
                                       engine::Ref<engine::Object>(&ways.nextRoomDoor)};
    overwriter.defaultDownGateObjects = {engine::Ref<engine::Object>(&ways.stairsDown)};
    overwriter.defaultDownListener = engine::Ref<engine::Object>(&ways.downTrigger);
    // The opener is the one optional piece of HubWays; when it is null the overwriter's field is
    // left untouched.
    if (ways.heartDoorOpener)
        overwriter.heartDoorOpenerCol = engine::Ref<engine::Object>(ways.heartDoorOpener);

    // Up: the rune door where the floor door stands, the stairs behind it, the gate at their top.
    engine::Object& stairs = scene.CreateObject("BlockerStairsUp");
    stairs.transform.SetPosition(HubUpStairsAt);
    FlatLook(stairs, "Hub.Stairs.Up", 20);
    engine::Object& doorRoot = scene.CreateObject("BlockerDoor");
    doorRoot.transform.SetPosition(BlockerDoorAt);
    engine::Object& leaf = doorRoot.CreateChild("BlockerDoorLeaf");
    engine::SpriteRenderer& leafLook = AddLook(leaf, "Blocker.Door");
    AddSolid(leaf, {2.2f, 0.6f}, {0.0f, 0.3f});
    // A child of the leaf, so the glow disappears with it. The walk also gets the seal by itself,
    // as upGateToBlock.
    engine::Object& seal = leaf.CreateChild("BlockerDoorSeal");
    seal.transform.SetLocalPosition({0.0f, 1.4f, 0.0f});
    engine::Light2D& sealLight = seal.AddComponent<engine::Light2D>();
    sealLight.color = {0.5f, 0.85f, 1.0f, 1.0f};
    sealLight.pointLightOuterRadius = 2.2f;
    Door& door = doorRoot.AddComponent<Door>();
    door.doorObject = engine::Ref<engine::Object>(&leaf);
    hub.Door_BlockerDoor.emplace_back(&leafLook);
    overwriter.nextBlockerDoor = engine::Ref<Door>(&door);
    // This assignment replaces the whole list, so it has to come before the gate's trigger is
    // appended below.
    overwriter.BlockerUpGateObjects = {engine::Ref<engine::Object>(&stairs),
                                       engine::Ref<engine::Object>(&doorRoot)};

    // At the stairs' top: the walk ends in it, and once the door is open the hero walks in himself.
    Gate& gate = AddGate(scene, "BlockerDoorGate", HubUpStairsAt + engine::Vector3{0.0f, 0.3f, 0.0f},
                         {0.0f, 1.0f}, HubBlockerDoorGate, RoomBackGate);
    // The trigger's object joins the swapped set, not the gate itself. A gate without an outer
    // listener adds nothing.
    if (CollisionListener* outer = gate.gateActivatorListener.Get())
        overwriter.BlockerUpGateObjects.emplace_back(&outer->GetObject());

    // The walk: round the statue to the door, and on through it.
    engine::Object& pathObject = scene.CreateObject("BlockerDoorPath");
    WayPoint& path = pathObject.AddComponent<WayPoint>();
    // In walking order. The last point, at 57.6, lies beyond the door at 56.2 and just under the
    // gate at 57.7, which is how the walk comes to end in the gate.
    const engine::Vector3 points[] = {
        {-38.5f, 50.2f, 0.0f}, {-29.0f, 50.2f, 0.0f}, {-27.0f, 54.2f, 0.0f}, {-27.0f, 57.6f, 0.0f}};
    int n = 0;
    for (const engine::Vector3& at : points) {
        engine::Object& point = pathObject.CreateChild("BlockerDoorPoint" + std::to_string(++n));
        point.transform.SetPosition(at);
        path.waypoints.emplace_back(&point);
    }
    HubToBlockerRoomCutscene& walk = hubRoot.AddComponent<HubToBlockerRoomCutscene>();
    walk.towerController = engine::Ref<TowerHubController>(&hub);
    walk.zadPath = engine::Ref<WayPoint>(&path);
    walk.doorData = engine::Ref<Door>(&door);
    walk.upGateToBlock = engine::Ref<engine::Object>(&seal);
    walk.gateToActivate = engine::Ref<Gate>(&gate);
    // The walk and the door in view, and nothing of the dark beyond the hall's east wall.
    walk.focusCamera =
        engine::Ref<engine::Object>(&AddCamera(doorRoot, "BlockerDoorCamera", {-6.5f, -1.7f, 0.0f}, 5.0f));
    overwriter.hubToBlockerController = engine::Ref<HubToBlockerRoomCutscene>(&walk);

    // Down, on the floor after the room: the stairs lead back into it.
    Gate& downGate =
        AddGate(scene, "BlockerDownGate", HubDownStairsAt, {-1.0f, 0.0f}, HubBlockerDownGate, RoomUpGate);
    engine::Object& downStairs = scene.CreateObject("BlockerStairsDown");
    downStairs.transform.SetPosition(HubDownStairsAt);
    // The same stairs picture as any flat look, tinted a pale blue to set the way into the blocker
    // room apart.
    FlatLook(downStairs, "Hub.Stairs.Down", 20).color = {0.8f, 0.9f, 1.0f, 1.0f};
    const engine::Ref<BlockerHUBOverWritter> overwriterRef(&overwriter);
    CollisionListener& goDown = AddHeroArea(downGate.GetObject(), "GoToDownFloor", {-0.6f, 0.0f, 0.0f},
                                            {0.6f, 2.0f}, [overwriterRef] {
                                                if (overwriterRef) overwriterRef->GoToDownFloor();
                                            });
    // Assigned first and appended to afterwards, as with the way up: the stairs' picture, the area
    // that calls GoToDownFloor, then the gate's outer trigger if it has one.
    overwriter.BlockerDownGateObjects = {engine::Ref<engine::Object>(&downStairs),
                                         engine::Ref<engine::Object>(&goDown.GetObject())};
    if (CollisionListener* outer = downGate.gateActivatorListener.Get())
        overwriter.BlockerDownGateObjects.emplace_back(&outer->GetObject());
}

// Order matters here. The gates' data goes in first, because making the room's data loads two of
// those gates from the store.
void RegisterBlockerRoom(engine::Runtime& runtime) {
    engine::ResourceStore& store = runtime.GetResources();
    RegisterTowerRoom(runtime, BlockerRoomScene, BuildBlockerRoomScene);
    const std::string roomPath = RoomPath(BlockerRoomScene);
    const std::string hubPath = RoomPath(TowerHubScene);
    // A gate is recorded under the scene it stands in, not the one it leads to: these three under
    // the room's path, the next two under the hub's.
    for (const char* id : {RoomBackGate, RoomUpGate, RoomUpGateNormal})
        AddGateData(store, id, roomPath.c_str());
    for (const char* id : {HubBlockerDoorGate, HubBlockerDownGate})
        AddGateData(store, id, hubPath.c_str());
    // Room data already in the store is kept, so registering again does not replace it.
    if (!store.Contains(BlockerRoomDataPath)) MakeBlockerRoomData(store);
}

} // namespace content
