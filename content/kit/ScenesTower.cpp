/*
 * Builds what the tower's rooms have in common: lights, lamps, doorways, cameras and the caged
 * reward on its plinth. RegisterTowerRoom comes first and files the room's data under the same
 * path that PrepareTowerRoom uses again while the scene is built. AddRewardCage makes the reward's
 * parts and wires them to the cage, and AddCagedReward hands them on to the room's reward
 * controller. The cameras share one scale of priorities, 15 for the whole hall and 20 for a
 * highlight, so switching a highlight's object on or off changes the view.
 */
#include "content/kit/ScenesTower.h"
#include "content/art/ArtLibrary.h"
#include "content/art/kit/GroundMap.h"
#include "content/data/Items.h"
#include "content/kit/RoomFraming.h"
#include "content/kit/TowerWays.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
#include "content/scenes/boot/ScenesPersistent.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/audio/Audios.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/core/RoomData.h"
#include "foundation/tween/TweenGroup.h"
#include "foundation/tween/TweenSettings.h"
#include "foundation/tween/TweenUtilities.h"
#include "items/catalogue/ItemData.h"
#include "items/pickups/ItemSource.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/PuzzleRewardController.h"
#include "tower/rooms/SavePuzzleController.h"
#include "world/gates/Gate.h"
#include "world/gates/GateConnector.h"
#include "world/gates/GateData.h"
#include <memory>
#include <string>
#include <utility>

