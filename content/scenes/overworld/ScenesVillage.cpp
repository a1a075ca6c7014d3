/*
 * Builds the village square and the inside of Zad's house, and adds two pieces that belong
 * elsewhere: the forest's gate to the village and the hub's window for resting in bed.
 * RegisterVillageScenes stores the room and gate records and hands the two builders to the
 * runtime. Gates work in pairs across scenes, with the same two names in opposite order at either
 * end. Resting starts at the bed, which asks InternalRoomsController to open the window, whose OK
 * button calls the controller that takes the coins. The house rooms and the library are built
 * inactive and switched on last, once their controllers have their references.
 */
#include "content/scenes/overworld/ScenesVillage.h"
#include "content/art/ArtLibrary.h"
#include "content/art/InterfaceArt.h"
#include "content/art/kit/GroundMap.h"
#include "content/kit/CompanionCamp.h"
#include "content/kit/OverworldArrival.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/SharedPieces.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
#include "content/names/Rewards.h"
#include "content/names/WorldScenes.h"
#include "content/scenes/overworld/AquariumPedestal.h"
#include "content/scenes/overworld/HouseBook.h"
#include "content/scenes/overworld/WardrobeMirror.h"
#include "content/scenes/overworld/GardenPlot.h"
#include "content/scenes/overworld/HouseDecoration.h"
#include "content/scenes/overworld/HouseDecorationTutorial.h"
#include "content/scenes/overworld/FarmArea.h"
#include "content/scenes/overworld/FlowerStorePedestal.h"
#include "content/scenes/overworld/VillageStoryPeople.h"
#include "content/scenes/overworld/ScenesHotel.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/core/Room.h"
#include "foundation/core/RoomData.h"
#include "foundation/localization/TextTranslate.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/ui/WindowsController.h"
#include "foundation/util/CollisionListener.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "world/gates/Gate.h"
#include "world/gates/GateConnector.h"
#include "world/gates/GateData.h"
#include "world/houses/InternalRoomsController.h"
#include "world/houses/LibraryController.h"
#include "world/houses/PassTheTimeController.h"
#include "world/seats/SittingArea.h"
#include <memory>
#include <string>
#include <utility>

