/*
 * Builds six tower rooms solved by movement (a boat, ice, jump pads, a horse run, coloured floors
 * and a bridge) and registers them as scenes. A builder first calls PrepareRoom for the hub, hero
 * and cameras, lays the ground, then adds a puzzle controller to an inactive object, fills in its
 * fields and ties triggers and levers to it. Activating that object comes last, so the controller
 * starts with its references in place. Listeners outlive the builder, so they capture handles and
 * shared flags by value. Five rooms pay through a caged item or coin set up by AddCagedReward; the
 * toucan room ends at a star or coin instead.
 */
#include "content/ScenesMovementRooms.h"
#include "content/Items.h"
#include "content/ScenesPersistent.h"
#include "content/ScenesTower.h"
#include "content/ScenesTowerHub.h"
#include "content/WorldPieces.h"
#include "content/art/ArtLibrary.h"
#include "content/art/GroundMap.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/core/RoomData.h"
#include "foundation/tween/TweenGroup.h"
#include "foundation/tween/TweenSettings.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/util/TriggerEvent.h"
#include "items/catalogue/ItemData.h"
#include "items/pickups/ItemSource.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "puzzles/rooms/boat/BoatLilyPuzzleController.h"
#include "puzzles/rooms/didi/DidiPuzzleController.h"
#include "puzzles/rooms/helena/HelenaPuzzleController.h"
#include "puzzles/rooms/helena/JumpPlatform.h"
#include "puzzles/rooms/horse/HorsePuzzleController.h"
#include "puzzles/rooms/ice/IcePuzzleController.h"
#include "puzzles/rooms/toucan/BrideTucanController.h"
#include "puzzles/rooms/toucan/LeverToucanPuzzle.h"
#include "puzzles/rooms/toucan/TucanPuzzleController.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/PuzzleRewardController.h"
#include "tower/rooms/SavePuzzleController.h"
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace content {

namespace {

// ---- What every room here shares ----------------------------------------------------------

struct RoomReward {
    // Handles rather than plain references, because copies of this struct are captured by
    // listeners that run long after the builder has returned; whoever uses one calls Get() and
    // checks for null first.
    engine::Ref<SavePuzzleController> save;
    engine::Ref<CageItemPuzzles> cage;
    // The item and the coin have the same type, so swapping them compiles without complaint. Code
    // that pays out shows the coin when CheckItemStatus() says the item was already taken, and the
    // item otherwise.
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> coin;
};

std::string RoomDataPath(const char* scene) {
    // The one place that forms the key of a room's record. RegisterRoom stores under it and
    // PrepareRoom passes it on, so both have to go through here to meet on the same record.
    return std::string("Rooms/") + scene;
}

// First call of a room's builder, ahead of the ground and the puzzle. It fills in the hub and the
// hero only if they are missing, so coming from the hub keeps the ones already there.
void PrepareRoom(engine::Scene& scene, const char* sceneName, engine::Vector3 entry,
                 engine::Color background) {
    // A developer jump straight here finds no hub and no hero yet.
    if (!GameController::Instance()) BuildHub(scene);
    // Only a hero built here is put at the entry by this line. One that already exists is not
    // moved by it; the entry is also handed to AddHubArrival below.
    if (!PlayerController::Instance()) BuildHero(scene).transform.SetPosition(entry);
    const std::string path = RoomDataPath(sceneName);
    AddRoomAndCameras(scene, path.c_str(), background);
    AddHubArrival(scene, sceneName, entry);
}

// Makes a still camera that starts switched off as a child of the given object. The caller keeps
// the returned object and gives it to the controller, which takes over the view by activating it.
engine::Object& AddFixedCamera(engine::Object& parent, const std::string& name, engine::Vector3 at,
                               float size) {
    engine::Object& camera = parent.CreateChild(name);
    camera.transform.SetPosition(at);
    engine::VirtualCamera& view = camera.AddComponent<engine::VirtualCamera>();
    view.orthographicSize = size;
    view.priority = 20; // over the room's follow camera while on
    camera.SetActive(false);
    return camera;
}

// The room's record, and the plinth with the reward and the coin under the cage hanging over them.
// The reward and the coin start hidden; the room shows one of them.
RoomReward AddCagedReward(engine::Scene& scene, engine::Object& room, int roomIndex, const char* questName,
                          int itemId, engine::Vector3 plinthAt) {
    // The record component goes on the room object itself, so the caller must already have made
    // that object inactive. Index and quest name are then in place before the component starts.
    SavePuzzleController& save = room.AddComponent<SavePuzzleController>();
    save.RoomIndex = roomIndex;
    save.questName = questName;

    const RewardCage parts = AddRewardCage(scene, plinthAt, itemId);
    // The listener lives on the reward's source, not on the room, so it holds a handle and tests
    // it instead of assuming that the record still exists when the item is collected.
    const engine::Ref<SavePuzzleController> saveRef(&save);
    parts.source.ItemCollected.AddListener([saveRef] {
        if (saveRef) saveRef->saveItemColected();
    });
    parts.item.SetActive(false);
    parts.coin.SetActive(false);
    // Filled by position, in the order the fields of RoomReward are declared. Reordering the
    // struct means reordering this list too, above all for the two handles of the same type.
    return {saveRef, engine::Ref<CageItemPuzzles>(&parts.cage), engine::Ref<engine::Object>(&parts.item),
            engine::Ref<engine::Object>(&parts.coin)};
}

// A trigger the hero walks (or rides) into; the scene's binding runs then.
void AddTrigger(engine::Scene& scene, const std::string& name, engine::Vector3 centre, engine::Vector2 size,
                std::function<void()> then) {
    // The zone is an object of its own in the scene, not a child of the room, so switching the
    // room off does not switch the zone off. That is why many of the bound functions check the
    // puzzle's state themselves before acting.
    engine::Object& zone = scene.CreateObject(name);
    zone.transform.SetPosition(centre);
    engine::BoxCollider2D& area = zone.AddComponent<engine::BoxCollider2D>();
    area.size = size;
    // Without this flag the box would be a solid obstacle, and the hero would be stopped at its
    // edge instead of passing through it.
    area.isTrigger = true;
    zone.AddComponent<TriggerEvent>().eventToTrigger.AddListener(std::move(then));
}

void AddTowerLight(engine::Scene& scene, engine::Color tint) {
    // A global light tints the whole scene evenly, and the point lights of the lamps add their
    // warm pools on top. Each room passes its own tint.
    engine::Object& hall = scene.CreateObject("HallLight");
    engine::Light2D& ambient = hall.AddComponent<engine::Light2D>();
    ambient.lightType = engine::Light2DType::Global;
    ambient.color = tint;
}

void AddLamp(engine::Scene& scene, engine::Vector3 at) {
    engine::Object& lamp = scene.CreateObject("Lamp");
    lamp.transform.SetPosition(at);
    AddLook(lamp, "Lamp.On", 0.1f);
    // The foot is a separate solid object placed 0.2 above the lamp's own position, while the glow
    // below is a child of the lamp. Moving the lamp later would carry the glow along but leave the
    // foot behind.
    AddWall(scene, "LampFoot", at + engine::Vector3{0.0f, 0.2f, 0.0f}, {0.5f, 0.4f});
    engine::Object& glow = lamp.CreateChild("LampLight");
    glow.transform.SetLocalPosition({0.0f, 2.1f, 0.0f});
    engine::Light2D& light = glow.AddComponent<engine::Light2D>();
    light.color = {1.0f, 0.85f, 0.55f, 1.0f};
    light.pointLightOuterRadius = 4.5f;
}

// Stores the room's record and hands the scene's builder to the runtime. The builder is only
// passed on as a function pointer here, so registering a room creates none of its objects.
void RegisterRoom(engine::Runtime& runtime, const char* sceneName, void (*build)(engine::Scene&)) {
    engine::ResourceStore& store = runtime.GetResources();
    const std::string path = RoomDataPath(sceneName);
    // A record already stored under this path is kept, so registering twice does not replace it
    // with a fresh one. The scene's builder is registered either way.
    if (!store.Contains(path)) {
        auto roomData = std::make_shared<RoomData>();
        roomData->name = sceneName;
        roomData->sceneName = sceneName;
        store.Add(path, roomData);
    }
    runtime.Scenes().RegisterScene(sceneName, build);
}

// ---- The lily pond ------------------------------------------------------------------------

constexpr engine::Vector3 PondEntry{-12.5f, -1.0f, 0.0f};
// Also given to the controller as initialPosBoat, so the mooring drawn at the start and the one
// the controller knows come from the same constant. It lies just right of the StartBank trigger,
// which spans x = -9.5 to -8.9.
constexpr engine::Vector3 BoatMoored{-8.0f, -1.0f, 0.0f};
constexpr engine::Vector3 BoatAtFarBank{7.6f, -1.0f, 0.0f}; // where a crash on the way back puts it
constexpr engine::Vector3 PondPlinth{12.0f, 1.0f, 0.0f};
constexpr float PondBoatSpeed = 3.0f;

// A hall of stone round a pond; a bank of cobbles on either side.
art::GroundMap PondGround() {
    // Every row has 31 characters: wall, 5 of bank, 19 of water, 5 of bank, wall. The bank
    // triggers, thickets and lilies are placed by hand in world units, so a change to the width or
    // the origin means moving them as well.
    art::GroundMap map;
    map.origin = {-15.0f, -7.0f};
    map.seed = 20;
    map.rows = {
        "+++++++++++++++++++++++++++++++", "+^^^^^^^^^^^^^^^^^^^^^^^^^^^^^+",
        "###############################", "#ooooo~~~~~~~~~~~~~~~~~~~ooooo#",
        "#ooooo~~~~~~~~~~~~~~~~~~~ooooo#", "#ooooo~~~~~~~~~~~~~~~~~~~ooooo#",
        "#ooooo~~~~~~~~~~~~~~~~~~~ooooo#", "#ooooo~~~~~~~~~~~~~~~~~~~ooooo#",
        "#ooooo~~~~~~~~~~~~~~~~~~~ooooo#", "#ooooo~~~~~~~~~~~~~~~~~~~ooooo#",
        "#ooooo~~~~~~~~~~~~~~~~~~~ooooo#", "#ooooo~~~~~~~~~~~~~~~~~~~ooooo#",
        "#ooooo~~~~~~~~~~~~~~~~~~~ooooo#", "#ooooo~~~~~~~~~~~~~~~~~~~ooooo#",
        "###############################",
    };
    return map;
}

void AddLilies(engine::Scene& scene) {
    // Scenery only: the loop gives a pad a look and a place but no trigger or wall, so the boat
    // passes over it. The things that stop a trip are the thickets.
    const struct {
        float x, y;
        const char* art;
    } pads[] = {
        {-6.0f, 3.2f, "Lily.Flower"}, {-3.5f, -5.2f, "Lily.Pad"},   {-1.0f, 2.6f, "Lily.Pad"},
        {1.8f, -4.6f, "Lily.Flower"}, {4.4f, 3.6f, "Lily.Pad"},     {6.5f, -5.4f, "Lily.Pad"},
        {-7.2f, -4.0f, "Lily.Pad"},   {3.0f, 1.2f, "Lily.Flower"},  {-4.6f, 0.9f, "Lily.Pad"},
        {0.4f, -2.9f, "Lily.Pad"},    {5.8f, -0.4f, "Lily.Flower"}, {-2.2f, 4.1f, "Lily.Flower"},
        {-6.8f, 1.8f, "Lily.Pad"},
    };
    for (const auto& pad : pads) {
        engine::Object& lily = scene.CreateObject("Lily");
        lily.transform.SetPosition({pad.x, pad.y, 0.0f});
        // The pond's flat things are layered by sorting order: lilies at -5, thickets at -4 and
        // the boat at -3, so the boat is drawn over any pad it crosses.
        AddLook(lily, pad.art).sortingOrder = -5; // flat on the water, under everything standing
    }
}

// Thickets over sunken rocks across the boat's way: riding into one is a crash.
void AddThickets(engine::Scene& scene, BoatLilyPuzzleController& pond) {
    const engine::Ref<BoatLilyPuzzleController> pondRef(&pond);
    // Two rows across the pond: the first open at the top, the second at the bottom.
    const engine::Vector3 thickets[] = {
        {-4.0f, -1.0f, 0.0f}, {-4.0f, -2.8f, 0.0f}, {-4.0f, -4.6f, 0.0f}, {-4.0f, -6.2f, 0.0f},
        {2.0f, 3.8f, 0.0f},   {2.0f, 2.0f, 0.0f},   {2.0f, 0.2f, 0.0f},
    };
    for (const engine::Vector3& at : thickets) {
        engine::Object& thicket = scene.CreateObject("LilyThicket");
        thicket.transform.SetPosition(at);
        AddLook(thicket, "Lily.Thicket").sortingOrder = -4;
        AddTrigger(scene, "LilyThicketArea", at, {1.6f, 1.4f}, [pondRef] {
            // Only a trip under way can crash. The handle is tested first, since Trip() cannot be
            // asked of a controller that is gone.
            if (pondRef && pondRef->Trip().IsMoving()) pondRef->Restart();
        });
    }
}

void BuildBoatPuzzleScene(engine::Scene& scene) {
    PrepareRoom(scene, BoatPuzzleScene, PondEntry, engine::Color(0.05f, 0.06f, 0.1f, 1.0f));
    art::BuildGround(scene, PondGround());
    AddTowerLight(scene, {0.74f, 0.76f, 0.92f, 1.0f});
    AddLamp(scene, {-13.5f, 3.2f, 0.0f});
    AddLamp(scene, {13.5f, -5.0f, 0.0f});
    AddLilies(scene);

    engine::Object& room = scene.CreateObject("BoatPuzzleRoom");
    room.SetActive(false); // the scene's references go in before the room starts
    const RoomReward reward =
        AddCagedReward(scene, room, BoatPuzzleRoomIndex, "BoatPuzzle", BoatPuzzleRewardItemId, PondPlinth);

    // Boat, hull and boarding area are built outside the room object; the controller reaches them
    // through the handles set further down. The hull's look sits on a child lowered by 0.3, so the
    // boat's own position can stay on the line the controller works with.
    engine::Object& boat = scene.CreateObject("Boat");
    boat.transform.SetPosition(BoatMoored);
    engine::Object& boatLook = boat.CreateChild("BoatLook");
    boatLook.transform.SetLocalPosition({0.0f, -0.3f, 0.0f});
    AddLook(boatLook, "Boat.Rowing").sortingOrder = -3; // Zad stands in it, drawn over the hull
    engine::Rigidbody2D& boatBody = boat.AddComponent<engine::Rigidbody2D>();
    // A kinematic body is not pushed about by gravity or collisions, so the boat moves only as
    // code tells it to.
    boatBody.SetBodyType(engine::RigidbodyType2D::Kinematic);
    InteractionSource& boarding = AddInteractable(boat, {3.2f, 2.0f});

    BoatLilyPuzzleController& pond = room.AddComponent<BoatLilyPuzzleController>();
    pond.boat = engine::Ref<engine::Object>(&boat);
    pond.boatRb2D = engine::Ref<engine::Rigidbody2D>(&boatBody);
    pond.boatSpeed = PondBoatSpeed;
    // Two camera objects are made with the same place and size, one for each of the controller's
    // two fields. Whoever changes the framing of one has to change the other too if they are to go
    // on matching.
    pond.cameraBoat =
        engine::Ref<engine::Object>(&AddFixedCamera(room, "CameraBoat", {0.0f, -1.0f, 0.0f}, 8.5f));
    pond.cameraBoatBack =
        engine::Ref<engine::Object>(&AddFixedCamera(room, "CameraBoatBack", {0.0f, -1.0f, 0.0f}, 8.5f));
    pond.initialPosBoat = BoatMoored;
    pond.posWhenBoatArrived = BoatAtFarBank;
    pond.smokeTemplate = SmokeTemplate;
    // The controller gets the whole reward here and shows it through RevealItem, so this room does
    // not use PayRoom.
    pond.savePuzzleController = reward.save;
    pond.item = reward.item;
    pond.coin = reward.coin;
    pond.cagePuzzle = reward.cage;

    const engine::Ref<BoatLilyPuzzleController> pondRef(&pond);
    boarding.InteractionReceived.AddListener([pondRef] {
        if (pondRef) pondRef->GetInBoat();
    });
    // The banks count only for a boat under way towards them: Zad boards and steps out inside them.
    // The first landing on the far side reveals the reward.
    AddTrigger(scene, "FarBank", {8.9f, -1.0f, 0.0f}, {1.2f, 12.0f}, [pondRef] {
        if (!pondRef || !pondRef->Trip().IsMoving() || pondRef->Trip().Arrived()) return;
        pondRef->BoatArrived();
        if (!pondRef->Trip().Flipped()) pondRef->RevealItem();
    });
    // The counterpart for the way back, which asks that the far bank has been reached already.
    // Without that test a boat leaving the mooring could end its trip at once by touching the bank
    // it has just left.
    AddTrigger(scene, "StartBank", {-9.2f, -1.0f, 0.0f}, {0.6f, 12.0f}, [pondRef] {
        if (pondRef && pondRef->Trip().IsMoving() && pondRef->Trip().Arrived()) pondRef->BoatArrivedToStart();
    });
    AddThickets(scene, pond);
    room.SetActive(true);
}

// ---- The ice room ---------------------------------------------------------------------------

constexpr engine::Vector3 IceEntry{-6.0f, -5.6f, 0.0f};
// Level with the IceFinish trigger, which covers y = 2.6 to 3.4, so the reward stands on the strip
// whose crossing solves the room.
constexpr engine::Vector3 IcePlinth{6.0f, 3.0f, 0.0f};

// A band of ice between a strip of cobbles at the door and one under the reward.
art::GroundMap IceGround() {
    // The seven rows of ice, 17 characters wide between the walls, correspond to the 17 by 7 box
    // of IceArea in the builder. Adding a row or column of ice means resizing that box and the
    // wall stops along with it.
    art::GroundMap map;
    map.origin = {-9.0f, -7.0f};
    map.seed = 21;
    map.rows = {
        "+++++++++++++++++++", "+^^^^^^^^^^^^^^^^^+", "###################", "#ooooooooooooooooo#",
        "#ooooooooooooooooo#", "#*****************#", "#*****************#", "#*****************#",
        "#*****************#", "#*****************#", "#*****************#", "#*****************#",
        "#ooooooooooooooooo#", "#ooooooooooooooooo#", "###################",
    };
    return map;
}

// Rocks frozen into the ice: sliding into one stops Zad at its side.
void AddIceRock(engine::Scene& scene, IcePuzzleController& ice, engine::Vector3 at) {
    engine::Object& rock = scene.CreateObject("IceRock");
    rock.transform.SetPosition(at);
    AddLook(rock, "Rock.Full", 0.3f);
    // The solid part is 0.9 by 0.7 and the stop zone around it 1.3 by 1.1, so the zone reaches 0.2
    // further on every side. A sliding Zad thus touches the zone before the rock, and the slide is
    // ended rather than left pushing against a wall.
    AddWall(scene, "IceRockWall", at, {0.9f, 0.7f});
    const engine::Ref<IcePuzzleController> iceRef(&ice);
    AddTrigger(scene, "IceRockStop", at, {1.3f, 1.1f}, [iceRef] {
        if (iceRef && iceRef->Slide().IsSliding()) iceRef->StopSliding();
    });
}

void BuildIcePuzzleScene(engine::Scene& scene) {
    PrepareRoom(scene, IcePuzzleScene, IceEntry, engine::Color(0.05f, 0.06f, 0.1f, 1.0f));
    art::BuildGround(scene, IceGround());
    AddTowerLight(scene, {0.78f, 0.82f, 0.96f, 1.0f});
    AddLamp(scene, {-8.0f, 3.3f, 0.0f});
    AddLamp(scene, {8.0f, -6.0f, 0.0f});

    engine::Object& room = scene.CreateObject("IcePuzzleRoom");
    room.SetActive(false); // the scene's references go in before the room starts
    const RoomReward reward =
        AddCagedReward(scene, room, IcePuzzleRoomIndex, "IcePuzzle", IcePuzzleRewardItemId, IcePlinth);
    // Here the payout belongs to a component of its own on the room, while the sliding is handled
    // by the controller on the ice area. The two meet only through the triggers below: holes and
    // rocks speak to the ice, the finish speaks to this one.
    PuzzleRewardController& payer = room.AddComponent<PuzzleRewardController>();
    payer.savePuzzleController = reward.save;
    payer.cage = reward.cage;
    payer.itemObject = reward.item;
    payer.coinObject = reward.coin;
    payer.gameData = engine::Resources::Load<GameData>(GameDataPath);
    payer.heroKey = "icepuzzle";
    payer.rewardPause = 1.0f;

    // The ice area, with the room on it; one section, whose start is the door's strip.
    engine::Object& iceArea = scene.CreateObject("IceArea");
    // A second object that is kept off while it is filled in, for the same reason as the room: its
    // controller needs the reset places and the smoke before it starts.
    iceArea.SetActive(false);
    iceArea.transform.SetPosition({0.0f, -1.0f, 0.0f});
    engine::BoxCollider2D& area = iceArea.AddComponent<engine::BoxCollider2D>();
    // Centred on y = -1, the box covers y = -4.5 to 2.5. The entry at y = -5.6 lies below it and
    // the finish begins at 2.6, so Zad both arrives and finishes off the ice.
    area.size = {17.0f, 7.0f};
    area.isTrigger = true;
    IcePuzzleController& ice = iceArea.AddComponent<IcePuzzleController>();
    // All three phases get the same place because this room has a single section, so a fall leads
    // back to the door whichever phase the controller counts.
    ice.playerPosToResetPhase1 = IceEntry;
    ice.playerPosToResetPhase2 = IceEntry;
    ice.playerPosToResetPhase3 = IceEntry;
    ice.smokeEffect = SmokeTemplate;
    const engine::Ref<IcePuzzleController> iceRef(&ice);

    // The holes at the foot of the ice leave one way up; the rocks show the turns.
    for (float x : {-7.6f, -4.0f, -1.0f, 2.0f, 5.0f, 7.6f}) {
        // Each hole is 1.0 wide, so the first two leave x = -7.1 to -4.5 open, which includes the
        // door's x = -6. A hole's zone reaches from y = -2.85 to -2.15 and sends Zad back whether
        // he slides or walks, as the listener does not ask.
        const engine::Vector3 at{x, -2.5f, 0.0f};
        engine::Object& hole = scene.CreateObject("IceHole");
        hole.transform.SetPosition(at);
        AddLook(hole, "Ice.Hole").sortingOrder = -5;
        AddTrigger(scene, "IceHoleFall", at, {1.0f, 0.7f}, [iceRef] {
            if (iceRef) iceRef->ResetPlayerCurrentPhase();
        });
    }
    // The first rock stands straight above the entry: a slide up from x = -6 clears the holes and
    // enters this rock's stop zone at y = 0.2 - 0.55 = -0.35, from where the next direction is
    // chosen.
    for (const engine::Vector3& at : {engine::Vector3{-6.0f, 0.2f, 0.0f}, engine::Vector3{3.0f, -0.9f, 0.0f},
                                      engine::Vector3{-2.0f, 1.6f, 0.0f}, engine::Vector3{6.5f, 0.6f, 0.0f}})
        AddIceRock(scene, ice, at);
    // The walls at either end of the band stop a slide as a rock does.
    for (float x : {-8.3f, 8.3f})
        AddTrigger(scene, "IceWallStop", {x, -1.0f, 0.0f}, {0.6f, 7.0f}, [iceRef] {
            // These zones overlap the ends of the ice box, covering 8.0 to 8.6 on either side over
            // the band's full height, so a sideways slide is ended before it reaches the wall.
            if (iceRef && iceRef->Slide().IsSliding()) iceRef->StopSliding();
        });
    const engine::Ref<PuzzleRewardController> payerRef(&payer);
    AddTrigger(scene, "IceFinish", {0.0f, 3.0f, 0.0f}, {17.0f, 0.8f}, [payerRef] {
        if (payerRef) payerRef->PuzzleSolved();
    });
    // Room first, then the ice: by the time the ice can react to Zad, the record, the cage and the
    // payout component are already active.
    room.SetActive(true);
    iceArea.SetActive(true);
}

// ---- Helena's jump pads ---------------------------------------------------------------------

constexpr engine::Vector3 HelenaEntry{-11.0f, 0.0f, 0.0f};
constexpr engine::Vector3 HelenaPlinth{15.0f, 1.2f, 0.0f};
constexpr int HelenaLeft = -14; // the map's first column

// Three floors over the dark, the first gap a short throw wide, the second a long one.
bool HelenaGap(int x) {
    // Both ends are included, so the gaps are 3 and 10 columns wide. The GapShort and GapLong
    // triggers are written out separately in the builder and must be moved with these numbers.
    return (x >= -6 && x <= -4) || (x >= 3 && x <= 12);
}

art::GroundMap HelenaGround() {
    art::GroundMap map;
    map.origin = {static_cast<float>(HelenaLeft), -5.0f};
    map.seed = 22;
    // Builds one row of 33 characters, x = -14 to 18. The ends are tested first and stay wall even
    // in rows with gaps; between them a gap column becomes a blank. In a floor row x = -5 gives a
    // blank and x = 0 gives the inside character.
    auto row = [](char wall, char inside, bool gaps) {
        std::string r;
        for (int x = HelenaLeft; x <= 18; ++x)
            r += x == HelenaLeft || x == 18 ? wall : (gaps && HelenaGap(x) ? ' ' : inside);
        return r;
    };
    map.rows.push_back(row('+', '+', false));
    map.rows.push_back(row('+', '^', false));
    map.rows.push_back(row('#', '#', false));
    for (int i = 0; i < 7; ++i)
        map.rows.push_back(row('#', 'o', true));
    map.rows.push_back(row('#', '#', false));
    return map;
}

void AddJumpPad(engine::Scene& scene, HelenaPuzzleController& room, engine::Vector3 at, bool longJump) {
    engine::Object& padObject = scene.CreateObject(longJump ? "LongJumpPad" : "ShortJumpPad");
    padObject.transform.SetPosition(at);
    engine::SpriteRenderer& look = AddLook(padObject, "JumpPad");
    look.sortingOrder = -5; // flat on the floor
    engine::BoxCollider2D& area = padObject.AddComponent<engine::BoxCollider2D>();
    area.size = {0.9f, 0.9f};
    area.isTrigger = true;
    JumpPlatform& pad = padObject.AddComponent<JumpPlatform>();
    pad.puzzleController = engine::Ref<HelenaPuzzleController>(&room);
    pad.direction = Enums::Direction::Right;
    // The listener sits on the pad but acts on the room, so it keeps a handle to the controller.
    // The kind of jump is captured by value and fixed when the pad is built; only the direction
    // arrives with the event.
    const engine::Ref<HelenaPuzzleController> roomRef(&room);
    pad.dirEvent.AddListener([roomRef, longJump](Enums::Direction direction) {
        if (!roomRef) return;
        if (longJump)
            roomRef->LongJump(direction);
        else
            roomRef->ShortJump(direction);
    });
}

void BuildHelenaPuzzleScene(engine::Scene& scene) {
    PrepareRoom(scene, HelenaPuzzleScene, HelenaEntry, engine::Color(0.02f, 0.02f, 0.05f, 1.0f));
    art::BuildGround(scene, HelenaGround());
    AddTowerLight(scene, {0.74f, 0.72f, 0.9f, 1.0f});
    AddLamp(scene, {-13.0f, 2.4f, 0.0f});
    AddLamp(scene, {17.0f, 2.4f, 0.0f});

    engine::Object& room = scene.CreateObject("HelenaPuzzleRoom");
    room.SetActive(false); // the scene's references go in before the room starts
    const RoomReward reward = AddCagedReward(scene, room, HelenaPuzzleRoomIndex, "HelenaPuzzle",
                                             HelenaPuzzleRewardItemId, HelenaPlinth);
    HelenaPuzzleController& helena = room.AddComponent<HelenaPuzzleController>();
    // Up fast and gently down; he swells most at the top of the throw.
    helena.positionCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Starts and ends at 0 with a peak of 1 halfway, all with flat tangents, so the extra size
    // fades in and out without a jump and Zad lands at the size he had when he left.
    helena.scaleCurve = engine::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
    // One place for each floor, in order: the door, the middle floor and the last floor. The
    // second and third share their x with the CheckPoint1 and CheckPoint2 triggers, which report
    // the numbers 1 and 2.
    helena.playerPosToReset = {HelenaEntry, {-1.0f, 0.0f, 0.0f}, {14.0f, -1.0f, 0.0f}};
    helena.smokeEffect = SmokeTemplate;
    helena.savePuzzleController = reward.save;
    helena.item = reward.item;
    helena.coin = reward.coin;
    const engine::Ref<HelenaPuzzleController> helenaRef(&helena);

    // Each pad lies on the floor before its gap: the short one at x = -8 ahead of columns -6 to
    // -4, the long one at x = 1 ahead of columns 3 to 12.
    AddJumpPad(scene, helena, {-8.0f, 0.0f, 0.0f}, false);
    AddJumpPad(scene, helena, {1.0f, -1.0f, 0.0f}, true);
    // The dark between the floors: a fall puts Zad back at his section's checkpoint.
    AddTrigger(scene, "GapShort", {-5.0f, -1.0f, 0.0f}, {2.4f, 7.0f}, [helenaRef] {
        if (helenaRef) helenaRef->ResetPlayerPos();
    });
    AddTrigger(scene, "GapLong", {7.5f, -1.0f, 0.0f}, {9.4f, 7.0f}, [helenaRef] {
        if (helenaRef) helenaRef->ResetPlayerPos();
    });
    AddTrigger(scene, "CheckPoint1", {-1.0f, -1.0f, 0.0f}, {1.0f, 7.0f}, [helenaRef] {
        if (helenaRef) helenaRef->CheckPoint(1);
    });
    // Landing on the last floor solves the room.
    const RoomReward paid = reward;
    // Shared through a pointer because the listener is stored as a std::function and may be
    // copied; a plain bool captured by value would be a separate flag in every copy, and could not
    // be changed in a lambda that is not mutable.
    auto solved = std::make_shared<bool>(false);
    AddTrigger(scene, "CheckPoint2", {14.0f, -1.0f, 0.0f}, {1.0f, 7.0f}, [helenaRef, paid, solved] {
        if (!helenaRef) return;
        // Set before the early return, so the last floor becomes the checkpoint even when the room
        // has already been solved and nothing is left to pay.
        helenaRef->CheckPoint(2);
        SavePuzzleController* save = paid.save.Get();
        // Two guards: the flag covers repeated crossings within this build of the scene, and the
        // record covers a room that was solved before. Either one ends the call before anything is
        // saved, shown or played.
        if (*solved || !save || save->CheckPuzzleStatus()) return;
        *solved = true;
        save->savePuzzleCompleted();
        helenaRef->PlayAudioPuzzleCompleted();
        const bool taken = save->CheckItemStatus();
        // Exactly one of the two hidden objects is switched on, the coin for a hero who already
        // took the item, and only then is the cage unlocked, so it opens on something visible.
        if (engine::Object* shown = taken ? paid.coin.Get() : paid.item.Get()) shown->SetActive(true);
        engine::Log::Info("Room " + std::to_string(save->RoomIndex) + ": reward shown (" +
                          (taken ? "coin" : "item") + ")");
        if (CageItemPuzzles* cage = paid.cage.Get()) cage->UnlockItem();
    });
    room.SetActive(true);
}

// ---- The horse run -------------------------------------------------------------------------

constexpr engine::Vector3 HorseEntry{-15.0f, 0.0f, 0.0f};
constexpr engine::Vector2 HorseCourseStart{-15.0f, 0.0f};
constexpr engine::Vector3 HorsePlinth{16.0f, 1.0f, 0.0f};

// A long hall; the reward's end lies further than a walk before the hall's lamps go out.
art::GroundMap HorseGround() {
    art::GroundMap map;
    map.origin = {-18.0f, -4.0f};
    map.seed = 25;
    // Wall and floor rows must stay the same length: 37 is 1 + 35 + 1. A change to the hall's
    // length has to be made in both counts and in the cap rows below.
    const std::string wall(37, '#');
    std::string inside = "#" + std::string(35, 'o') + "#";
    map.rows = {std::string(37, '+'),
                "+" + std::string(35, '^') + "+",
                wall,
                inside,
                inside,
                inside,
                inside,
                inside,
                inside,
                inside,
                wall};
    return map;
}

// A completed run: the room is solved and its reward shown in the opening cage.
void PayRoom(const RoomReward& reward) {
    // Used by the horse and Didi rooms. It relies on CheckPuzzleStatus() to turn away a room that
    // is already solved, so a later call shows no reward and leaves the cage alone. A missing
    // record ends it in the same way.
    SavePuzzleController* save = reward.save.Get();
    if (!save || save->CheckPuzzleStatus()) return;
    save->savePuzzleCompleted();
    // Sound is optional: without an audio manager the fanfare is skipped and the payout carries
    // on.
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX("LV_Fanfarria_8");
    // Asks about the item, not the room: a room can be unsolved in the record while its item
    // counts as taken, and then the coin is shown in its place.
    const bool taken = save->CheckItemStatus();
    if (engine::Object* shown = taken ? reward.coin.Get() : reward.item.Get()) shown->SetActive(true);
    engine::Log::Info("Room " + std::to_string(save->RoomIndex) + ": reward shown (" +
                      (taken ? "coin" : "item") + ")");
    if (CageItemPuzzles* cage = reward.cage.Get()) cage->UnlockItem();
}

void BuildHorsePuzzleScene(engine::Scene& scene) {
    PrepareRoom(scene, HorsePuzzleScene, HorseEntry, engine::Color(0.05f, 0.05f, 0.09f, 1.0f));
    art::BuildGround(scene, HorseGround());
    AddTowerLight(scene, {0.76f, 0.72f, 0.88f, 1.0f});
    AddLamp(scene, {-17.0f, 2.4f, 0.0f});
    AddLamp(scene, {0.0f, 2.4f, 0.0f});
    AddLamp(scene, {17.0f, 2.4f, 0.0f});

    engine::Object& room = scene.CreateObject("HorsePuzzleRoom");
    room.SetActive(false); // the scene's references go in before the room starts
    const RoomReward reward = AddCagedReward(scene, room, HorsePuzzleRoomIndex, "HorsePuzzle",
                                             HorsePuzzleRewardItemId, HorsePlinth);
    HorsePuzzleController& horse = room.AddComponent<HorsePuzzleController>();
    horse.timerToStopRunning = 5.0f;
    // The same spot as HorseEntry, but in two dimensions, as this field takes a Vector2. The two
    // constants have to be changed together.
    horse.initialPos = HorseCourseStart;
    horse.particlesToSpawn = SmokeTemplate;
    horse.savePuzzleController = reward.save;
    horse.item = reward.item;
    horse.coin = reward.coin;
    const engine::Ref<HorsePuzzleController> horseRef(&horse);

    engine::Object& plate = scene.CreateObject("HorseshoePlate");
    plate.transform.SetPosition({-12.0f, 0.0f, 0.0f});
    AddLook(plate, "Horseshoe.Plate").sortingOrder = -5;
    AddTrigger(scene, "StartRun", {-12.0f, 0.0f, 0.0f}, {1.0f, 1.0f}, [horseRef] {
        // Crossing the plate during a run is ignored, so a gallop cannot be started a second time
        // while it is still on.
        if (horseRef && !horseRef->isRunning()) horseRef->StartRunning();
    });
    // Rocks across the hall: galloping into one is a fall back to the start.
    const engine::Vector3 rocks[] = {{-5.0f, 1.8f, 0.0f}, {-5.0f, -2.2f, 0.0f}, {3.0f, 0.0f, 0.0f},
                                     {3.0f, 2.4f, 0.0f},  {3.0f, -2.4f, 0.0f},  {10.0f, 1.6f, 0.0f}};
    for (const engine::Vector3& at : rocks) {
        engine::Object& rock = scene.CreateObject("HorseRock");
        rock.transform.SetPosition(at);
        AddLook(rock, "Rock.Full", 0.3f);
        AddTrigger(scene, "HorseRockHit", at, {1.2f, 1.0f}, [horseRef] {
            // The rocks get a trigger but no wall such as the ice rocks have, and the trigger acts
            // only during a run, so on foot they do not send Zad back.
            if (horseRef && horseRef->isRunning()) horseRef->Restart();
        });
    }
    // The finish counts only at a gallop; a walk there is too late for the hall's lamps.
    const RoomReward paid = reward;
    // Seven units high around y = -0.5, the zone spans y = -4 to 3, so there is no way round it to
    // the plinth at x = 16.
    AddTrigger(scene, "FinishRun", {13.0f, -0.5f, 0.0f}, {1.0f, 7.0f}, [horseRef, paid] {
        if (!horseRef) return;
        if (!horseRef->isRunning()) {
            horseRef->Restart();
            return;
        }
        // The run is ended before the payout, so the reward appears to a hero who is no longer
        // galloping. The other order would run the payout while the controller still counts him as
        // running.
        horseRef->resetRunning();
        PayRoom(paid);
    });
    room.SetActive(true);
}

// ---- Didi's floors --------------------------------------------------------------------------

// Three chambers side by side, each a hall with a pit of dark crossed by coloured tiles.
constexpr float DidiChamberWidth = 20.0f;
constexpr engine::Vector3 DidiEntry{-7.0f, -0.5f, 0.0f}; // on the line of the tiles
constexpr int DidiPitLeft = -4; // the pit's columns in every chamber, from its centre
constexpr int DidiPitRight = 4;

engine::Vector3 InChamber(int chamber, float x, float y) {
    // Turns a place measured from a chamber's centre into a world position. For example, chamber 2
    // with x = 7 gives 2 * 20 + 7 = 47. Chamber 0 is centred on x = 0, so its places are world
    // positions already.
    return {static_cast<float>(chamber) * DidiChamberWidth + x, y, 0.0f};
}

art::GroundMap DidiGround() {
    art::GroundMap map;
    map.origin = {-10.0f, -5.0f};
    map.seed = 24;
    // Joins the chambers into one long row, 20 characters for each, from x = -10 to 9 with a wall
    // at both ends. That count has to equal DidiChamberWidth, or the tiles, gates and lamps placed
    // through InChamber would drift away from the ground chamber by chamber.
    auto row = [](char wall, char inside, bool pit) {
        std::string r;
        for (int chamber = 0; chamber < DidiFloors::Chambers; ++chamber)
            for (int x = -10; x < 10; ++x)
                r +=
                    x == -10 || x == 9 ? wall : (pit && x >= DidiPitLeft && x <= DidiPitRight ? ' ' : inside);
        return r;
    };
    map.rows.push_back(row('+', '+', false));
    map.rows.push_back(row('+', '^', false));
    map.rows.push_back(row('#', '#', false));
    for (int i = 0; i < 7; ++i)
        map.rows.push_back(row('#', 'o', true));
    map.rows.push_back(row('#', '#', false));
    return map;
}

// The tiles over each chamber's pit: 'r' red, 'b' blue, 'p' both (a plinth the colours never take
// away), 't' both with a toggle on it; rows from the top (y = 2) down.
const char* const DidiPits[DidiFloors::Chambers][7] = {
    {".........", ".........", ".........", "bbbbtrrrr", ".........", ".........", "........."},
    {".........", "..rrtbbb.", "..r....b.", "bbt....bb", ".........", ".........", "........."},
    {".........", ".........", "....rrrr.", "bbbtr..tb", ".........", ".........", "........."},
};

void BuildDidiPuzzleScene(engine::Scene& scene) {
    PrepareRoom(scene, DidiPuzzleScene, DidiEntry, engine::Color(0.02f, 0.02f, 0.05f, 1.0f));
    art::BuildGround(scene, DidiGround());
    AddTowerLight(scene, {0.74f, 0.72f, 0.9f, 1.0f});
    for (int chamber = 0; chamber < DidiFloors::Chambers; ++chamber) {
        AddLamp(scene, InChamber(chamber, -8.5f, 2.4f));
        AddLamp(scene, InChamber(chamber, 8.5f, 2.4f));
    }

    engine::Object& room = scene.CreateObject("DidiPuzzleRoom");
    room.SetActive(false); // the scene's references go in before the room starts
    const RoomReward reward = AddCagedReward(scene, room, DidiPuzzleRoomIndex, "DidiPuzzle",
                                             DidiPuzzleRewardItemId, InChamber(2, 7.0f, 1.0f));
    DidiPuzzleController& didi = room.AddComponent<DidiPuzzleController>();
    didi.posWhenStartRoom1 = DidiEntry;
    // The places for entering and coming back lie 1.8 from the centre of the nearest gate. A gate
    // reaches 0.4 to each side, so Zad appears 1.4 clear of it and is not sent straight back.
    didi.posGoBackRoom1 = InChamber(0, 6.5f, -0.5f);
    didi.posWhenStartRoom2 = InChamber(1, -6.5f, -0.5f);
    didi.posGoBackRoom2 = InChamber(1, 6.5f, -0.5f);
    didi.posWhenStartRoom3 = InChamber(2, -6.5f, -0.5f);
    didi.smokeTemplate = SmokeTemplate;
    didi.savePuzzleController = reward.save;
    didi.item = reward.item;
    didi.coin = reward.coin;
    const engine::Ref<DidiPuzzleController> didiRef(&didi);

    for (int chamber = 0; chamber < DidiFloors::Chambers; ++chamber) {
        engine::Object& hall = scene.CreateObject("DidiChamber" + std::to_string(chamber + 1));
        // Added in chamber order, so index 0 is the first chamber. Tiles, holes and gates hang
        // under their hall, and switching a hall off therefore silences its triggers as well as
        // hiding its floor.
        didi.rooms.emplace_back(&hall);
        for (int row = 0; row < 7; ++row)
            for (int column = 0; column <= DidiPitRight - DidiPitLeft; ++column) {
                const char cell = DidiPits[chamber][row][column];
                // The half steps put a tile in the middle of its cell. In chamber 1, row 1, column
                // 2 lands at x = 20 - 4 + 2 + 0.5 = 18.5 and y = 2.5 - 1 = 1.5. Row 3 gives y =
                // -0.5, the line on which Zad enters.
                const engine::Vector3 at = InChamber(chamber, static_cast<float>(DidiPitLeft + column) + 0.5f,
                                                     2.5f - static_cast<float>(row));
                // 'p' and 't' count as both colours and get two tiles on the same spot, so there
                // is floor under them whichever colour is on. For a toggle this matters: the
                // colours swap while Zad stands on it.
                const bool red = cell == 'r' || cell == 'p' || cell == 't';
                const bool blue = cell == 'b' || cell == 'p' || cell == 't';
                for (bool isRed : {true, false}) {
                    // Runs once per colour and skips the one the cell lacks, so a '.' cell gets no
                    // tile, a single colour gets one and a shared cell two. Each tile also goes
                    // into its colour's list for the controller to switch.
                    if (isRed ? !red : !blue) continue;
                    engine::Object& tile = hall.CreateChild(isRed ? "RedTile" : "BlueTile");
                    tile.transform.SetPosition(at);
                    AddLook(tile, isRed ? "Didi.Red" : "Didi.Blue").sortingOrder = -6;
                    (isRed ? didi.redFloorsAndColliders : didi.blueFloorsAndColliders).emplace_back(&tile);
                }
                if (cell == 't') {
                    engine::Object& plate = hall.CreateChild("DidiToggle");
                    plate.transform.SetPosition(at);
                    AddLook(plate, "Didi.Toggle").sortingOrder = -5;
                    engine::BoxCollider2D& area = plate.AddComponent<engine::BoxCollider2D>();
                    area.size = {0.6f, 0.6f};
                    area.isTrigger = true;
                    plate.AddComponent<TriggerEvent>().eventToTrigger.AddListener([didiRef] {
                        if (didiRef) didiRef->ToggleFloors();
                    });
                }
                // A cell with both colours never loses its floor, so it needs no hole. Every other
                // cell gets one, the empty ones included.
                if (red && blue) continue;
                // Stepping where the colour under foot is gone is a fall.
                engine::Object& hole = hall.CreateChild("DidiHole");
                hole.transform.SetPosition(at);
                engine::BoxCollider2D& area = hole.AddComponent<engine::BoxCollider2D>();
                // Smaller than the cell, leaving 0.2 free on each side, so brushing the edge of a
                // neighbouring cell is not a fall.
                area.size = {0.6f, 0.6f};
                area.isTrigger = true;
                hole.AddComponent<TriggerEvent>().eventToTrigger.AddListener([didiRef, red, blue] {
                    if (!didiRef) return;
                    // Asked at the moment of stepping in, not when the room is built, because the
                    // toggles change it. An empty cell always drops Zad, a red one while red is
                    // off, a blue one while red is on. In the first chamber's "bbbbtrrrr" the four
                    // blue tiles hold at the start, the toggle swaps the colours, and then the
                    // four red ones hold.
                    const bool redNow = didiRef->Floors().RedActive();
                    if ((!red && !blue) || (red && !redNow) || (blue && redNow)) didiRef->ZadFalls();
                });
            }
        // The gates: each chamber's right end leads on, its left end back.
        engine::Object& gateOn = hall.CreateChild("DidiGateOn");
        gateOn.transform.SetPosition(InChamber(chamber, 8.3f, -0.5f));
        // The last chamber leads nowhere further, so its gate object stays without look or
        // trigger.
        if (chamber < DidiFloors::Chambers - 1) {
            AddLook(gateOn, "Didi.Gate").sortingOrder = -5;
            engine::BoxCollider2D& area = gateOn.AddComponent<engine::BoxCollider2D>();
            area.size = {0.8f, 1.2f};
            area.isTrigger = true;
            gateOn.AddComponent<TriggerEvent>().eventToTrigger.AddListener([didiRef, chamber] {
                if (!didiRef) return;
                // A choice of two is enough for three chambers: the first leads to the second, the
                // second to the third. A further chamber would need its own branch here, in the
                // gate back and in the places given to the controller.
                if (chamber == 0)
                    didiRef->ChangeToRoom2();
                else
                    didiRef->ChangeToRoom3();
            });
        }
        if (chamber > 0) {
            engine::Object& gateBack = hall.CreateChild("DidiGateBack");
            gateBack.transform.SetPosition(InChamber(chamber, -8.3f, -0.5f));
            AddLook(gateBack, "Didi.Gate").sortingOrder = -5;
            engine::BoxCollider2D& area = gateBack.AddComponent<engine::BoxCollider2D>();
            area.size = {0.8f, 1.2f};
            area.isTrigger = true;
            gateBack.AddComponent<TriggerEvent>().eventToTrigger.AddListener([didiRef, chamber] {
                if (!didiRef) return;
                if (chamber == 1)
                    didiRef->GoBackRoom1();
                else
                    didiRef->GoBackRoom2();
            });
        }
        // Only the first hall starts on; the others wait until their gate is used. Together with
        // the gates above this keeps the triggers of just one chamber live at the start.
        hall.SetActive(chamber == 0);
    }
    // Reaching the last chamber's far floor solves the room.
    const RoomReward paid = reward;
    // Stands at x = 46 in world units, past the last pit. It needs only the reward handles and not
    // the controller, and it can be crossed again because PayRoom does its own checks.
    AddTrigger(scene, "DidiFinish", InChamber(2, 6.0f, -1.0f), {1.0f, 7.0f}, [paid] { PayRoom(paid); });
    // Done after the loop has filled the list and before the room starts. What is visible here has
    // to agree with Floors().RedActive(), since the holes go by that answer and not by the tiles
    // themselves.
    for (const engine::Ref<engine::Object>& red : didi.redFloorsAndColliders)
        if (engine::Object* tile = red.Get()) tile->SetActive(false); // blue at first
    room.SetActive(true);
}

// ---- The toucan room ------------------------------------------------------------------------

constexpr engine::Vector3 ToucanEntry{-9.0f, 0.0f, 0.0f};

art::GroundMap ToucanGround() {
    art::GroundMap map;
    map.origin = {-12.0f, -5.0f};
    map.seed = 23;
    // 1 + 8 + 7 + 8 + 1 = 25 characters, the same as the wall and cap rows. The seven blanks are
    // the dark strip that the three Dark triggers in the builder cover with a width of 6.6.
    const std::string inside = "#oooooooo       oooooooo#";
    map.rows = {std::string(25, '+'),
                "+" + std::string(23, '^') + "+",
                std::string(25, '#'),
                inside,
                inside,
                inside,
                inside,
                inside,
                inside,
                inside,
                std::string(25, '#')};
    return map;
}

void BuildToucanPuzzleScene(engine::Scene& scene) {
    PrepareRoom(scene, ToucanPuzzleScene, ToucanEntry, engine::Color(0.02f, 0.02f, 0.05f, 1.0f));
    art::BuildGround(scene, ToucanGround());
    AddTowerLight(scene, {0.7f, 0.7f, 0.88f, 1.0f});
    AddLamp(scene, {-11.0f, 2.4f, 0.0f});
    AddLamp(scene, {11.0f, 2.4f, 0.0f});

    engine::Object& room = scene.CreateObject("ToucanPuzzleRoom");
    room.SetActive(false); // the scene's references go in before the room starts
    // The record is added by hand, as this room has no plinth, cage or item and therefore makes no
    // use of AddCagedReward.
    SavePuzzleController& save = room.AddComponent<SavePuzzleController>();
    save.RoomIndex = ToucanPuzzleRoomIndex;
    save.questName = "ToucanPuzzle";
    TucanPuzzleController& toucan = room.AddComponent<TucanPuzzleController>();
    toucan.savePuzzleController = engine::Ref<SavePuzzleController>(&save);

    // The reveal lever and the light it spreads over the dark, from the near edge out.
    engine::Object& glow = scene.CreateObject("RevealMask");
    glow.transform.SetPosition({-3.5f, -0.5f, 0.0f});
    // Starts as a narrow strip at a fifth of its width, at the near edge of the dark, and is
    // handed to the lever as the mask to widen.
    glow.transform.SetLocalScale({0.2f, 1.0f, 1.0f});
    glow.AddComponent<engine::SpriteRenderer>().sprite = art::Art("Fx.Reveal");
    engine::Object& leverObject = scene.CreateObject("RevealLever");
    leverObject.transform.SetPosition({-6.0f, -2.5f, 0.0f});
    AddLook(leverObject, "Lever.Up");
    engine::BoxCollider2D& leverArea = leverObject.AddComponent<engine::BoxCollider2D>();
    leverArea.size = {1.8f, 1.8f};
    leverArea.isTrigger = true;
    // This lever works through its own component and trigger box, while the bridge's lever below
    // is an ordinary interactable with a listener.
    LeverToucanPuzzle& reveal = leverObject.AddComponent<LeverToucanPuzzle>();
    reveal.mask = engine::Ref<engine::Object>(&glow);
    reveal.speedToReveal = 2.0f;

    // The bridge over the dark and the floor lever that raises and lowers it.
    engine::Object& bridgeRoot = scene.CreateObject("Bridge");
    BrideTucanController& bridge = bridgeRoot.AddComponent<BrideTucanController>();
    engine::Object& deck = bridgeRoot.CreateChild("BridgeDeck");
    deck.transform.SetPosition({0.0f, -0.5f, 0.0f});
    deck.AddComponent<engine::SpriteRenderer>().sprite = art::Art("Bridge.Rope");
    deck.GetComponent<engine::SpriteRenderer>()->sortingOrder = -5;
    TweenUtilities& rise = deck.AddComponent<TweenUtilities>();
    TweenSettings grow;
    grow.tweenType = TweenType::Scale;
    // The deck unrolls sideways from a twentieth of its width to full width in 0.8; height and
    // depth keep their scale throughout.
    grow.initialValue = {0.05f, 1.0f, 1.0f};
    grow.endValue = {1.0f, 1.0f, 1.0f};
    grow.tweenDuration = 0.8f;
    rise.tweens.push_back(std::move(grow));
    // The controller gets the deck twice, as the object to switch and as the tween to play on it,
    // so both handles must point to the same deck.
    bridge.bridgeObject = engine::Ref<engine::Object>(&deck);
    bridge.bridge = engine::Ref<TweenUtilities>(&rise);
    const engine::Ref<BrideTucanController> bridgeRef(&bridge);
    const engine::Ref<engine::Object> deckRef(&deck);

    engine::Object& floorLever = scene.CreateObject("BridgeLever");
    floorLever.transform.SetPosition({-5.0f, 2.2f, 0.0f});
    engine::SpriteRenderer& floorLook = AddLook(floorLever, "Lever.Up");
    AddWall(scene, "BridgeLeverSocket", {-5.0f, 2.4f, 0.0f}, {0.8f, 0.4f});
    InteractionSource& pull = AddInteractable(floorLever, {1.4f, 1.4f});
    // Remembers the lever's side between pulls and is shared by all copies of the listener. It
    // starts as lowered, which has to match the CloseBridge() call further down; otherwise the
    // first pull would do the opposite of what the lever shows.
    auto raised = std::make_shared<bool>(false);
    const engine::Ref<engine::SpriteRenderer> floorLookRef(&floorLook);
    pull.InteractionReceived.AddListener([bridgeRef, floorLookRef, raised] {
        *raised = !*raised;
        // The picture follows the flag and changes even if the bridge's controller is gone, since
        // that handle is tested only afterwards.
        if (floorLookRef) floorLookRef->sprite = art::Art(*raised ? "Lever.Pulled" : "Lever.Up");
        if (!bridgeRef) return;
        if (*raised)
            bridgeRef->OpenBridge();
        else
            bridgeRef->CloseBridge();
    });
    bridge.CloseBridge(); // the lever's first state, applied silently

    // The dark between the floors: stepping into it is a fall back to the door, except on the bridge.
    auto fall = [] {
        if (PlayerController* hero = PlayerController::Instance()) {
            if (AudioManagerController* sound = AudioManagerController::Instance())
                sound->PlaySFX("LV_05_TOWER_TELEPORT_PLATE_01");
            hero->GetTransform().SetPosition(ToucanEntry);
            engine::Instantiate(SmokeTemplate, ToucanEntry);
        }
    };
    // The zones above and below span y = 0.9 to 4.2 and y = -4.5 to -1.9. The bridge's strip
    // covers -1.3 to 0.3, which leaves 0.6 between it and each of them, so a hero on the deck's
    // line does not touch the outer two.
    AddTrigger(scene, "DarkAbove", {0.0f, 2.55f, 0.0f}, {6.6f, 3.3f}, fall);
    AddTrigger(scene, "DarkBelow", {0.0f, -3.2f, 0.0f}, {6.6f, 2.6f}, fall);
    AddTrigger(scene, "DarkOnTheBridge", {0.0f, -0.5f, 0.0f}, {6.6f, 1.6f}, [deckRef, fall] {
        // The deck's own active flag decides whether there is something to walk on. A deck that is
        // gone counts as no bridge, so stepping in is then a fall as well.
        if (!deckRef || !deckRef->ActiveSelf()) fall();
    });

    // The star at the far end.
    engine::Object& star = scene.CreateObject("Star");
    star.transform.SetPosition({8.0f, -0.5f, 0.0f});
    AddLook(star, "Star.Map");
    engine::Object& coin = scene.CreateObject("StarCoin");
    coin.transform.SetPosition({8.0f, -0.5f, 0.0f});
    AddLook(coin, "Item.Coins");
    // Star and coin stand on the same spot, and neither is hidden here; which of them is seen is
    // left to the controller.
    toucan.Star = engine::Ref<engine::Object>(&star);
    toucan.Coin = engine::Ref<engine::Object>(&coin);
    const engine::Ref<TucanPuzzleController> toucanRef(&toucan);
    // Both prizes end the room through the same call, so the listener need not know which one was
    // touched.
    for (engine::Object* prize : {&star, &coin})
        AddInteractable(*prize, {1.4f, 1.4f}).InteractionReceived.AddListener([toucanRef] {
            if (toucanRef) toucanRef->EndPuzzleAndTeleport();
        });
    room.SetActive(true);
}

} // namespace

// Makes the six scenes known to the runtime. A scene that is missing here has no builder to run
// when it is asked for.
void RegisterMovementRooms(engine::Runtime& runtime) {
    // The rooms name their smoke by SmokeTemplate, both in the controllers' fields and in the
    // toucan room's Instantiate call, so the templates are registered before any room can be
    // built.
    RegisterBlockerTemplates(runtime); // the puffs of crashes, falls and resets
    RegisterRoom(runtime, BoatPuzzleScene, BuildBoatPuzzleScene);
    RegisterRoom(runtime, IcePuzzleScene, BuildIcePuzzleScene);
    RegisterRoom(runtime, HelenaPuzzleScene, BuildHelenaPuzzleScene);
    RegisterRoom(runtime, HorsePuzzleScene, BuildHorsePuzzleScene);
    RegisterRoom(runtime, ToucanPuzzleScene, BuildToucanPuzzleScene);
    RegisterRoom(runtime, DidiPuzzleScene, BuildDidiPuzzleScene);
}

} // namespace content
