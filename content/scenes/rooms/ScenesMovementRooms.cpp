#include "content/kit/TowerWays.h"
#include "content/scenes/rooms/ScenesMovementRooms.h"
#include "content/art/ArtLibrary.h"
#include "content/art/kit/GroundMap.h"
#include "content/data/Items.h"
#include "content/kit/RoomKit.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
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
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/ui/CanvasGroup.h"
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
#include "puzzles/rooms/duck/DuckPuzzleController.h"
#include "puzzles/rooms/duck/DuckTriggerDoors.h"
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
    engine::Ref<SavePuzzleController> save;
    engine::Ref<CageItemPuzzles> cage;
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> coin;
};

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

// The whole room (or one hall of it, under `parent`) in view, framed still: these rooms are small
// enough to show at once, and a player plans a slide, a throw or a run from the whole of it. Under
// the rooms' own highlight cameras.
engine::Object& AddRoomView(engine::Object& parent, engine::Vector3 at, float size) {
    engine::Object& view = AddFixedCamera(parent, "RoomView", at, size);
    view.GetComponent<engine::VirtualCamera>()->priority = 15;
    view.SetActive(true);
    return view;
}

engine::Object& AddRoomView(engine::Scene& scene, engine::Vector3 at, float size) {
    return AddRoomView(scene.CreateObject("RoomViewRig"), at, size);
}

// The room's record, and the plinth with the reward and the coin under the cage hanging over them.
// The reward and the coin start hidden; the room shows one of them.
RoomReward AddCagedReward(engine::Scene& scene, engine::Object& room, int roomIndex, const char* questName,
                          int itemId, engine::Vector3 plinthAt) {
    SavePuzzleController& save = AddRoomRecord(room, roomIndex, questName);
    const RewardCage parts = AddRecordedReward(scene, save, plinthAt, itemId);
    return {engine::Ref<SavePuzzleController>(&save), engine::Ref<CageItemPuzzles>(&parts.cage),
            engine::Ref<engine::Object>(&parts.item), engine::Ref<engine::Object>(&parts.coin)};
}

// A trigger the hero walks (or rides) into; the scene's binding runs then.
void AddTrigger(engine::Scene& scene, const std::string& name, engine::Vector3 centre, engine::Vector2 size,
                std::function<void()> then) {
    engine::Object& zone = scene.CreateObject(name);
    zone.transform.SetPosition(centre);
    engine::BoxCollider2D& area = zone.AddComponent<engine::BoxCollider2D>();
    area.size = size;
    area.isTrigger = true;
    zone.AddComponent<TriggerEvent>().eventToTrigger.AddListener(std::move(then));
}

// Something flat on the floor or the water: drawn over the ground and under all that stands, in the
// given order among the other flat things.
engine::SpriteRenderer& AddFloorLook(engine::Object& object, std::string_view art, int order) {
    engine::SpriteRenderer& look = object.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art(art);
    look.sortingLayerName = "Ground";
    look.sortingOrder = 20 + order;
    return look;
}

// ---- The lily pond ------------------------------------------------------------------------

constexpr engine::Vector3 PondEntry{-12.5f, -1.0f, 0.0f};
constexpr engine::Vector3 BoatMoored{-8.0f, -1.0f, 0.0f};
constexpr engine::Vector3 BoatAtFarBank{7.6f, -1.0f, 0.0f}; // where a crash on the way back puts it
constexpr engine::Vector3 PondPlinth{12.0f, 1.0f, 0.0f};
constexpr float PondBoatSpeed = 3.0f;

// A hall of stone round a pond; a bank of cobbles on either side.
art::GroundMap PondGround() {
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
        AddFloorLook(lily, pad.art, -5); // flat on the water, under everything standing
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
        AddFloorLook(thicket, "Lily.Thicket", -4);
        AddTrigger(scene, "LilyThicketArea", at, {1.6f, 1.4f}, [pondRef] {
            if (pondRef && pondRef->Trip().IsMoving()) pondRef->Restart();
        });
    }
}

void BuildBoatPuzzleScene(engine::Scene& scene) {
    PrepareTowerRoom(scene, BoatPuzzleScene, PondEntry, engine::Color(0.05f, 0.06f, 0.1f, 1.0f));
    art::BuildGround(scene, PondGround());
    AddRoomView(scene, {0.0f, 0.9f, 0.0f}, 9.0f);
    AddHallLight(scene, {0.74f, 0.76f, 0.92f, 1.0f});
    AddHallLamp(scene, {-13.5f, 3.2f, 0.0f});
    AddHallLamp(scene, {13.5f, -5.0f, 0.0f});
    AddLilies(scene);

    engine::Object& room = scene.CreateObject("BoatPuzzleRoom");
    room.SetActive(false); // the scene's references go in before the room starts
    const RoomReward reward =
        AddCagedReward(scene, room, BoatPuzzleRoomIndex, "BoatPuzzle", BoatPuzzleRewardItemId, PondPlinth);

    engine::Object& boat = scene.CreateObject("Boat");
    boat.transform.SetPosition(BoatMoored);
    engine::Object& boatLook = boat.CreateChild("BoatLook");
    boatLook.transform.SetLocalPosition({0.0f, -0.3f, 0.0f});
    AddFloorLook(boatLook, "Boat.Rowing", -3); // Zad stands in it, drawn over the hull
    engine::Rigidbody2D& boatBody = boat.AddComponent<engine::Rigidbody2D>();
    boatBody.SetBodyType(engine::RigidbodyType2D::Kinematic);
    InteractionSource& boarding = AddInteractable(boat, {3.2f, 2.0f});

    BoatLilyPuzzleController& pond = room.AddComponent<BoatLilyPuzzleController>();
    pond.boat = engine::Ref<engine::Object>(&boat);
    pond.boatRb2D = engine::Ref<engine::Rigidbody2D>(&boatBody);
    pond.boatSpeed = PondBoatSpeed;
    pond.cameraBoat =
        engine::Ref<engine::Object>(&AddFixedCamera(room, "CameraBoat", {0.0f, -1.0f, 0.0f}, 8.5f));
    pond.cameraBoatBack =
        engine::Ref<engine::Object>(&AddFixedCamera(room, "CameraBoatBack", {0.0f, -1.0f, 0.0f}, 8.5f));
    pond.initialPosBoat = BoatMoored;
    pond.posWhenBoatArrived = BoatAtFarBank;
    pond.smokeTemplate = SmokeTemplate;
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
    AddTrigger(scene, "StartBank", {-9.2f, -1.0f, 0.0f}, {0.6f, 12.0f}, [pondRef] {
        if (pondRef && pondRef->Trip().IsMoving() && pondRef->Trip().Arrived()) pondRef->BoatArrivedToStart();
    });
    AddThickets(scene, pond);
    room.SetActive(true);
}