namespace content {

namespace {

// The village square in its ring of trees: cobbles in the middle, the road in from the forest at
// the south, Zad's door at the north, a pond to the west. Cell centres on whole units.
art::GroundMap VillageGround() {
    // The 37 rows run from north to south and the 59 columns from west to east, with `origin` at
    // the south-west cell. Column 33, the middle of the three path cells below Zad's door, lands
    // on x = -29 + 33 = 4, the x of his gate and house front. Column 29, the middle of the south
    // road, lands on 0, where the forest gate stands. Those positions are written out again in
    // BuildVillageScene, so shifting the drawing or the origin means shifting them too.
    art::GroundMap map;
    map.origin = {-29.0f, -18.0f};
    map.seed = 2;
    map.rows = {
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTt.....................pTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTT.........b..........b..TTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTT..............===......TTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTT...=====......===......TTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTT...=====......===..,,..TTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTT........ooooooooo..,...TTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTp.......ooooooooo.....aTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTT.,......ooooooooo......TTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTT.,......ooooooooo=====.TTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTT........ooooooooo=====.TTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTt.....b.ooooooooo......TTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTT.::::...ooooooooo.....tTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTT.:~~:.....===.....r....TTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTT.~~~:...,.===.,......,.TTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTT.::::...,,===,,.....,..TTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTT..........===..........TTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTt....a....===...t...p.tTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
    };
    return map;
}

// Zad's house: the central room, the bedroom to the left and the workroom to the right, walls all
// round, nothing between them. Cell centres on whole units across and half units up. The walls are
// one cell thick: the hero arriving in the village stands where the north wall would be, and the
// house is still loaded for a moment then.
art::GroundMap ZadHouseGround() {
    // Column 24 is x = 0, so the central floor covers cells -3 to 3, the bedroom -22 to -18 and
    // the workroom 18 to 22. That puts the middles of the side rooms at -20 and 20, where their
    // cameras stand. The walls have no opening drawn in them: the hero crosses the gaps by the
    // door areas set up in BuildZadHouseScene. Blanks count as columns, so dropping one would
    // slide everything to its right.
    art::GroundMap map;
    map.origin = {-24.0f, -4.5f};
    map.seed = 3;
    map.rows = {
        " +++++++            +++++++++            +++++++ ",
        " +^^^^^+            +^^^^^^^+            +^^^^^+ ",
        " #######            #########            ####### ",
        " #_____#            #_______#            #_____# ",
        " #_____#            #_______#            #_____# ",
        " #_____#            #_______#            #_____# ",
        " #_____#            #_______#            #_____# ",
        " #_____#            #_______#            #_____# ",
        " #_____#            #_______#            #_____# ",
        " #######            #########            ####### ",
        "                                                 ",
    };
    return map;
}

// A house standing on its base line, `doorway` wide open in the middle of its front: solid to either
// side of the door, so the hero walks in only through it.
void AddHouseFront(engine::Scene& scene, const std::string& name, const char* art, engine::Vector3 base,
                   float width, float doorway) {
    engine::Object& house = scene.CreateObject(name);
    house.transform.SetPosition(base);
    AddLook(house, art);
    // For Zad's house, 6.4 wide with a 0.8 doorway, this gives (6.4 - 0.8) / 2 = 2.8, and the wall
    // centres lie 0.4 + 1.4 = 1.8 to either side of the base. With the base at x = 4 the walls
    // cover 0.8 to 3.6 and 4.4 to 7.2, and the door is the gap between. `width` has to be larger
    // than `doorway`, or there is no wall left to build.
    const float side = (width - doorway) * 0.5f;
    const float depth = 1.1f;
    for (int i = 0; i < 2; ++i) {
        const float dir = i == 0 ? -1.0f : 1.0f;
        // Lifting the wall by half its depth puts its south edge on the base line, so nothing
        // solid sticks out in front of the house.
        AddWall(scene, name + (i == 0 ? "WallWest" : "WallEast"),
                base + engine::Vector3{dir * (doorway * 0.5f + side * 0.5f), depth * 0.5f, 0.0f},
                {side, depth});
    }
}

// Furniture: a look and, for what one cannot walk through, a collider at its foot.
void AddFurniture(engine::Scene& scene, const std::string& name, const char* art, engine::Vector3 at,
                  engine::Vector2 solid, float feet = 0.0f) {
    engine::Object& thing = scene.CreateObject(name);
    thing.transform.SetPosition(at);
    AddLook(thing, art, feet);
    // A zero or negative width gives a thing without a collider; the height is not looked at here.
    if (solid.x <= 0.0f) return;
    engine::BoxCollider2D& foot = thing.AddComponent<engine::BoxCollider2D>();
    foot.size = solid;
    // Half the height up, less `feet`, sets the collider's lower edge `feet` below the object's
    // position. A table 0.5 deep with `feet` at 0 gets an offset of 0.25 and is solid from its
    // position northwards, so the hero can come right up to its front.
    foot.offset = {0.0f, solid.y * 0.5f - feet};
}

// A mat on the floor (by default where a way leads on); it lies under everything that stands.
engine::SpriteRenderer& AddMat(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                               const char* art = "Doormat") {
    // The renderer is returned so that a caller can still turn the mat, as is done for the side
    // doors in Zad's house. No collider is added, so the mat does not stop the hero.
    engine::Object& mat = scene.CreateObject(name);
    mat.transform.SetPosition(at);
    engine::SpriteRenderer& look = mat.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art(art);
    look.sortingLayerName = "Ground";
    look.sortingOrder = 10;
    return look;
}

// A camera for one part of a room. It is built inactive, so its priority of 20 counts for nothing
// until something switches it on.
engine::Object& AddRoomCamera(engine::Scene& scene, const std::string& name, engine::Vector3 position) {
    engine::Object& camera = scene.CreateObject(name);
    camera.transform.SetPosition(position);
    engine::VirtualCamera& virtualCamera = camera.AddComponent<engine::VirtualCamera>();
    virtualCamera.priority = 20;
    virtualCamera.orthographicSize = GameplayViewSize;
    camera.SetActive(false);
    return camera;
}

// A bare object that marks a place. The house and library controllers take these as the points
// where the hero is set down, so what matters about a spot is its position.
engine::Object& AddSpot(engine::Scene& scene, const std::string& name, engine::Vector3 position) {
    engine::Object& spot = scene.CreateObject(name);
    spot.transform.SetPosition(position);
    return spot;
}

// A look, a point to sit on and an interaction that seats the hero. The sit point is a child of
// the bench, so it follows when the bench is placed elsewhere.
void AddBench(engine::Scene& scene, engine::Vector3 position) {
    engine::Object& bench = scene.CreateObject("Bench");
    bench.transform.SetPosition(position);
    AddLook(bench, "Bench", 0.2f);
    engine::Object& seat = bench.CreateChild("SitPoint");
    seat.transform.SetLocalPosition({0.0f, 0.2f, 0.0f});
    SittingArea& area = bench.AddComponent<SittingArea>();
    area.gameData = engine::Resources::Load<GameData>(GameDataPath);
    area.sitPoint = &seat.transform;
    // The listener keeps a reference it can check rather than a raw address, so an interaction
    // after the seating component has gone does nothing.
    const engine::Ref<SittingArea> areaRef(&area);
    AddInteractable(bench, {1.6f, 0.8f}).InteractionReceived.AddListener([areaRef] {
        if (areaRef) areaRef->PlayerSit();
    });
}

// The village square: the road from the forest comes in at the south, Zad's door is at the north.
void BuildVillageScene(engine::Scene& scene) {
    AddRoomAndCameras(scene, VillageRoomDataPath, engine::Color(0.06f, 0.16f, 0.1f, 1.0f));
    art::BuildGround(scene, VillageGround());
    AddDaylight(scene);
    // A gate's direction points the way out: south to the forest here, north into Zad's house
    // below. The first gate name is this end of the way and the second is the end in the other
    // scene. AddForestVillageGate passes the same two names the other way round, and the two calls
    // have to stay mirrored.
    AddGate(scene, "GateToForest", {0.0f, -7.0f, 0.0f}, {0.0f, -1.0f}, VillageToForestGate,
            ForestToVillageGate);
    AddGateArch(scene, "GateToForestArch", {0.0f, -9.4f, 0.0f});
    AddGate(scene, "GateToZadHouse", {4.0f, 7.0f, 0.0f}, {0.0f, 1.0f}, VillageToHouseGate,
            HouseToVillageGate);
    // The doorway is centred on the gate's x = 4 and the base line lies 0.4 north of the gate's
    // centre, so the hero coming from the square meets the gate between the walls' inner edges.
    AddHouseFront(scene, "ZadHouse", "House.Zad", {4.0f, 7.4f, 0.0f}, 6.4f, 0.8f);
    // West of Zad's house stands the Owl's, with the Owl (AddVillageOwl).
    AddBench(scene, {-4.0f, 2.0f, 0.0f});
    AddVillagersVillage(scene);
    AddVillagersShop(scene);
    // The Owl has to be in the scene before AddVillageTalks runs, because that call finds it by
    // name among the root objects. In the opposite order the lookup would find nothing and the Owl
    // would be passed over without any message.
    AddVillageOwl(scene);
    AddVillageTalks(scene);
    AddVillageCrafting(scene);
    AddVillageRequests(scene);
    AddVillageStoryTriggers(scene);
    AddHanzoHouseDoor(scene);
    AddVillageFountain(scene, {-8.8f, 4.2f, 0.0f});
    AddMolesDiscovery(scene, {-10.5f, -1.0f, 0.0f});
    AddAquariumPedestal(scene, {-5.6f, 0.4f, 0.0f}, true);
    AddFlowerStorePedestal(scene, {-5.6f, -1.4f, 0.0f});
    AddGardenPlot(scene);
    AddFarmArea(scene);
    AddVillageStoryPeople(scene);
    AddHotelDoor(scene);
}

// The house controller has to exist before the bed does, since interacting with the bed asks it to
// open the pass-the-time window. The listener checks its reference first, so a controller that is
// gone makes the bed do nothing.
void AddPassTheTimeBed(engine::Scene& scene, InternalRoomsController& house, engine::Vector3 position) {
    engine::Object& bed = scene.CreateObject("Bed");
    bed.transform.SetPosition(position);
    AddLook(bed, "Bed", 1.1f);
    const engine::Ref<InternalRoomsController> houseRef(&house);
    AddInteractable(bed, {1.5f, 1.0f}).InteractionReceived.AddListener([houseRef] {
        if (houseRef) houseRef->OpenWindowPassTime();
    });
}

// The workroom's bookcase: stepping onto its ladder takes the hero up to the top shelf and its camera,
// stepping off takes him down.
void AddLibraryLadder(engine::Scene& scene, engine::Vector3 foot) {
    engine::Object& root = scene.CreateObject("Library");
    root.transform.SetPosition(foot);
    // The controller must not start before its areas, landing points and camera are set, so the
    // object is switched on in the last line of the function.
    root.SetActive(false);
    AddFurniture(scene, "LibraryShelf", "Shelf", foot + engine::Vector3{0.0f, 1.1f, 0.0f}, {});
    LibraryController& library = root.AddComponent<LibraryController>();
    library.gameData = engine::Resources::Load<GameData>(GameDataPath);
    // The two areas are placed relative to `foot`, as are the landing points below. With `foot` at
    // (21.8, 1.6) the lower area covers y 1.2 to 1.6 and the upper one 2.8 to 3.2, while the hero
    // is set down at y = 2.6 above and y = 0.7 below. Both points lie outside both areas; a point
    // inside one of them could send him straight back.
    library.goUpListener = &AddArea(root, "LadderFoot", {0.0f, -0.2f, 0.0f}, {0.8f, 0.4f});
    library.goDownListener = &AddArea(root, "LadderTop", {0.0f, 1.4f, 0.0f}, {0.8f, 0.4f});
    library.UpLibraryPosition = &AddSpot(scene, "LibraryUp", foot + engine::Vector3{0.0f, 1.0f, 0.0f});
    library.DownLibraryPosition = &AddSpot(scene, "LibraryDown", foot + engine::Vector3{0.0f, -0.9f, 0.0f});
    library.UpCamera = &AddRoomCamera(scene, "LibraryCamera", foot + engine::Vector3{0.0f, 1.0f, 0.0f});
    root.SetActive(true);
}

// Zad's house: the central room, the bedroom to the left and a workroom to the right, each side
// room with its own camera; the door back to the village is at the south of the central room.
void BuildZadHouseScene(engine::Scene& scene) {
    AddRoomAndCameras(scene, ZadHouseRoomDataPath, engine::Color(0.07f, 0.05f, 0.06f, 1.0f));
    art::BuildGround(scene, ZadHouseGround());
    AddCompanionSceneRestriction(scene, true); // no companion indoors
    AddZadHouseOwlScene(scene, {0.0f, 0.6f, 0.0f});
    AddWardrobeMirror(scene, {-3.0f, 1.2f, 0.0f});
    AddMat(scene, "RugCentre", {0.0f, -0.3f, 0.0f}, "Rug");
    AddFurniture(scene, "Table", "Table", {2.0f, 1.3f, 0.0f}, {1.8f, 0.5f});
    AddFurniture(scene, "Shelf", "Shelf", {-2.0f, 2.7f, 0.0f}, {1.8f, 0.4f});
    AddFurniture(scene, "WorkTable", "Table", {20.5f, 1.3f, 0.0f}, {1.8f, 0.5f});
    AddFurniture(scene, "WorkShelf", "Shelf", {18.5f, 2.7f, 0.0f}, {1.8f, 0.4f});
    // The side doors' mats lie across the way, along the walls.
    for (const auto& [name, x] : {std::pair{"MatToLeft", -3.0f}, std::pair{"MatFromLeft", -17.95f},
                                  std::pair{"MatToRigth", 3.0f}, std::pair{"MatFromRigth", 17.95f}})
        AddMat(scene, name, {x, 0.0f, 0.0f}).GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    AddMat(scene, "MatToVillage", {0.0f, -2.7f, 0.0f});

    // This object stays at the origin, because the door areas hang from it and their offsets are
    // written as scene coordinates. It is inactive while its controller is filled in, so that the
    // controller starts with its doors, positions and cameras in place.
    engine::Object& houseObject = scene.CreateObject("InternalRooms");
    houseObject.SetActive(false);
    InternalRoomsController& house = houseObject.AddComponent<InternalRoomsController>();
    house.gameData = engine::Resources::Load<GameData>(GameDataPath);
    // These field names give the room reached first and the room left second: goLeft_Center is the
    // area in the central room that leads to the bedroom, goCenter_Left the one in the bedroom
    // that leads back.
    house.goLeft_Center_Listener =
        &AddArea(houseObject, "DoorCenterToLeft", {-3.2f, 0.0f, 0.0f}, {0.6f, 1.5f});
    house.goCenter_Left_Listener =
        &AddArea(houseObject, "DoorLeftToCenter", {-17.6f, 0.0f, 0.0f}, {0.6f, 1.5f});
    // The landing point keeps 1.2 from the middle of the way back. The return area at x = -17.6 is
    // 0.6 wide and ends at -17.9, while the hero is set down at -18.8, clear of it. The other
    // three landing points keep the same distance from the area beside them, so move an area and
    // its neighbouring point together.
    house.leftPosition = &AddSpot(scene, "LeftPosition", {-18.8f, 0.0f, 0.0f});
    house.centerLeftPosition = &AddSpot(scene, "CenterLeftPosition", {-2.0f, 0.0f, 0.0f});
    house.LeftCamera = &AddRoomCamera(scene, "LeftCamera", {-20.0f, 0.0f, 0.0f});
    // The workroom mirrors the bedroom about x = 0, so a change to the numbers on one side belongs
    // on the other with its sign turned.
    house.goRigth_Center_Listener =
        &AddArea(houseObject, "DoorCenterToRigth", {3.2f, 0.0f, 0.0f}, {0.6f, 1.5f});
    house.goCenter_Rigth_Listener =
        &AddArea(houseObject, "DoorRigthToCenter", {17.6f, 0.0f, 0.0f}, {0.6f, 1.5f});
    house.rigthPosition = &AddSpot(scene, "RigthPosition", {18.8f, 0.0f, 0.0f});
    house.centerRigthPosition = &AddSpot(scene, "CenterRigthPosition", {2.0f, 0.0f, 0.0f});
    house.RigthCamera = &AddRoomCamera(scene, "RigthCamera", {20.0f, 0.0f, 0.0f});
    houseObject.SetActive(true);

    // The bed stands in the bedroom, whose floor cells run from x = -22 to -18, and gets the
    // controller made above.
    AddPassTheTimeBed(scene, house, {-21.5f, 1.5f, 0.0f});
    AddHouseChest(scene, {-0.25f, 2.35f, 0.0f});
    AddHouseBook(scene, {2.0f, 1.2f, 0.0f});
    AddHouseDecoration(scene);
    AddHouseDecorationTutorial(scene);
    AddLibraryLadder(scene, {21.8f, 1.6f, 0.0f});
    // The other half of the village's GateToZadHouse, with its two names exchanged. It stands on
    // the southernmost floor row, in front of the south wall, and its direction points south, out
    // of the house.
    AddGate(scene, "GateToVillage", {0.0f, -2.4f, 0.0f}, {0.0f, -1.0f}, HouseToVillageGate,
            VillageToHouseGate);
}

} // namespace

// A further scene on this network needs the same pieces: a room record, a gate record for either
// end of its way, and a builder registered under the scene's name.
void RegisterVillageScenes(engine::Runtime& runtime) {
    engine::ResourceStore& store = runtime.GetResources();
    AddGateConnector(store);
    // The forest's room record is made here too, because the record of the forest's own gate names
    // it below. The forest's builder is not registered here.
    AddRoomData(store, ForestRoomDataPath, ForestScene);
    AddRoomData(store, VillageRoomDataPath, VillageScene);
    AddRoomData(store, ZadHouseRoomDataPath, ZadHouseScene);
    // A gate record names the room the gate stands in, not the one it leads to. VillageToHouseGate
    // therefore goes with the village and HouseToVillageGate with Zad's house, although their
    // names end with the other place.
    AddGateData(store, ForestToVillageGate, ForestRoomDataPath);
    AddGateData(store, VillageToForestGate, VillageRoomDataPath);
    AddGateData(store, VillageToHouseGate, VillageRoomDataPath);
    AddGateData(store, HouseToVillageGate, ZadHouseRoomDataPath);
    RegisterOverworldScene(runtime, VillageScene, BuildVillageScene);
    RegisterOverworldScene(runtime, ZadHouseScene, BuildZadHouseScene);
}

// The names stand in the opposite order to those of GateToForest in the village. The direction
// points north, out of the forest, and the arch stands a little further that way than the gate.
void AddForestVillageGate(engine::Scene& forest) {
    AddGate(forest, "GateToVillage", {-8.0f, -17.6f, 0.0f}, {0.0f, 1.0f}, ForestToVillageGate,
            VillageToForestGate);
    AddGateArch(forest, "GateToVillageArch", {-8.12f, -16.45f, 0.0f});
}

void AddPassTheTimeWindow(GameController& hub) {
    engine::Object* canvas = hub.Canvas.Get();
    // Without a canvas there is nothing to hang the window on, so nothing is built and
    // hub.passTimeWindow keeps the value it had.
    if (!canvas) return;
    using engine::ui::TextAlignment;
    // As the hub's other windows: the room dimmed behind a framed panel, the offer on its banner.
    engine::Object& root = AddFullScreenPanel(*canvas, "PassTheTimeWindow");
    engine::Object& panel = AddFullScreenImage(root, "PassTheTimePanel", WindowShade);
    panel.GetComponent<engine::ui::Image>()->raycastTarget = true; // the room behind takes no clicks
    engine::Object& frame = AddWindowFrame(panel, "PassTheTimeFrame", 820.0f, 660.0f);
    WindowManager& window = root.AddComponent<WindowManager>();
    // The tween sits on the panel, while the window and its controller sit on the root above it.
    // The frame and its contents are children of the panel, so what is done to the panel carries
    // them along.
    window.window = engine::Ref<TweenUtilities>(&panel.AddComponent<TweenUtilities>());

    PassTheTimeController& passTime = root.AddComponent<PassTheTimeController>();
    passTime.Window = engine::Ref<WindowManager>(&window);
    engine::ui::Text& caption = AddWindowTitle(frame, "Caption", "");
    // The caption starts empty and gets its words through this key. The controller is handed the
    // translator rather than the text itself.
    TextTranslate& translate = caption.GetObject().AddComponent<TextTranslate>();
    translate.translatableObjects.push_back({engine::Ref<engine::ui::Text>(&caption), {}, "DayNight_Window"});
    passTime.nightDayTextTranslate = engine::Ref<TextTranslate>(&translate);

    // The offer's picture on a card of its own, kept inside it whatever its shape.
    engine::Object& card =
        AddRect(frame, "PictureCard", {0.5f, 0.5f}, {0.5f, 0.5f}, {300.0f, 230.0f}, {0.0f, 120.0f});
    AddFrame(card, art::CardSprite).raycastTarget = false;
    engine::Object& picture = AddRect(card, "ZadImageHolder", {0.14f, 0.14f}, {0.86f, 0.86f});
    engine::ui::Image& zad = picture.AddComponent<engine::ui::Image>();
    zad.preserveAspect = true;
    zad.raycastTarget = false;
    passTime.zadImageHolder = engine::Ref<engine::ui::Image>(&zad);
    // The bed offers the rest, by day until the night as by night until the morning.
    passTime.nightDaySprite = art::Art("Bed");
    passTime.dayNightSprite = art::Art("Bed");

    Translate(
        AddTextBox(frame, "PriceLabel", "Price", 40.0f, {0.14f, 0.35f}, {0.62f, 0.44f}, TextAlignment::Left),
        "PassTime_Price");
    // The value boxes start empty and are handed to the controller to fill. Price and coins share
    // two columns that meet at 0.62 of the frame's width, so the labels and their numbers line up.
    passTime.qntText = engine::Ref<engine::ui::Text>(
        &AddTextBox(frame, "Price", "", 40.0f, {0.62f, 0.35f}, {0.86f, 0.44f}, TextAlignment::Right));
    Translate(AddTextBox(frame, "CoinsLabel", "Your coins", 40.0f, {0.14f, 0.26f}, {0.62f, 0.35f},
                         TextAlignment::Left),
              "PassTime_Coins");
    passTime.qntMoneyText = engine::Ref<engine::ui::Text>(
        &AddTextBox(frame, "Coins", "", 40.0f, {0.62f, 0.26f}, {0.86f, 0.35f}, TextAlignment::Right));

    engine::ui::Button& confirm = AddButton(frame, "ConfirmButton", "OK", 0.32f, 0.13f, 240.0f, 76.0f);
    Translate(LabelOf(confirm), "Common_Ok");
    // The controller is captured by address. That holds because it sits on the window's root and
    // the button hangs below the same root; a button placed outside this window would need a
    // checked reference instead.
    confirm.onClick.AddListener([&passTime] {
        PlayerController* hero = PlayerController::Instance();
        // The purse is read before and after WaitForTime to learn whether the rest was bought.
        // Going from 50 coins to 30 closes the window; 50 staying 50 leaves it open and writes the
        // log line. The price therefore has to be taken before WaitForTime returns. Without a hero
        // `before` is 0 and the else branch runs.
        const int before = hero ? hero->coins() : 0;
        passTime.WaitForTime();
        // Too few coins buys nothing; the log says which, so a run cannot pass without resting.
        if (hero && hero->coins() < before) {
            engine::Log::Info("Zad passes the time in bed");
            passTime.HideWindow(); // paid: the cover and the clock take over
        } else
            engine::Log::Info("Zad has too few coins to rest: " + std::to_string(before));
    });
    engine::ui::Button& close = AddButton(frame, "CloseButton", "Back", 0.68f, 0.13f, 240.0f, 76.0f);
    Translate(LabelOf(close), "Menu_Back");
    // Going back hides the window without calling WaitForTime, so the button itself starts no
    // rest.
    close.onClick.AddListener([&passTime] { passTime.HideWindow(); });
    ChainHorizontally({&confirm, &close});
    window.StartButon = engine::Ref<engine::Object>(&confirm.GetObject());
    hub.passTimeWindow = engine::Ref<PassTheTimeController>(&passTime);
    // The window list is optional: on a hub without a WindowsController the window is still built
    // and reachable through passTimeWindow, but it joins no list.
    if (WindowsController* stack = hub.GetObject().GetComponent<WindowsController>())
        stack->windows.push_back(engine::Ref<WindowManager>(&window));
}

} // namespace content
