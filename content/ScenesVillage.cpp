/*
 * Registers the village and Zad's house with the runtime and builds both from shared pieces:
 * walls, gates, interactable props and cameras. The room data, gate data and gate connector go
 * into the resource store first, because the builders look them up by path while they make a
 * scene. Two scenes are joined by a pair of gates that each name the other's id. The bench and the
 * bed do no work themselves; a listener passes the interaction on to a controller. The window for
 * passing the time belongs to no scene: it is made under the hub's canvas and handed to the hub.
 */
#include "content/ScenesVillage.h"
#include "content/ScenesForest.h"
#include "content/ScenesPersistent.h"
#include "content/ScenesUi.h"
#include "content/WorldPieces.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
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
#include "world/houses/PassTheTimeController.h"
#include "world/seats/SittingArea.h"
#include <memory>
#include <string>

namespace content {

namespace {

// Room data already stored under the path is kept, so a repeated call does not replace an object
// that gates and rooms may hold. The scene name serves as the resource's own name too.
void AddRoomData(engine::ResourceStore& store, const char* path, const char* sceneName) {
    if (store.Contains(path)) return;
    auto roomData = std::make_shared<RoomData>();
    roomData->name = sceneName;
    roomData->sceneName = sceneName;
    store.Add(path, roomData);
}

// A walls-only box around a centre.
void AddBounds(engine::Scene& scene, engine::Vector2 centre, engine::Vector2 half) {
    // Each wall is one unit thick and centred on the edge of the box, so half a unit of it lies
    // inside. With a half size of {4, 3.5} around the origin, the free floor runs from -3.5 to 3.5
    // in x and from -3 to 3 in y. The walls overlap at the corners and leave no gap.
    AddWall(scene, "WallNorth", {centre.x, centre.y + half.y, 0.0f}, {half.x * 2.0f, 1.0f});
    AddWall(scene, "WallSouth", {centre.x, centre.y - half.y, 0.0f}, {half.x * 2.0f, 1.0f});
    AddWall(scene, "WallWest", {centre.x - half.x, centre.y, 0.0f}, {1.0f, half.y * 2.0f});
    AddWall(scene, "WallEast", {centre.x + half.x, centre.y, 0.0f}, {1.0f, half.y * 2.0f});
}

// The camera is returned switched off, so it has no say in the view until whoever holds the object
// switches it on.
engine::Object& AddRoomCamera(engine::Scene& scene, const std::string& name, engine::Vector3 position) {
    engine::Object& camera = scene.CreateObject(name);
    camera.transform.SetPosition(position);
    engine::VirtualCamera& virtualCamera = camera.AddComponent<engine::VirtualCamera>();
    virtualCamera.priority = 20;
    camera.SetActive(false);
    return camera;
}

// A bare object without components; it only marks a place for a controller to read.
engine::Object& AddSpot(engine::Scene& scene, const std::string& name, engine::Vector3 position) {
    engine::Object& spot = scene.CreateObject(name);
    spot.transform.SetPosition(position);
    return spot;
}

void AddBench(engine::Scene& scene, engine::Vector3 position) {
    engine::Object& bench = scene.CreateObject("Bench");
    bench.transform.SetPosition(position);
    // The sit point is a child and so moves with the bench: for a bench at (-4, 2) it lies at (-4,
    // 2.2).
    engine::Object& seat = bench.CreateChild("SitPoint");
    seat.transform.SetLocalPosition({0.0f, 0.2f, 0.0f});
    SittingArea& area = bench.AddComponent<SittingArea>();
    area.gameData = engine::Resources::Load<GameData>(GameDataPath);
    area.sitPoint = &seat.transform;
    // The listener holds a Ref and tests it before the call, so an interaction does nothing once
    // the seat is gone.
    const engine::Ref<SittingArea> areaRef(&area);
    AddInteractable(bench, {1.6f, 0.8f}).InteractionReceived.AddListener([areaRef] {
        if (areaRef) areaRef->PlayerSit();
    });
}

// The village square: the road from the forest comes in at the south, Zad's door is at the north.
void BuildVillageScene(engine::Scene& scene) {
    AddRoomAndCameras(scene, VillageRoomDataPath, engine::Color(0.30f, 0.42f, 0.22f, 1.0f));
    AddBounds(scene, {0.0f, 0.0f}, {12.0f, 9.0f});
    // The direction points out of the scene through the gate, and the spawn point lies 2.6 units
    // the other way, here at y = -7 + 2.6 = -4.4. The first id is this gate's own and the second
    // its partner's; the forest side passes the same two swapped.
    AddGate(scene, "GateToForest", {0.0f, -7.0f, 0.0f}, {0.0f, -1.0f}, VillageToForestGate,
            ForestToVillageGate);
    AddGate(scene, "GateToZadHouse", {4.0f, 7.0f, 0.0f}, {0.0f, 1.0f}, VillageToHouseGate,
            HouseToVillageGate);
    AddBench(scene, {-4.0f, 2.0f, 0.0f});
}

// The bed only forwards to the house controller, so that controller has to be made first.
void AddPassTheTimeBed(engine::Scene& scene, InternalRoomsController& house, engine::Vector3 position) {
    engine::Object& bed = scene.CreateObject("Bed");
    bed.transform.SetPosition(position);
    const engine::Ref<InternalRoomsController> houseRef(&house);
    AddInteractable(bed, {1.5f, 1.0f}).InteractionReceived.AddListener([houseRef] {
        if (houseRef) houseRef->OpenWindowPassTime();
    });
}

// Zad's house: the central room, the bedroom to the left and a workroom to the right, each side
// room with its own camera; the door back to the village is at the south of the central room.
void BuildZadHouseScene(engine::Scene& scene) {
    AddRoomAndCameras(scene, ZadHouseRoomDataPath, engine::Color(0.35f, 0.25f, 0.18f, 1.0f));
    // The rooms are closed boxes 20 units apart with no floor between them. Getting from one to
    // another relies on the door areas and landing spots set up below.
    AddBounds(scene, {0.0f, 0.0f}, {4.0f, 3.5f});
    AddBounds(scene, {-20.0f, 0.0f}, {3.0f, 3.0f});
    AddBounds(scene, {20.0f, 0.0f}, {3.0f, 3.0f});

    engine::Object& houseObject = scene.CreateObject("InternalRooms");
    // The object stays off while its fields are filled and is switched on after the last one, so
    // the controller first becomes active with its doors, spots and cameras in place.
    houseObject.SetActive(false);
    InternalRoomsController& house = houseObject.AddComponent<InternalRoomsController>();
    house.gameData = engine::Resources::Load<GameData>(GameDataPath);
    // The landing spots lie clear of the door areas. The area in the left room spans x from -17.9
    // to -17.3 and the spot there is at -18.8, so someone set down on it is not already standing
    // in the door back. Keep such a gap when moving either.
    house.goLeft_Center_Listener =
        &AddArea(houseObject, "DoorCenterToLeft", {-3.2f, 0.0f, 0.0f}, {0.6f, 1.5f});
    house.goCenter_Left_Listener =
        &AddArea(houseObject, "DoorLeftToCenter", {-17.6f, 0.0f, 0.0f}, {0.6f, 1.5f});
    house.leftPosition = &AddSpot(scene, "LeftPosition", {-18.8f, 0.0f, 0.0f});
    house.centerLeftPosition = &AddSpot(scene, "CenterLeftPosition", {-2.0f, 0.0f, 0.0f});
    house.LeftCamera = &AddRoomCamera(scene, "LeftCamera", {-20.0f, 0.0f, 0.0f});
    house.goRigth_Center_Listener =
        &AddArea(houseObject, "DoorCenterToRigth", {3.2f, 0.0f, 0.0f}, {0.6f, 1.5f});
    house.goCenter_Rigth_Listener =
        &AddArea(houseObject, "DoorRigthToCenter", {17.6f, 0.0f, 0.0f}, {0.6f, 1.5f});
    house.rigthPosition = &AddSpot(scene, "RigthPosition", {18.8f, 0.0f, 0.0f});
    house.centerRigthPosition = &AddSpot(scene, "CenterRigthPosition", {2.0f, 0.0f, 0.0f});
    house.RigthCamera = &AddRoomCamera(scene, "RigthCamera", {20.0f, 0.0f, 0.0f});
    houseObject.SetActive(true);

    AddPassTheTimeBed(scene, house, {-21.5f, 1.5f, 0.0f});
    // The spawn point comes out at y = -2.4 + 2.6 = 0.2, near the middle of the central room and
    // beyond the gate's outer area, which ends at y = -0.9.
    AddGate(scene, "GateToVillage", {0.0f, -2.4f, 0.0f}, {0.0f, -1.0f}, HouseToVillageGate,
            VillageToHouseGate);
}

} // namespace

// The order matters: gate data loads its room data at the moment it is added, so all three rooms
// come before the four gates. The forest's room is added here as well, since its gate to the
// village needs it.
void RegisterVillageScenes(engine::Runtime& runtime) {
    engine::ResourceStore& store = runtime.GetResources();
    // One connector is shared by all gates made with AddGate, so an existing one must not be
    // replaced.
    if (!store.Contains(GateConnectorPath)) {
        auto connector = std::make_shared<GateConnector>();
        connector->name = "GateConnector";
        store.Add(GateConnectorPath, connector);
    }
    AddRoomData(store, ForestRoomDataPath, ForestScene);
    AddRoomData(store, VillageRoomDataPath, VillageScene);
    AddRoomData(store, ZadHouseRoomDataPath, ZadHouseScene);
    AddGateData(store, ForestToVillageGate, ForestRoomDataPath);
    AddGateData(store, VillageToForestGate, VillageRoomDataPath);
    AddGateData(store, VillageToHouseGate, VillageRoomDataPath);
    AddGateData(store, HouseToVillageGate, ZadHouseRoomDataPath);
    runtime.Scenes().RegisterScene(VillageScene, BuildVillageScene);
    runtime.Scenes().RegisterScene(ZadHouseScene, BuildZadHouseScene);
}

// The forest lies south of this gate, so the direction is (0, 1) and the spawn point ends up at y
// = -17.6 - 2.6 = -20.2.
void AddForestVillageGate(engine::Scene& forest) {
    AddGate(forest, "GateToVillage", {-8.0f, -17.6f, 0.0f}, {0.0f, 1.0f}, ForestToVillageGate,
            VillageToForestGate);
}

// Without a canvas nothing is built and the hub's passTimeWindow keeps its earlier value.
void AddPassTheTimeWindow(GameController& hub) {
    engine::Object* canvas = hub.Canvas.Get();
    if (!canvas) return;
    engine::Object& root = canvas->CreateChild("PassTheTimeWindow");
    root.AddComponent<engine::ui::RectTransform>();
    engine::Object& panel = AddFullScreenImage(root, "PassTheTimePanel", {0.08f, 0.06f, 0.12f, 0.85f});
    WindowManager& window = root.AddComponent<WindowManager>();
    window.window = engine::Ref<TweenUtilities>(&panel.AddComponent<TweenUtilities>());

    PassTheTimeController& passTime = root.AddComponent<PassTheTimeController>();
    passTime.Window = engine::Ref<WindowManager>(&window);
    engine::ui::Text& caption = AddCentredText(panel, "Caption", "", 56.0f, 0.75f);
    TextTranslate& translate = caption.GetObject().AddComponent<TextTranslate>();
    // The caption is created empty; its wording is tied to the translation key given here.
    translate.translatableObjects.push_back({engine::Ref<engine::ui::Text>(&caption), {}, "DayNight_Window"});
    passTime.nightDayTextTranslate = engine::Ref<TextTranslate>(&translate);
    engine::Object& picture = panel.CreateChild("ZadImageHolder");
    engine::ui::RectTransform& rect = picture.AddComponent<engine::ui::RectTransform>();
    // With both anchors on one point the picture does not stretch with the panel, so sizeDelta is
    // its full size, 200 by 200.
    rect.anchorMin = rect.anchorMax = {0.5f, 0.55f};
    rect.sizeDelta = {200.0f, 200.0f};
    passTime.zadImageHolder = engine::Ref<engine::ui::Image>(&picture.AddComponent<engine::ui::Image>());
    passTime.qntText = engine::Ref<engine::ui::Text>(&AddCentredText(panel, "Price", "", 40.0f, 0.4f));
    passTime.qntMoneyText = engine::Ref<engine::ui::Text>(&AddCentredText(panel, "Coins", "", 32.0f, 0.32f));

    engine::ui::Button& confirm = AddButton(panel, "ConfirmButton", "OK", 0.4f, 0.2f, 200.0f, 70.0f);
    // Both buttons capture the controller by plain reference. They sit below the root object that
    // carries it, so they belong to the same tree; a button moved elsewhere could outlive it.
    confirm.onClick.AddListener([&passTime] { passTime.WaitForTime(); });
    engine::ui::Button& close = AddButton(panel, "CloseButton", "Back", 0.6f, 0.2f, 200.0f, 70.0f);
    close.onClick.AddListener([&passTime] { passTime.HideWindow(); });
    window.StartButon = engine::Ref<engine::Object>(&confirm.GetObject());
    hub.passTimeWindow = engine::Ref<PassTheTimeController>(&passTime);
    // The window list is optional. If the hub's object has none, the window is still reachable
    // through passTimeWindow.
    if (WindowsController* stack = hub.GetObject().GetComponent<WindowsController>())
        stack->windows.push_back(engine::Ref<WindowManager>(&window));
}

} // namespace content