namespace content {

namespace {

// Local places of the cage's body under its root, so the drop is 4.2 - 0.45 = 3.75 units. The body
// is set down at the same constant its tween starts from; if the two differed, it would jump as
// the tween begins.
constexpr engine::Vector3 CageRaised{0.0f, 4.2f, 0.0f}; // over the plinth, up in the rafters
constexpr engine::Vector3 CageLowered{0.0f, 0.45f, 0.0f};
// Local to the cage's body, so the door rides down with it and opens by sliding up 2.05 - 1.25 =
// 0.8 units.
constexpr engine::Vector3 DoorShut{0.0f, 1.25f, 0.0f};
constexpr engine::Vector3 DoorOpen{0.0f, 2.05f, 0.0f};

// The tween lives on the object that moves, while the group that plays it sits on a new child of
// `owner`. The group only refers to the tween, so `target` has to live as long as the group is
// used. `from` should be where `target` already stands.
engine::Ref<TweenGroup> MoveGroup(engine::Object& owner, const std::string& name, engine::Object& target,
                                  engine::Vector3 from, engine::Vector3 to, float seconds) {
    TweenUtilities& tween = target.AddComponent<TweenUtilities>();
    TweenSettings move;
    move.tweenType = TweenType::Position;
    move.initialValue = from;
    move.endValue = to;
    move.tweenDuration = seconds;
    move.ease = engine::Ease::OutBounce;
    tween.tweens.push_back(std::move(move));
    TweenGroup& group = owner.CreateChild(name).AddComponent<TweenGroup>();
    group.tweeners.emplace_back(&tween);
    return engine::Ref<TweenGroup>(&group);
}

} // namespace

void AddHallLight(engine::Scene& scene, engine::Color tint) {
    engine::Light2D& ambient = scene.CreateObject("HallLight").AddComponent<engine::Light2D>();
    ambient.lightType = engine::Light2DType::Global;
    ambient.color = tint;
}

// The foot is made in the scene and not under the lamp, so moving or hiding the returned lamp
// leaves its solid foot behind. The light is a child and follows the lamp.
engine::Object& AddHallLamp(engine::Scene& scene, engine::Vector3 at, const std::string& name, float reach) {
    engine::Object& lamp = scene.CreateObject(name);
    lamp.transform.SetPosition(at);
    AddLook(lamp, "Lamp.On", 0.1f);
    // Raised by 0.2, half the box's height of 0.4, so that its lower edge rests at `at`.
    AddWall(scene, name + "Foot", at + engine::Vector3{0.0f, 0.2f, 0.0f}, {0.5f, 0.4f});
    engine::Object& glow = lamp.CreateChild(name + "Light");
    glow.transform.SetLocalPosition({0.0f, 2.1f, 0.0f});
    engine::Light2D& light = glow.AddComponent<engine::Light2D>();
    light.color = {1.0f, 0.85f, 0.55f, 1.0f};
    light.pointLightOuterRadius = reach;
    return lamp;
}

// Sets no sorting layer or colour; a caller that needs them changes the returned renderer.
engine::SpriteRenderer& AddFlat(engine::Object& parent, const std::string& name, const std::string& art,
                                engine::Vector3 at, int order) {
    engine::Object& object = parent.CreateChild(name);
    object.transform.SetLocalPosition(at);
    engine::SpriteRenderer& look = object.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art(art);
    look.sortingOrder = order;
    return look;
}

// A trigger notices what enters it without blocking the way. A second call on the same object adds
// a second box and leaves the first as it was.
engine::BoxCollider2D& AddTrigger(engine::Object& object, engine::Vector2 size) {
    engine::BoxCollider2D& area = object.AddComponent<engine::BoxCollider2D>();
    area.size = size;
    area.isTrigger = true;
    return area;
}

// The object starts switched off and takes the view once it is switched on, since its priority of
// 20 beats the hall camera's 15. Switching it off again gives the view back.
engine::Object& AddCamera(engine::Object& parent, const std::string& name, engine::Vector3 at, float size) {
    engine::Object& camera = parent.CreateChild(name);
    camera.transform.SetLocalPosition(at);
    engine::VirtualCamera& view = camera.AddComponent<engine::VirtualCamera>();
    view.orthographicSize = size;
    view.priority = 20; // over the room's follow camera while on
    camera.SetActive(false);
    return camera;
}

// An id without an item still gets a picture, the crown, but its source is then given an empty
// item. The capsule has to stay on this same object, because AddRewardCage looks it up there.
ItemSource& AddRewardItem(engine::Object& item, int itemId) {
    engine::SpriteRenderer& itemLook = item.AddComponent<engine::SpriteRenderer>();
    const std::shared_ptr<ItemData> reward = FindItem(itemId);
    itemLook.sprite = reward ? reward->sprite : art::Art("Item.Crown");
    itemLook.sortingOrder = 1;
    // No offset is set, so the area is centred on the item. On the plinth the item stands 0.95 up,
    // and the area runs from 0.95 - 1.3 = -0.35 to 0.95 + 1.3 = 2.25 around the plinth's place.
    engine::CapsuleCollider2D& area = item.AddComponent<engine::CapsuleCollider2D>();
    area.size = {1.6f, 2.6f}; // down to the plinth's foot, where the hero stands to take it
    area.isTrigger = true;
    ItemSource& source = item.AddComponent<ItemSource>();
    source.SetItem(reward);
    return source;
}

// A picture and no more: without a collider or a source the coin cannot be taken. It has the
// item's sorting order because it stands in the item's place.
void AddRewardCoinLook(engine::Object& coin) {
    engine::SpriteRenderer& coinLook = coin.AddComponent<engine::SpriteRenderer>();
    coinLook.sprite = art::Art("Item.Coins");
    coinLook.sortingOrder = 1;
}

// The order matters: the item needs its capsule, and the body and door must exist, before the
// cage's fields are filled at the end. Item and coin are both left showing here, and the caller
// decides which of them to hide.
RewardCage AddRewardCage(engine::Scene& scene, engine::Vector3 plinthAt, int itemId) {
    engine::Object& plinth = scene.CreateObject("RewardPlinth");
    plinth.transform.SetPosition(plinthAt);
    AddLook(plinth, "Plinth");
    AddWall(scene, "RewardPlinthWall", plinthAt + engine::Vector3{0.0f, 0.3f, 0.0f}, {1.4f, 0.6f});

    // The root stands at the plinth's own place, so the local heights below are measured from the
    // plinth's foot.
    engine::Object& cageRoot = scene.CreateObject("Cage");
    cageRoot.transform.SetPosition(plinthAt);
    CageItemPuzzles& cage = cageRoot.AddComponent<CageItemPuzzles>();

    // The reward sits on the plinth's top; its area is what the hero's interaction finds.
    engine::Object& item = cageRoot.CreateChild("RewardItem");
    item.transform.SetLocalPosition({0.0f, 0.95f, 0.0f});
    ItemSource& source = AddRewardItem(item, itemId);
    engine::Object& coin = cageRoot.CreateChild("RewardCoin");
    coin.transform.SetLocalPosition({0.0f, 0.95f, 0.0f});
    AddRewardCoinLook(coin);

    engine::Object& shadow = cageRoot.CreateChild("CageShadow");
    shadow.transform.SetLocalPosition({0.0f, 0.1f, 0.0f});
    engine::SpriteRenderer& shadowLook = shadow.AddComponent<engine::SpriteRenderer>();
    shadowLook.sprite = art::Art("Shadow.Cage");
    // Starts fully transparent, as the cage still hangs high above the floor. The renderer is
    // handed to the cage below, which can then change its colour.
    shadowLook.color.a = 0.0f;

    engine::Object& body = cageRoot.CreateChild("CageBody");
    body.transform.SetLocalPosition(CageRaised);
    // The group sorts chain, bars and door as one picture, so the orders 2 and 3 given below rank
    // the bars and the door only inside the cage.
    engine::SortingGroup& sorting = body.AddComponent<engine::SortingGroup>();
    sorting.sortingLayerName = "Foreground"; // hung over everything until it opens on the floor
    sorting.sortingOrder = 2;
    engine::Object& chain = body.CreateChild("CageChain");
    chain.transform.SetLocalPosition({0.0f, 2.15f, 0.0f});
    chain.AddComponent<engine::SpriteRenderer>().sprite = art::Art("Cage.Chain");
    engine::Object& bars = body.CreateChild("CageBars");
    bars.AddComponent<engine::SpriteRenderer>().sprite = art::Art("Cage");
    bars.GetComponent<engine::SpriteRenderer>()->sortingOrder = 2;
    engine::Object& door = body.CreateChild("CageDoor");
    door.transform.SetLocalPosition(DoorShut);
    engine::SpriteRenderer& doorLook = door.AddComponent<engine::SpriteRenderer>();
    doorLook.sprite = art::Art("Cage.Door");
    doorLook.sortingOrder = 3;

    // Body and door each carry a tween of their own, so the door can open after the drop without
    // disturbing the body's place.
    cage.cageGoDownTween = MoveGroup(cageRoot, "CageGoDown", body, CageRaised, CageLowered, 2.0f);
    cage.cageDoorTween = MoveGroup(cageRoot, "CageDoorOpen", door, DoorShut, DoorOpen, 0.6f);
    cage.sortingGroupCage = engine::Ref<engine::SortingGroup>(&sorting);
    // Two views of the same spot: size 6 takes in the cage coming down, size 4 closes in on the
    // item.
    cage.vCamHighlight =
        engine::Ref<engine::Object>(&AddCamera(cageRoot, "VCamHighlight", {0.0f, 2.0f, 0.0f}, 6.0f));
    cage.vCamHighlightItem =
        engine::Ref<engine::Object>(&AddCamera(cageRoot, "VCamHighlightItem", {0.0f, 1.0f, 0.0f}, 4.0f));
    cage.shadowRenderer = engine::Ref<engine::SpriteRenderer>(&shadowLook);
    // The capsule that AddRewardItem put on the item, so the cage holds the very area through
    // which the reward is reached.
    cage.collider = engine::Ref<engine::CapsuleCollider2D>(item.GetComponent<engine::CapsuleCollider2D>());
    cage.gameData = engine::Resources::Load<GameData>(GameDataPath);

    return {cage, item, coin, source};
}

// `parts` holds references, so nothing is destroyed when it goes out of scope. The item's source
// is not passed to the controller; a room that needs it calls AddRewardCage itself.
CageItemPuzzles& AddCagedReward(engine::Scene& scene, PuzzleRewardController& reward,
                                engine::Vector3 plinthAt) {
    const RewardCage parts = AddRewardCage(scene, plinthAt, LeverPuzzleRewardItemId);
    reward.cage = engine::Ref<CageItemPuzzles>(&parts.cage);
    reward.itemObject = engine::Ref<engine::Object>(&parts.item);
    reward.coinObject = engine::Ref<engine::Object>(&parts.coin);
    return parts.cage;
}

// The data goes into the store before the scene is registered, so it is there by the time `build`
// can run. `sceneName` must be the name later given to PrepareTowerRoom, or the two paths will
// differ.
void RegisterTowerRoom(engine::Runtime& runtime, const char* sceneName, void (*build)(engine::Scene&)) {
    engine::ResourceStore& store = runtime.GetResources();
    const std::string path = RoomPath(sceneName);
    AddRoomData(store, path, sceneName);
    runtime.Scenes().RegisterScene(sceneName, build);
}

// A hub or hero that is already there is kept as it is. In that case `entry` does not move the
// hero and only places the pad home.
engine::VirtualCamera& PrepareTowerRoom(engine::Scene& scene, const char* sceneName, engine::Vector3 entry,
                                        engine::Color background) {
    if (!GameController::Instance()) BuildHub(scene);
    if (!PlayerController::Instance()) BuildHero(scene).transform.SetPosition(entry);
    // The path is a temporary string that lives until this call returns, so its characters cannot
    // be kept beyond it.
    engine::VirtualCamera& follow = AddRoomAndCameras(scene, RoomPath(sceneName).c_str(), background);
    AddRoomFraming(scene, follow);
    AddWayHomePad(scene, sceneName, entry);
    AddRoomNameBanner(scene, sceneName);
    return follow;
}

// The doorway stays switched off until its gate has its data, its partner and its spawn point, so
// it is not active half wired. Switching it on must remain the last step.
engine::Object& AddNorthDoorway(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                                const char* gateId, const char* connectedId) {
    engine::Object& way = scene.CreateObject(name);
    way.transform.SetPosition(at);
    way.SetActive(false);
    AddLook(way, "StoneDoor.Open", 0.0f);
    engine::Object& spawn = way.CreateChild("SpawnPoint");
    // The hero arrives 1.8 below the doorway's centre, 1.2 below the centre of the spot where the
    // doorway is used, so arriving and leaving have separate places.
    spawn.transform.SetLocalPosition({0.0f, -1.8f, 0.0f});
    Gate& gate = way.AddComponent<Gate>();
    gate.spawnPoint = engine::Ref<engine::Object>(&spawn);
    gate.gateData = engine::Resources::Load<GateData>(GatePath(gateId));
    gate.connectedGate = engine::Resources::Load<GateData>(GatePath(connectedId));
    gate.connector = engine::Resources::Load<GateConnector>(GateConnectorPath);
    engine::Object& spot = way.CreateChild("DoorwaySpot");
    spot.transform.SetLocalPosition({0.0f, -0.6f, 0.0f});
    AddInteractable(spot, {1.6f, 1.0f})
        .InteractionReceived.Bind(engine::Ref<Gate>(&gate), &Gate::ActivateGate);
    way.SetActive(true);
    return way;
}

void AddRoomFraming(engine::Scene& scene, engine::VirtualCamera& follow) {
    scene.CreateObject("RoomFraming").AddComponent<RoomFraming>().follow =
        engine::Ref<engine::VirtualCamera>(&follow);
}

// Cells are one unit wide. A hall of 19 by 12 with its origin at (-9, -5.5) confines the view from
// (-9.5, -6) to (9.5, 6), the outer edges of its border cells.
void ConfineView(engine::VirtualCamera& view, const art::GroundMap& ground) {
    // The map's origin is the centre of its bottom-left cell.
    view.confined = true;
    view.confineMin = {ground.origin.x - 0.5f, ground.origin.y - 0.5f};
    view.confineMax = {ground.origin.x + static_cast<float>(ground.Columns()) - 0.5f,
                       ground.origin.y + static_cast<float>(ground.Rows()) - 0.5f};
}

// Left switched on, unlike the cameras of AddCamera, so it shows the hall until a highlight of
// priority 20 comes on.
void AddHallCamera(engine::Scene& scene) {
    engine::Object& hallCamera = scene.CreateObject("HallCamera");
    hallCamera.transform.SetPosition({0.0f, -0.3f, 0.0f});
    engine::VirtualCamera& view = hallCamera.AddComponent<engine::VirtualCamera>();
    view.orthographicSize = 7.4f;
    view.priority = 15;
}

} // namespace content