// ---- The ice room ---------------------------------------------------------------------------

constexpr engine::Vector3 IceEntry{-6.0f, -5.6f, 0.0f};
constexpr engine::Vector3 IcePlinth{6.0f, 3.0f, 0.0f};

// A band of ice between a strip of cobbles at the door and one under the reward, with a channel of
// water between the ice and the reward; where the path will cross it the ice is broken.
constexpr float IceTop = 1.5f;
constexpr engine::Vector3 IceCrossing{-7.5f, 2.0f, 0.0f}; // the two cells the path freezes over
art::GroundMap IceGround() {
    art::GroundMap map;
    map.origin = {-9.0f, -7.0f};
    map.seed = 21;
    map.rows = {
        "+++++++++++++++++++", "+^^^^^^^^^^^^^^^^^+", "###################", "#ooooooooooooooooo#",
        "#ooooooooooooooooo#", "#**~~~~~~~~~~~~~~~#", "#*****************#", "#*****************#",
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
    AddWall(scene, "IceRockWall", at, {0.9f, 0.7f});
    const engine::Ref<IcePuzzleController> iceRef(&ice);
    AddTrigger(scene, "IceRockStop", at, {1.3f, 1.1f}, [iceRef] {
        if (iceRef && iceRef->Slide().IsSliding()) iceRef->StopSliding();
    });
}

void BuildIcePuzzleScene(engine::Scene& scene) {
    PrepareTowerRoom(scene, IcePuzzleScene, IceEntry, engine::Color(0.05f, 0.06f, 0.1f, 1.0f));
    art::BuildGround(scene, IceGround());
    AddRoomView(scene, {0.0f, 0.8f, 0.0f}, 8.8f);
    AddHallLight(scene, {0.78f, 0.82f, 0.96f, 1.0f});
    AddHallLamp(scene, {-8.0f, 3.3f, 0.0f});
    AddHallLamp(scene, {8.0f, -6.0f, 0.0f});

    engine::Object& room = scene.CreateObject("IcePuzzleRoom");
    room.SetActive(false); // the scene's references go in before the room starts
    const RoomReward reward =
        AddCagedReward(scene, room, IcePuzzleRoomIndex, "IcePuzzle", IcePuzzleRewardItemId, IcePlinth);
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
    iceArea.SetActive(false);
    iceArea.transform.SetPosition({0.0f, -1.5f, 0.0f});
    engine::BoxCollider2D& area = iceArea.AddComponent<engine::BoxCollider2D>();
    area.size = {17.0f, 6.0f};
    area.isTrigger = true;
    IcePuzzleController& ice = iceArea.AddComponent<IcePuzzleController>();
    ice.playerPosToResetPhase1 = IceEntry;
    ice.playerPosToResetPhase2 = IceEntry;
    ice.playerPosToResetPhase3 = IceEntry;
    ice.smokeEffect = SmokeTemplate;
    const engine::Ref<IcePuzzleController> iceRef(&ice);

    // The holes at the foot of the ice leave one way up; the rocks show the turns.
    for (float x : {-7.6f, -4.0f, -1.0f, 2.0f, 5.0f, 7.6f}) {
        const engine::Vector3 at{x, -2.5f, 0.0f};
        engine::Object& hole = scene.CreateObject("IceHole");
        hole.transform.SetPosition(at);
        AddFloorLook(hole, "Ice.Hole", -5);
        AddTrigger(scene, "IceHoleFall", at, {1.0f, 0.7f}, [iceRef] {
            if (iceRef) iceRef->ResetPlayerCurrentPhase();
        });
    }
    for (const engine::Vector3& at : {engine::Vector3{-6.0f, 0.2f, 0.0f}, engine::Vector3{3.0f, -0.9f, 0.0f},
                                      engine::Vector3{-2.0f, 0.8f, 0.0f}, engine::Vector3{6.5f, 0.6f, 0.0f}})
        AddIceRock(scene, ice, at);
    // The snow at either end of the band and along the channel's bank throws a slide back a step and
    // holds Zad a moment.
    auto bankStop = [&scene, iceRef](const char* name, engine::Vector3 at, engine::Vector2 size) {
        AddTrigger(scene, name, at, size, [iceRef] {
            if (iceRef && iceRef->Slide().IsSliding()) iceRef->GetObject().SendMessage("StopSlidingSlowly");
        });
    };
    for (float x : {-8.3f, 8.3f})
        bankStop("IceWallStop", {x, -1.5f, 0.0f}, {0.6f, 6.0f});
    bankStop("IceBankStop", {1.0f, IceTop - 0.2f, 0.0f}, {15.0f, 0.4f});

    // The broken ice where the path will cross: stops a slide and bars the way until it freezes over.
    engine::Object& gap = scene.CreateObject("IceCrossingBroken");
    gap.transform.SetPosition(IceCrossing);
    for (float dx : {-0.5f, 0.5f}) {
        engine::Object& hole = gap.CreateChild("IceCrossingHole");
        hole.transform.SetLocalPosition({dx, 0.0f, 0.0f});
        AddFloorLook(hole, "Ice.Hole", -5);
    }
    gap.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    gap.AddComponent<engine::BoxCollider2D>().size = {2.0f, 1.0f};
    engine::Object& gapStop = gap.CreateChild("IceCrossingStop");
    gapStop.transform.SetLocalPosition({0.0f, -0.7f, 0.0f});
    engine::BoxCollider2D& gapArea = gapStop.AddComponent<engine::BoxCollider2D>();
    gapArea.size = {2.0f, 0.4f};
    gapArea.isTrigger = true;
    gapStop.AddComponent<TriggerEvent>().eventToTrigger.AddListener([iceRef] {
        if (iceRef && iceRef->Slide().IsSliding()) iceRef->GetObject().SendMessage("StopSlidingSlowly");
    });
    ice.collidersBeforePath = engine::Ref<engine::Object>(&gap);

    // The path: slabs of clear ice over the crossing, shown slowly under their own camera.
    engine::Object& path = scene.CreateObject("IcePath");
    path.transform.SetPosition(IceCrossing + engine::Vector3{-1.0f, -0.5f, 0.0f}); // the map's cell corner
    engine::Tilemap& slabs = path.AddComponent<engine::Tilemap>();
    for (int x : {0, 1})
        slabs.SetTile({x, 0, 0}, art::Art("Ice.Path"));
    engine::TilemapRenderer& slabsLook = path.AddComponent<engine::TilemapRenderer>();
    slabsLook.sortingLayerName = "Ground";
    slabsLook.sortingOrder = 25;
    path.SetActive(false);
    ice.path = engine::Ref<engine::Object>(&path);
    ice.pathCamera = engine::Ref<engine::Object>(
        &AddFixedCamera(room, "CameraIcePath", IceCrossing + engine::Vector3{3.0f, -1.0f, 0.0f}, 5.5f));

    // The top strip counts only once the path is there.
    engine::Object& afterPath = scene.CreateObject("IceAfterPath");
    const engine::Ref<PuzzleRewardController> payerRef(&payer);
    engine::Object& finish = afterPath.CreateChild("IceFinish");
    finish.transform.SetPosition({0.0f, 3.0f, 0.0f});
    engine::BoxCollider2D& finishArea = finish.AddComponent<engine::BoxCollider2D>();
    finishArea.size = {17.0f, 0.8f};
    finishArea.isTrigger = true;
    finish.AddComponent<TriggerEvent>().eventToTrigger.AddListener([payerRef] {
        if (payerRef) payerRef->PuzzleSolved();
    });
    afterPath.SetActive(false);
    ice.collidersAfterPath = engine::Ref<engine::Object>(&afterPath);

    // The plate in the ice's far corner, reached only by a slide: it freezes the crossing over.
    engine::Object& plate = scene.CreateObject("IcePathPlate");
    plate.transform.SetPosition({-7.5f, 0.9f, 0.0f});
    plate.transform.SetLocalScale({0.8f, 0.8f, 1.0f});
    AddFloorLook(plate, "Ice.Path", -4);
    auto unlocked = std::make_shared<bool>(false);
    AddTrigger(scene, "IcePathPlateArea", {-7.5f, 0.9f, 0.0f}, {2.0f, 0.8f}, [iceRef, unlocked] {
        if (!iceRef || *unlocked) return;
        *unlocked = true;
        iceRef->UnlockFinalPath();
        iceRef->GetObject().SendMessage("RevealPathSlowly");
    });
    room.SetActive(true);
    iceArea.SetActive(true);
}

// ---- Helena's jump pads ---------------------------------------------------------------------

constexpr engine::Vector3 HelenaEntry{-11.0f, 0.0f, 0.0f};
constexpr engine::Vector3 HelenaPlinth{15.0f, 1.2f, 0.0f};
constexpr int HelenaLeft = -14; // the map's first column

// Three floors over the dark, the first gap a short throw wide, the second a long one.
bool HelenaGap(int x) {
    return (x >= -6 && x <= -4) || (x >= 3 && x <= 12);
}

art::GroundMap HelenaGround() {
    art::GroundMap map;
    map.origin = {static_cast<float>(HelenaLeft), -5.0f};
    map.seed = 22;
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
    AddFloorLook(padObject, "JumpPad", -5);
    engine::BoxCollider2D& area = padObject.AddComponent<engine::BoxCollider2D>();
    area.size = {0.9f, 0.9f};
    area.isTrigger = true;
    JumpPlatform& pad = padObject.AddComponent<JumpPlatform>();
    pad.puzzleController = engine::Ref<HelenaPuzzleController>(&room);
    pad.direction = Enums::Direction::Right;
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
    PrepareTowerRoom(scene, HelenaPuzzleScene, HelenaEntry, engine::Color(0.02f, 0.02f, 0.05f, 1.0f));
    art::BuildGround(scene, HelenaGround());
    AddRoomView(scene, {2.0f, 1.8f, 0.0f}, 9.4f);
    AddHallLight(scene, {0.74f, 0.72f, 0.9f, 1.0f});
    AddHallLamp(scene, {-13.0f, 2.4f, 0.0f});
    AddHallLamp(scene, {17.0f, 2.4f, 0.0f});

    engine::Object& room = scene.CreateObject("HelenaPuzzleRoom");
    room.SetActive(false); // the scene's references go in before the room starts
    const RoomReward reward = AddCagedReward(scene, room, HelenaPuzzleRoomIndex, "HelenaPuzzle",
                                             HelenaPuzzleRewardItemId, HelenaPlinth);
    HelenaPuzzleController& helena = room.AddComponent<HelenaPuzzleController>();
    // Up fast and gently down; he swells most at the top of the throw.
    helena.positionCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    helena.scaleCurve = engine::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
    helena.playerPosToReset = {HelenaEntry, {-1.0f, 0.0f, 0.0f}, {14.0f, -1.0f, 0.0f}};
    helena.smokeEffect = SmokeTemplate;
    helena.savePuzzleController = reward.save;
    helena.item = reward.item;
    helena.coin = reward.coin;
    const engine::Ref<HelenaPuzzleController> helenaRef(&helena);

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
    auto solved = std::make_shared<bool>(false);
    AddTrigger(scene, "CheckPoint2", {14.0f, -1.0f, 0.0f}, {1.0f, 7.0f}, [helenaRef, paid, solved] {
        if (!helenaRef) return;
        helenaRef->CheckPoint(2);
        SavePuzzleController* save = paid.save.Get();
        if (*solved || !save || save->CheckPuzzleStatus()) return;
        *solved = true;
        save->savePuzzleCompleted();
        helenaRef->PlayAudioPuzzleCompleted();
        const bool taken = save->CheckItemStatus();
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
    SavePuzzleController* save = reward.save.Get();
    if (!save || save->CheckPuzzleStatus()) return;
    save->savePuzzleCompleted();
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX("LV_Fanfarria_8");
    const bool taken = save->CheckItemStatus();
    if (engine::Object* shown = taken ? reward.coin.Get() : reward.item.Get()) shown->SetActive(true);
    engine::Log::Info("Room " + std::to_string(save->RoomIndex) + ": reward shown (" +
                      (taken ? "coin" : "item") + ")");
    if (CageItemPuzzles* cage = reward.cage.Get()) cage->UnlockItem();
}

void BuildHorsePuzzleScene(engine::Scene& scene) {
    PrepareTowerRoom(scene, HorsePuzzleScene, HorseEntry, engine::Color(0.05f, 0.05f, 0.09f, 1.0f));
    art::BuildGround(scene, HorseGround());
    AddRoomView(scene, {0.0f, 2.6f, 0.0f}, 10.5f);
    AddHallLight(scene, {0.76f, 0.72f, 0.88f, 1.0f});
    AddHallLamp(scene, {-17.0f, 2.4f, 0.0f});
    AddHallLamp(scene, {0.0f, 2.4f, 0.0f});
    AddHallLamp(scene, {17.0f, 2.4f, 0.0f});

    engine::Object& room = scene.CreateObject("HorsePuzzleRoom");
    room.SetActive(false); // the scene's references go in before the room starts
    const RoomReward reward = AddCagedReward(scene, room, HorsePuzzleRoomIndex, "HorsePuzzle",
                                             HorsePuzzleRewardItemId, HorsePlinth);
    HorsePuzzleController& horse = room.AddComponent<HorsePuzzleController>();
    horse.timerToStopRunning = 5.0f;
    horse.initialPos = HorseCourseStart;
    horse.particlesToSpawn = SmokeTemplate;
    horse.savePuzzleController = reward.save;
    horse.item = reward.item;
    horse.coin = reward.coin;
    const engine::Ref<HorsePuzzleController> horseRef(&horse);

    engine::Object& plate = scene.CreateObject("HorseshoePlate");
    plate.transform.SetPosition({-12.0f, 0.0f, 0.0f});
    AddFloorLook(plate, "Horseshoe.Plate", -5);
    AddTrigger(scene, "StartRun", {-12.0f, 0.0f, 0.0f}, {1.0f, 1.0f}, [horseRef] {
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
            if (horseRef && horseRef->isRunning()) horseRef->Restart();
        });
    }
    // The finish counts only at a gallop; a walk there is too late for the hall's lamps.
    const RoomReward paid = reward;
    AddTrigger(scene, "FinishRun", {13.0f, -0.5f, 0.0f}, {1.0f, 7.0f}, [horseRef, paid] {
        if (!horseRef) return;
        if (!horseRef->isRunning()) {
            horseRef->Restart();
            return;
        }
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
    return {static_cast<float>(chamber) * DidiChamberWidth + x, y, 0.0f};
}

art::GroundMap DidiGround() {
    art::GroundMap map;
    map.origin = {-10.0f, -5.0f};
    map.seed = 24;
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
    PrepareTowerRoom(scene, DidiPuzzleScene, DidiEntry, engine::Color(0.02f, 0.02f, 0.05f, 1.0f));
    art::BuildGround(scene, DidiGround());
    AddHallLight(scene, {0.74f, 0.72f, 0.9f, 1.0f});
    for (int chamber = 0; chamber < DidiFloors::Chambers; ++chamber) {
        AddHallLamp(scene, InChamber(chamber, -8.5f, 2.4f));
        AddHallLamp(scene, InChamber(chamber, 8.5f, 2.4f));
    }

    engine::Object& room = scene.CreateObject("DidiPuzzleRoom");
    room.SetActive(false); // the scene's references go in before the room starts
    const RoomReward reward = AddCagedReward(scene, room, DidiPuzzleRoomIndex, "DidiPuzzle",
                                             DidiPuzzleRewardItemId, InChamber(2, 7.0f, 1.0f));
    DidiPuzzleController& didi = room.AddComponent<DidiPuzzleController>();
    didi.posWhenStartRoom1 = DidiEntry;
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
        AddRoomView(hall, InChamber(chamber, 0.0f, 0.0f), 5.9f); // on with its hall
        didi.rooms.emplace_back(&hall);
        for (int row = 0; row < 7; ++row)
            for (int column = 0; column <= DidiPitRight - DidiPitLeft; ++column) {
                const char cell = DidiPits[chamber][row][column];
                const engine::Vector3 at = InChamber(chamber, static_cast<float>(DidiPitLeft + column) + 0.5f,
                                                     2.5f - static_cast<float>(row));
                const bool red = cell == 'r' || cell == 'p' || cell == 't';
                const bool blue = cell == 'b' || cell == 'p' || cell == 't';
                for (bool isRed : {true, false}) {
                    if (isRed ? !red : !blue) continue;
                    engine::Object& tile = hall.CreateChild(isRed ? "RedTile" : "BlueTile");
                    tile.transform.SetPosition(at);
                    AddFloorLook(tile, isRed ? "Didi.Red" : "Didi.Blue", -6);
                    (isRed ? didi.redFloorsAndColliders : didi.blueFloorsAndColliders).emplace_back(&tile);
                }
                if (cell == 't') {
                    engine::Object& plate = hall.CreateChild("DidiToggle");
                    plate.transform.SetPosition(at);
                    AddFloorLook(plate, "Didi.Toggle", -5);
                    engine::BoxCollider2D& area = plate.AddComponent<engine::BoxCollider2D>();
                    area.size = {0.6f, 0.6f};
                    area.isTrigger = true;
                    plate.AddComponent<TriggerEvent>().eventToTrigger.AddListener([didiRef] {
                        if (didiRef) didiRef->ToggleFloors();
                    });
                }
                if (red && blue) continue;
                // Stepping where the colour under foot is gone is a fall.
                engine::Object& hole = hall.CreateChild("DidiHole");
                hole.transform.SetPosition(at);
                engine::BoxCollider2D& area = hole.AddComponent<engine::BoxCollider2D>();
                area.size = {0.6f, 0.6f};
                area.isTrigger = true;
                hole.AddComponent<TriggerEvent>().eventToTrigger.AddListener([didiRef, red, blue] {
                    if (!didiRef) return;
                    const bool redNow = didiRef->Floors().RedActive();
                    if ((!red && !blue) || (red && !redNow) || (blue && redNow)) didiRef->ZadFalls();
                });
            }
        // The gates: each chamber's right end leads on, its left end back.
        engine::Object& gateOn = hall.CreateChild("DidiGateOn");
        gateOn.transform.SetPosition(InChamber(chamber, 8.3f, -0.5f));
        if (chamber < DidiFloors::Chambers - 1) {
            AddFloorLook(gateOn, "Didi.Gate", -5);
            engine::BoxCollider2D& area = gateOn.AddComponent<engine::BoxCollider2D>();
            area.size = {0.8f, 1.2f};
            area.isTrigger = true;
            gateOn.AddComponent<TriggerEvent>().eventToTrigger.AddListener([didiRef, chamber] {
                if (!didiRef) return;
                if (chamber == 0)
                    didiRef->ChangeToRoom2();
                else
                    didiRef->ChangeToRoom3();
            });
        }
        if (chamber > 0) {
            engine::Object& gateBack = hall.CreateChild("DidiGateBack");
            gateBack.transform.SetPosition(InChamber(chamber, -8.3f, -0.5f));
            AddFloorLook(gateBack, "Didi.Gate", -5);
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
        hall.SetActive(chamber == 0);
    }
    // Reaching the last chamber's far floor solves the room.
    const RoomReward paid = reward;
    AddTrigger(scene, "DidiFinish", InChamber(2, 6.0f, -1.0f), {1.0f, 7.0f}, [paid] { PayRoom(paid); });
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
    PrepareTowerRoom(scene, ToucanPuzzleScene, ToucanEntry, engine::Color(0.02f, 0.02f, 0.05f, 1.0f));
    art::BuildGround(scene, ToucanGround());
    AddRoomView(scene, {0.0f, 0.0f, 0.0f}, 7.2f);
    AddHallLight(scene, {0.7f, 0.7f, 0.88f, 1.0f});
    AddHallLamp(scene, {-11.0f, 2.4f, 0.0f});
    AddHallLamp(scene, {11.0f, 2.4f, 0.0f});

    engine::Object& room = scene.CreateObject("ToucanPuzzleRoom");
    room.SetActive(false); // the scene's references go in before the room starts
    SavePuzzleController& save = AddRoomRecord(room, ToucanPuzzleRoomIndex, "ToucanPuzzle");
    TucanPuzzleController& toucan = room.AddComponent<TucanPuzzleController>();
    toucan.savePuzzleController = engine::Ref<SavePuzzleController>(&save);

    // The reveal lever and the light it spreads over the dark, from the near edge out.
    engine::Object& glow = scene.CreateObject("RevealMask");
    glow.transform.SetPosition({-3.5f, -0.5f, 0.0f});
    glow.transform.SetLocalScale({0.2f, 1.0f, 1.0f});
    AddFloorLook(glow, "Fx.Reveal", -2); // over the bridge it shows
    engine::Object& leverObject = scene.CreateObject("RevealLever");
    leverObject.transform.SetPosition({-6.0f, -2.5f, 0.0f});
    AddLook(leverObject, "Lever.Up");
    engine::BoxCollider2D& leverArea = leverObject.AddComponent<engine::BoxCollider2D>();
    leverArea.size = {1.8f, 1.8f};
    leverArea.isTrigger = true;
    LeverToucanPuzzle& reveal = leverObject.AddComponent<LeverToucanPuzzle>();
    reveal.mask = engine::Ref<engine::Object>(&glow);
    reveal.speedToReveal = 2.0f;

    // The bridge over the dark and the floor lever that raises and lowers it.
    engine::Object& bridgeRoot = scene.CreateObject("Bridge");
    BrideTucanController& bridge = bridgeRoot.AddComponent<BrideTucanController>();
    engine::Object& deck = bridgeRoot.CreateChild("BridgeDeck");
    deck.transform.SetPosition({0.0f, -0.5f, 0.0f});
    AddFloorLook(deck, "Bridge.Rope", -5);
    TweenUtilities& rise = deck.AddComponent<TweenUtilities>();
    TweenSettings grow;
    grow.tweenType = TweenType::Scale;
    grow.initialValue = {0.05f, 1.0f, 1.0f};
    grow.endValue = {1.0f, 1.0f, 1.0f};
    grow.tweenDuration = 0.8f;
    rise.tweens.push_back(std::move(grow));
    bridge.bridgeObject = engine::Ref<engine::Object>(&deck);
    bridge.bridge = engine::Ref<TweenUtilities>(&rise);
    const engine::Ref<BrideTucanController> bridgeRef(&bridge);
    const engine::Ref<engine::Object> deckRef(&deck);

    engine::Object& floorLever = scene.CreateObject("BridgeLever");
    floorLever.transform.SetPosition({-5.0f, 2.2f, 0.0f});
    engine::SpriteRenderer& floorLook = AddLook(floorLever, "Lever.Up");
    AddWall(scene, "BridgeLeverSocket", {-5.0f, 2.4f, 0.0f}, {0.8f, 0.4f});
    InteractionSource& pull = AddInteractable(floorLever, {1.4f, 1.4f});
    auto raised = std::make_shared<bool>(false);
    const engine::Ref<engine::SpriteRenderer> floorLookRef(&floorLook);
    pull.InteractionReceived.AddListener([bridgeRef, floorLookRef, raised] {
        *raised = !*raised;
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
    AddTrigger(scene, "DarkAbove", {0.0f, 2.55f, 0.0f}, {6.6f, 3.3f}, fall);
    AddTrigger(scene, "DarkBelow", {0.0f, -3.2f, 0.0f}, {6.6f, 2.6f}, fall);
    AddTrigger(scene, "DarkOnTheBridge", {0.0f, -0.5f, 0.0f}, {6.6f, 1.6f}, [deckRef, fall] {
        if (!deckRef || !deckRef->ActiveSelf()) fall();
    });

    // The star at the far end.
    engine::Object& star = scene.CreateObject("Star");
    star.transform.SetPosition({8.0f, -0.5f, 0.0f});
    AddLook(star, "Star.Map");
    // Far from the lamps; it shines on its own, so the prize reads as one from the door.
    engine::Light2D& shine = star.CreateChild("StarShine").AddComponent<engine::Light2D>();
    shine.color = {1.0f, 0.9f, 0.55f, 1.0f};
    shine.pointLightOuterRadius = 2.5f;
    engine::Object& coin = scene.CreateObject("StarCoin");
    coin.transform.SetPosition({8.0f, -0.5f, 0.0f});
    AddLook(coin, "Item.Coins");
    toucan.Star = engine::Ref<engine::Object>(&star);
    toucan.Coin = engine::Ref<engine::Object>(&coin);
    const engine::Ref<TucanPuzzleController> toucanRef(&toucan);
    for (engine::Object* prize : {&star, &coin})
        AddInteractable(*prize, {1.4f, 1.4f}).InteractionReceived.AddListener([toucanRef] {
            if (!toucanRef) return;
            // The star is the floor's completion item; once its record says taken (the first press
            // marks it), the coin or a second press gives nothing more.
            GiveFloorPrize(ToucanPuzzleRoomIndex);
            toucanRef->EndPuzzleAndTeleport();
        });
    room.SetActive(true);
}

// ---- The duck maze -------------------------------------------------------------------------

// One square room of shallow water, shown again and again; a passage out on each side, the upper one
// a doorway in the back wall, the lower one the door the maze was entered by.
constexpr engine::Vector2 DuckFirstEntry{0.0f, -4.4f};
constexpr engine::Vector3 DuckPlinth{0.0f, 2.4f, 0.0f};
constexpr float DuckSideExitX = 11.0f;
constexpr float DuckTopExitY = 5.1f;
constexpr float DuckBottomExitY = -6.2f;

art::GroundMap DuckGround() {
    art::GroundMap map;
    map.origin = {-13.0f, -8.0f};
    map.seed = 26;
    const std::string wallTop = "  " + std::string(23, '+') + "  ";
    const std::string face = "  +" + std::string(21, '^') + "+  ";
    const std::string back = "  " + std::string(23, '#') + "  ";
    const std::string inside = "  #" + std::string(21, '_') + "#  ";
    const std::string sidePassage = "###" + std::string(21, '_') + "###";
    const std::string passage = "____" + std::string(19, '_') + "____";
    std::string bottom = back;
    bottom[12] = bottom[13] = bottom[14] = '_';
    std::string belowBottom = "           #___#           ";
    map.rows = {wallTop, face, back};
    for (int y = 5; y >= -5; --y) {
        if (y == 2 || y == -2)
            map.rows.push_back(sidePassage);
        else if (y >= -1 && y <= 1)
            map.rows.push_back("#" + passage.substr(0, 25) + "#");
        else
            map.rows.push_back(inside);
    }
    map.rows.push_back(bottom);
    map.rows.push_back(belowBottom);
    map.rows.push_back("           #####           ");
    return map;
}

// The water over every floor cell of the maze, on a tile map of its own over the stones.
void AddShallows(engine::Scene& scene, const art::GroundMap& ground) {
    engine::Object& water = scene.CreateObject("Shallows");
    water.transform.SetPosition({ground.origin.x - 0.5f, ground.origin.y - 0.5f, 0.0f});
    engine::Tilemap& tiles = water.AddComponent<engine::Tilemap>();
    engine::TilemapRenderer& look = water.AddComponent<engine::TilemapRenderer>();
    look.sortingLayerName = "Ground";
    look.sortingOrder = 5;
    for (int row = 0; row < ground.Rows(); ++row)
        for (int column = 0; column < ground.Columns(); ++column) {
            if (ground.Cell(column, row) != '_') continue;
            const int variant = (column * 7 + row * 3) % 3 + 1;
            tiles.SetTile({column, ground.Rows() - 1 - row, 0},
                          art::Art("Fx.Shallows." + std::to_string(variant)));
        }
}

void AddDuckExit(engine::Object& parent, DuckPuzzleController& maze, SidesDuckPuzzle side, engine::Vector3 at,
                 engine::Vector2 size, engine::Vector2 arrival) {
    engine::Object& exit = parent.CreateChild("DuckExit");
    exit.transform.SetPosition(at);
    engine::BoxCollider2D& area = exit.AddComponent<engine::BoxCollider2D>();
    area.size = size;
    area.isTrigger = true;
    DuckTriggerDoors& door = exit.AddComponent<DuckTriggerDoors>();
    door.sideTrigger = side;
    door.zadNewPos = arrival;
    const engine::Ref<DuckPuzzleController> mazeRef(&maze);
    door.exitEvent.AddListener([mazeRef](engine::Vector2 to, SidesDuckPuzzle taken) {
        if (mazeRef) mazeRef->ChangeRoom(to, taken);
    });
}

void BuildDuckPuzzleScene(engine::Scene& scene) {
    PrepareTowerRoom(scene, DuckPuzzleScene, {DuckFirstEntry.x, DuckFirstEntry.y, 0.0f},
                     engine::Color(0.02f, 0.02f, 0.05f, 1.0f));
    const art::GroundMap ground = DuckGround();
    art::BuildGround(scene, ground);
    AddShallows(scene, ground);
    AddHallLight(scene, {0.72f, 0.8f, 0.9f, 1.0f});
    AddHallLamp(scene, {-9.5f, 5.3f, 0.0f});
    AddHallLamp(scene, {9.5f, 5.3f, 0.0f});

    engine::Object& room = scene.CreateObject("DuckPuzzleRoom");
    room.SetActive(false); // the scene's references go in before the room starts
    AddRoomView(scene, {0.0f, -0.3f, 0.0f}, 8.7f);
    const RoomReward reward =
        AddCagedReward(scene, room, DuckPuzzleRoomIndex, "DuckPuzzle", DuckPuzzleRewardItemId, DuckPlinth);

    DuckPuzzleController& maze = room.AddComponent<DuckPuzzleController>();
    maze.dirToCompletePuzzle = {SidesDuckPuzzle::RIGHT, SidesDuckPuzzle::UP, SidesDuckPuzzle::LEFT,
                                SidesDuckPuzzle::DOWN, SidesDuckPuzzle::UP};
    maze.zadStartPos = DuckFirstEntry;
    maze.savePuzzleController = reward.save;
    maze.item = reward.item;
    maze.coin = reward.coin;
    maze.leavesDurationToReachDoor = 7.0f;
    maze.leafMinPos = {-6.0f, -3.0f};
    maze.leafMaxPos = {6.0f, 3.0f};
    maze.leftPos = {-10.2f, -0.5f};
    maze.rightPos = {8.7f, -0.5f};
    maze.upPos = {-0.5f, 4.4f};
    maze.downPos = {-0.5f, -5.3f};

    // The maze room's dressing: lilies that drift to the way on, and the duckling waiting there.
    engine::Object& puzzleRoom = scene.CreateObject("RoomPuzzle");
    maze.roomPuzzle = engine::Ref<engine::Object>(&puzzleRoom);
    for (int i = 0; i < 6; ++i) {
        engine::Object& lily = puzzleRoom.CreateChild("DriftingLily");
        AddFloorLook(lily, i % 3 == 0 ? "Lily.Flower" : "Lily.Pad", -5);
        TweenSettings drift;
        drift.tweenType = TweenType::Position;
        drift.ease = engine::Ease::OutSine;
        lily.AddComponent<TweenUtilities>().tweens.push_back(std::move(drift));
        maze.leaves.emplace_back(&lily);
    }
    engine::Object& duckling = puzzleRoom.CreateChild("DucklingHint");
    AddFloorLook(duckling, "Duck.Hint", -4);
    maze.hint = engine::Ref<engine::Object>(&duckling);

    // The final room: the plinth and its cage stand in it alone; walking up to them lowers the cage.
    engine::Object& finalRoom = scene.CreateObject("RoomFinal");
    maze.roomFinal = engine::Ref<engine::Object>(&finalRoom);
    for (engine::Object* root : scene.RootObjects())
        if (root->name == "RewardPlinth" || root->name == "RewardPlinthWall" || root->name == "Cage")
            root->transform.SetParent(&finalRoom.transform);
    for (const engine::Vector3& at :
         {engine::Vector3{-3.0f, 1.4f, 0.0f}, engine::Vector3{3.2f, 1.8f, 0.0f},
          engine::Vector3{-1.8f, 3.6f, 0.0f}, engine::Vector3{2.0f, 3.9f, 0.0f}}) {
        engine::Object& lily = finalRoom.CreateChild("FinalLily");
        lily.transform.SetPosition(at);
        AddFloorLook(lily, "Lily.Flower", -5);
    }
    const RoomReward paid = reward;
    engine::Object& approach = finalRoom.CreateChild("RewardApproach");
    approach.transform.SetPosition({0.0f, -1.5f, 0.0f});
    engine::BoxCollider2D& approachArea = approach.AddComponent<engine::BoxCollider2D>();
    approachArea.size = {20.0f, 1.0f};
    approachArea.isTrigger = true;
    approach.AddComponent<TriggerEvent>().eventToTrigger.AddListener([paid] {
        CageItemPuzzles* cage = paid.cage.Get();
        if (!cage || cage->IsCageDown() || cage->IsRunning()) return;
        if (AudioManagerController* sound = AudioManagerController::Instance())
            sound->PlaySFX("LV_Fanfarria_8");
        SavePuzzleController* save = paid.save.Get();
        engine::Log::Info("Room " + std::to_string(DuckPuzzleRoomIndex) + ": reward shown (" +
                          (save && save->CheckItemStatus() ? "coin" : "item") + ")");
        cage->UnlockItem();
    });

    // The passages on either side and the doorway at the back lead on; each puts Zad in at the
    // opposite side of the next room.
    engine::Object& exits = scene.CreateObject("DuckExits");
    AddDuckExit(exits, maze, SidesDuckPuzzle::LEFT, {-DuckSideExitX - 0.3f, 0.0f, 0.0f}, {0.8f, 3.0f},
                {8.8f, 0.0f});
    AddDuckExit(exits, maze, SidesDuckPuzzle::RIGHT, {DuckSideExitX + 0.3f, 0.0f, 0.0f}, {0.8f, 3.0f},
                {-8.8f, 0.0f});
    AddDuckExit(exits, maze, SidesDuckPuzzle::UP, {0.0f, DuckTopExitY, 0.0f}, {1.6f, 0.8f}, {0.0f, -4.2f});
    for (float side : {-1.0f, 1.0f}) {
        engine::Object& dark = exits.CreateChild("PassageDark");
        dark.transform.SetPosition({side * (DuckSideExitX - 0.5f), 0.0f, 0.0f});
        dark.transform.SetLocalScale({side, 1.0f, 1.0f});
        AddFloorLook(dark, "Fx.Passage.Side", -3);
    }
    engine::Object& doorway = exits.CreateChild("BackDoorway");
    doorway.transform.SetPosition({0.0f, 5.45f, 0.0f});
    AddLook(doorway, "StoneDoor.Open");
    engine::Object& doorwayDark = doorway.CreateChild("DoorwayDark");
    doorwayDark.transform.SetLocalPosition({0.0f, 0.05f, 0.0f});
    doorwayDark.transform.SetLocalScale({0.55f, -1.15f, 1.0f}); // darkest at the top
    AddFloorLook(doorwayDark, "Fx.Passage.Down", -7);

    // The door below: the maze's way out at the start and at the end, a passage on in between.
    engine::Object& gate = scene.CreateObject("GateExitPuzzle");
    gate.transform.SetPosition({0.0f, DuckBottomExitY - 1.65f, 0.0f}); // in the passage, under Zad's feet
    AddLook(gate, "StoneDoor.Shut");
    engine::Object& gateWall = gate.CreateChild("GateExitWall");
    gateWall.transform.SetPosition({0.0f, DuckBottomExitY + 0.1f, 0.0f});
    gateWall.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    gateWall.AddComponent<engine::BoxCollider2D>().size = {3.0f, 0.6f};
    maze.gateExitPuzzle = engine::Ref<engine::Object>(&gate);
    engine::Object& downDoor = scene.CreateObject("DownDoorPuzzle");
    engine::Object& downDark = downDoor.CreateChild("PassageDark");
    downDark.transform.SetPosition({0.0f, DuckBottomExitY + 0.5f, 0.0f});
    AddFloorLook(downDark, "Fx.Passage.Down", -3);
    AddDuckExit(downDoor, maze, SidesDuckPuzzle::DOWN, {0.0f, DuckBottomExitY, 0.0f}, {1.6f, 0.8f},
                {0.0f, 4.0f});
    maze.downDoorPuzzle = engine::Ref<engine::Object>(&downDoor);

    // What follows Zad through the water.
    engine::Object& wave = scene.CreateObject("DuckWave");
    AddFloorLook(wave, "Fx.Wave", -2);
    maze.wave = engine::Ref<engine::Object>(&wave);
    engine::Object& splashes = scene.CreateObject("DuckSplashes");
    for (bool left : {true, false}) {
        engine::ParticleSystem& splash = AddParticles(splashes, left ? "SplashLeft" : "SplashRight", {},
                                                      {0.78f, 0.9f, 1.0f, 0.85f}, 18.0f, 1.2f, 0.35f, false);
        splash.startSize = 0.08f;
        (left ? maze.splashLeft : maze.splashRight) = engine::Ref<engine::ParticleSystem>(&splash);
    }

    // The cover the fades draw between one room and the next.
    engine::Object& canvas = AddScreenCanvas(scene, "DuckCoverCanvas", 30);
    engine::Object& cover = AddFullScreenImage(canvas, "DuckCover", engine::Color::Black());
    engine::ui::CanvasGroup& group = cover.AddComponent<engine::ui::CanvasGroup>();
    group.SetAlpha(0.0f);
    cover.SetActive(false);
    maze.canvasLoadingScreen = engine::Ref<engine::ui::CanvasGroup>(&group);
    room.SetActive(true);
}

} // namespace

void RegisterMovementRooms(engine::Runtime& runtime) {
    RegisterBlockerTemplates(runtime); // the puffs of crashes, falls and resets
    RegisterTowerRoom(runtime, BoatPuzzleScene, BuildBoatPuzzleScene);
    RegisterTowerRoom(runtime, IcePuzzleScene, BuildIcePuzzleScene);
    RegisterTowerRoom(runtime, HelenaPuzzleScene, BuildHelenaPuzzleScene);
    RegisterTowerRoom(runtime, HorsePuzzleScene, BuildHorsePuzzleScene);
    RegisterTowerRoom(runtime, ToucanPuzzleScene, BuildToucanPuzzleScene);
    RegisterTowerRoom(runtime, DidiPuzzleScene, BuildDidiPuzzleScene);
    RegisterTowerRoom(runtime, DuckPuzzleScene, BuildDuckPuzzleScene);
}

} // namespace content
