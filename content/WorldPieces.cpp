/*
 * Makes the pieces that scenes are built from: sprites with depth sorting, walls, interaction
 * areas, gates, and a room with its cameras. Gates and rooms get their data from resources by
 * path, so AddGateData and the room registration have to run before a scene is built. Gate and
 * Room are filled in while their objects are switched off and start with complete fields. The
 * helpers return the component that callers most often go on to adjust or connect.
 */
#include "content/WorldPieces.h"
#include "content/DepthSort.h"
#include "content/ScenesPersistent.h"
#include "content/ScenesUi.h"
#include "content/ScenesVillage.h"
#include "content/art/ArtLibrary.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameData.h"
#include "foundation/core/Room.h"
#include "foundation/core/RoomData.h"
#include "foundation/util/CollisionListener.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "world/gates/Gate.h"
#include "world/gates/GateConnector.h"
#include "world/gates/GateData.h"
#include <memory>

namespace content {

// Registration and gate building both get their path from here, so the two cannot drift apart.
std::string GatePath(const char* gateId) {
    return std::string("Gates/") + gateId;
}

// Reuses a renderer and a DepthSort already on the object, so a second call changes the look
// instead of stacking components. The colour goes back to white each time, so a tint has to be set
// after this call. The renderer is returned for such changes.
engine::SpriteRenderer& AddLook(engine::Object& object, std::string_view art, float feet) {
    engine::SpriteRenderer* look = object.GetComponent<engine::SpriteRenderer>();
    if (!look) look = &object.AddComponent<engine::SpriteRenderer>();
    look->sprite = art::Art(art);
    look->color = engine::Color::White();
    DepthSort* sort = object.GetComponent<DepthSort>();
    if (!sort) sort = &object.AddComponent<DepthSort>();
    sort->footOffset = feet;
    return *look;
}

void AddGateArch(engine::Scene& scene, const std::string& name, engine::Vector3 base) {
    engine::Object& arch = scene.CreateObject(name);
    arch.transform.SetPosition(base);
    AddLook(arch, "Gate.Arch");
}

void AddWall(engine::Scene& scene, const std::string& name, engine::Vector3 centre, engine::Vector2 size) {
    engine::Object& wall = scene.CreateObject(name);
    wall.transform.SetPosition(centre);
    // A static body does not move when something runs into it.
    wall.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    wall.AddComponent<engine::BoxCollider2D>().size = size;
}

// Each call adds a new box, also on an object that already has a collider. As a trigger, the box
// reports overlap without blocking the way; callers attach their action to the returned source.
InteractionSource& AddInteractable(engine::Object& object, engine::Vector2 size) {
    engine::BoxCollider2D& area = object.AddComponent<engine::BoxCollider2D>();
    area.size = size;
    area.isTrigger = true;
    return object.AddComponent<InteractionSource>();
}

// The offset is relative to the parent, so the area moves with it.
CollisionListener& AddArea(engine::Object& parent, const std::string& name, engine::Vector3 offset,
                           engine::Vector2 size) {
    engine::Object& area = parent.CreateChild(name);
    area.transform.SetLocalPosition(offset);
    area.AddComponent<engine::BoxCollider2D>().size = size;
    return area.AddComponent<CollisionListener>();
}

// All parts are placed along the given direction. For a gate at y = -7 with direction (0, -1), the
// outer area covers y from -7.5 to -5.5, the inner one from -7.9 to -7.3, and the spawn point lies
// at -4.4. That is 1.1 units clear of the outer area, so an arrival does not start inside the
// gate. The area sizes are not turned with the direction: 2 wide and 0.6 deep suits gates that
// face north or south.
Gate& AddGate(engine::Scene& scene, const std::string& name, engine::Vector3 position, engine::Vector2 inward,
              const char* gateId, const char* connectedId) {
    engine::Object& root = scene.CreateObject(name);
    root.transform.SetPosition(position);
    root.SetActive(false);
    CollisionListener& outer =
        AddArea(root, "GateActivator", {inward.x * -0.5f, inward.y * -0.5f, 0.0f}, {2.0f, 2.0f});
    CollisionListener& inner =
        AddArea(root, "GateListener", {inward.x * 0.6f, inward.y * 0.6f, 0.0f}, {2.0f, 0.6f});
    engine::Object& spawn = root.CreateChild("SpawnPoint");
    spawn.transform.SetLocalPosition({inward.x * -2.6f, inward.y * -2.6f, 0.0f});

    Gate& gate = root.AddComponent<Gate>();
    gate.spawnPoint = engine::Ref<engine::Object>(&spawn);
    // Both ids must have been registered through AddGateData, or the lookup finds no gate data
    // under the path.
    gate.gateData = engine::Resources::Load<GateData>(GatePath(gateId));
    gate.connectedGate = engine::Resources::Load<GateData>(GatePath(connectedId));
    gate.connector = engine::Resources::Load<GateConnector>(GateConnectorPath);
    gate.gateActivatorListener = engine::Ref<CollisionListener>(&outer);
    gate.gateListener = engine::Ref<CollisionListener>(&inner);
    root.SetActive(true);
    return gate;
}

engine::VirtualCamera& AddRoomAndCameras(engine::Scene& scene, const char* roomPath,
                                         engine::Color background) {
    engine::Object& cameraObject = AddMainCamera(scene, background);
    // Relies on AddMainCamera having put a Camera on the object. The following camera below gets
    // the same size, so the two agree on how much of the world is seen.
    cameraObject.GetComponent<engine::Camera>()->orthographicSize = GameplayViewSize;
    cameraObject.AddComponent<engine::CameraBrain>();
    engine::Object& rig = scene.CreateObject("PrincipalVCam");
    rig.tag = "PrincipalVCam";
    engine::VirtualCamera& follow = rig.AddComponent<engine::VirtualCamera>();
    follow.orthographicSize = GameplayViewSize;
    // The hero may not exist yet when the scene is built; the camera then has no target from here.
    if (PlayerController* hero = PlayerController::Instance()) follow.SetFollow(&hero->GetObject());

    engine::Object& roomObject = scene.CreateObject("Room");
    // Switched on only after the room has its data and camera, so it does not start with empty
    // fields.
    roomObject.SetActive(false);
    Room& room = roomObject.AddComponent<Room>();
    room.roomData = engine::Resources::Load<RoomData>(roomPath);
    room.gameData = engine::Resources::Load<GameData>(GameDataPath);
    room.roomCamera = &follow;
    room.usePlayerAsTarget = true;
    roomObject.SetActive(true);
    return follow;
}

// An existing entry is kept, so gates that already hold it go on sharing one object. The room data
// is loaded right here and not when the gate is used, so the room has to be in the store
// beforehand.
void AddGateData(engine::ResourceStore& store, const char* gateId, const char* roomPath) {
    const std::string path = GatePath(gateId);
    if (store.Contains(path)) return;
    auto gate = std::make_shared<GateData>();
    gate->name = gateId;
    gate->gateId = gateId;
    gate->roomData = store.Load<RoomData>(roomPath);
    store.Add(path, gate);
}

} // namespace content
