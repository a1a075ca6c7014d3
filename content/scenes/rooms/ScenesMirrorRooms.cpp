#include "content/scenes/rooms/ScenesMirrorRooms.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterSheets.h"
#include "content/art/kit/GroundMap.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/data/Items.h"
#include "content/kit/HeroAnimator.h"
#include "content/kit/RoomKit.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
#include "content/names/TowerRooms.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudiosPlayerInvoke.h"
#include "foundation/core/GameData.h"
#include "foundation/tween/TweenSettings.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/util/CollisionListener.h"
#include "items/catalogue/ItemData.h"
#include "items/pickups/ItemSource.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "player/movement/Movement.h"
#include "player/tools/PushSkill.h"
#include "player/tools/PushableObject.h"
#include "puzzles/rooms/lucy/DarkZad.h"
#include "puzzles/rooms/lucy/LucyPuzzleController.h"
#include "puzzles/rooms/lucy/RaycastZadDisableMovement.h"
#include "puzzles/rooms/merlin/MerlinPuzzleController.h"
#include "puzzles/rooms/merlin/SwitchMerlinPuzzle.h"
#include "puzzles/rooms/merlin/TriggerColliderGate.h"
#include "puzzles/rooms/shared/TriggerEventCollisionStay.h"
#include "tower/rooms/SavePuzzleController.h"
#include "world/gates/Gate.h"
#include "world/gates/GateConnector.h"
#include "world/gates/GateData.h"
#include "world/scenery/DepthSort.h"
#include "world/travel/TeleportWindowController.h"
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace content {

namespace {

// ---- What the two rooms share -------------------------------------------------------------------

// Both halls: floor from (-7, -5) to (7, 4), walls around; the doorway back in the north wall.
constexpr engine::Vector3 DoorwayAt{-6.0f, 4.6f, 0.0f};
constexpr engine::Vector3 ZadStart{-6.0f, 2.8f, 0.0f};  // where the doorway sets the hero down
constexpr engine::Vector3 DarkStart{6.0f, -2.8f, 0.0f}; // his mirror image through the hall's middle
constexpr engine::Vector3 RewardAt{0.0f, 1.5f, 0.0f};

// The probes start just beyond a body the size of the hero's (half 0.25 wide, half 0.5 high), so a
// wall is seen before either of the pair touches it.
MirrorRules::Shape HeroProbes() {
    MirrorRules::Shape shape;
    shape.lift = 0.0f;
    shape.vertical = 0.55f;
    shape.spread = 0.2f;
    shape.side = 0.35f;
    shape.sideSpread = 0.4f;
    shape.length = 0.1f;
    return shape;
}

art::GroundMap MirrorHall(std::uint32_t seed) {
    art::GroundMap map;
    map.origin = {-8.0f, -6.0f};
    map.seed = seed;
    map.rows = {std::string(17, '+'), "+" + std::string(15, '^') + "+", std::string(17, '#')};
    for (int row = 0; row < 10; ++row)
        map.rows.push_back("#" + std::string(15, '_') + "#");
    map.rows.push_back(std::string(17, '#'));
    return map;
}

void PrepareMirrorRoom(engine::Scene& scene, const char* sceneName, engine::Color background,
                       engine::Color light) {
    PrepareTowerRoom(scene, sceneName, ZadStart, background);
    AddHallLight(scene, light);
    AddHallLamp(scene, {-3.0f, 4.4f, 0.0f});
    AddHallLamp(scene, {3.0f, 4.4f, 0.0f});
    // The whole hall at once: the pair is always seen together.
    engine::Object& view = scene.CreateObject("MirrorHallView");
    view.transform.SetPosition({0.0f, 0.4f, 0.0f});
    engine::VirtualCamera& camera = view.AddComponent<engine::VirtualCamera>();
    camera.orthographicSize = 6.6f;
    camera.priority = 15;
}

engine::Object& FloorPiece(engine::Object& parent, const std::string& name, const char* look,
                           engine::Vector3 at, int order) {
    return AddFloorPiece(parent, name, look, at, order).GetObject();
}

// A row of stone posts, solid along its length, under `parent` at a local place.
engine::Object& AddBar(engine::Object& parent, const std::string& name, engine::Vector3 at, int posts) {
    engine::Object& bar = parent.CreateChild(name);
    bar.transform.SetLocalPosition(at);
    for (int i = 0; i < posts; ++i) {
        engine::Object& post = bar.CreateChild(name + "Post" + std::to_string(i));
        post.transform.SetLocalPosition(
            {static_cast<float>(i) - 0.5f * static_cast<float>(posts - 1), -0.4f, 0.0f});
        AddLook(post, "Crow.Barrier.Stone");
    }
    bar.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    bar.AddComponent<engine::BoxCollider2D>().size = {static_cast<float>(posts), 0.6f};
    return bar;
}

CollisionListener& AddPlate(engine::Object& parent, const std::string& name, const char* look,
                            engine::Vector3 at, engine::Vector2 size) {
    engine::Object& plate = FloorPiece(parent, name, look, at, 6);
    engine::BoxCollider2D& area = plate.AddComponent<engine::BoxCollider2D>();
    area.size = size;
    area.isTrigger = true;
    return plate.AddComponent<CollisionListener>();
}

bool IsHero(engine::Collider2D& other) {
    return other.GetObject().GetComponent<PlayerController>() != nullptr;
}

engine::ui::Image& AddFog(engine::Scene& scene, const char* name) {
    engine::Object& canvas = AddScreenCanvas(scene, std::string(name) + "Canvas", 40);
    engine::Object& fog = AddFullScreenImage(canvas, name, {0.05f, 0.03f, 0.1f, 0.0f});
    return *fog.GetComponent<engine::ui::Image>();
}

// The dark double: the hero's figure in shadow, with its own mover, push skill and probes. The double
// comes before its mover on the object, so each physics step it sets the way before the mover walks it.
DarkZad& AddDarkZad(engine::Scene& scene, engine::Vector3 at) {
    engine::Object& figure = scene.CreateObject("DarkZad");
    figure.tag = "Player"; // what holds the switches, and what the probes look through
    figure.SetActive(false);
    figure.transform.SetPosition(at);
    engine::Animator& animator = figure.AddComponent<engine::Animator>();
    animator.controller = engine::Resources::Load<engine::AnimatorController>(HeroAnimatorPath);
    engine::Object& visual = figure.CreateChild("Visual");
    engine::SpriteRenderer& look = visual.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art(art::FrameName(art::HeroName, "Idle", art::Facing::Down, 0));
    look.color = {0.3f, 0.22f, 0.42f, 0.92f}; // a shadow of the hero
    animator.spriteRenderer = engine::Ref<engine::SpriteRenderer>(&look);
    figure.AddComponent<engine::SortingGroup>();
    figure.AddComponent<DepthSort>().footOffset =
        static_cast<float>(art::BodyCentreAboveFeet) / art::PixelsPerUnit;
    engine::Rigidbody2D& body = figure.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Dynamic);
    figure.AddComponent<engine::CapsuleCollider2D>();
    DarkZad& twin = figure.AddComponent<DarkZad>();
    Movement& walk = figure.AddComponent<Movement>();
    walk.rigidbody2D = engine::Ref<engine::Rigidbody2D>(&body);
    walk.animator = engine::Ref<engine::Animator>(&animator);
    walk.velocity = 1.0f; // the hero's movement already carries his speed
    walk.visualContainer = engine::Ref<engine::Object>(&visual);
    PushSkill& push = figure.AddComponent<PushSkill>();
    push.animator = engine::Ref<engine::Animator>(&animator);
    push.movement = engine::Ref<Movement>(&walk);
    push.rigidbody = engine::Ref<engine::Rigidbody2D>(&body);
    push.gameData = engine::Resources::Load<GameData>(GameDataPath);
    push.pushableObjects = 1 << PushableLayer;
    figure.AddComponent<AudiosPlayerInvoke>();
    twin.anim = engine::Ref<engine::Animator>(&animator);
    twin.puppet = engine::Ref<engine::Object>(&visual);
    twin.movement = engine::Ref<Movement>(&walk);
    twin.darkZadPushSkill = engine::Ref<PushSkill>(&push);
    twin.probes = HeroProbes();
    return twin;
}

engine::Object& AddHeroProbe(engine::Scene& scene) {
    engine::Object& probe = scene.CreateObject("ZadProbe");
    probe.AddComponent<RaycastZadDisableMovement>().probes = HeroProbes();
    return probe;
}

// The reward in the open on its plinth, and the coin shown instead when it was taken before.
struct OpenReward {
    engine::Object& item;
    engine::Object& coin;
};
OpenReward AddOpenReward(engine::Object& parent, engine::Vector3 itemAt, int itemId,
                         engine::Ref<SavePuzzleController> save) {
    const engine::Vector3 plinthAt = itemAt - engine::Vector3{0.0f, 0.95f, 0.0f};
    engine::Object& plinth = parent.CreateChild("RewardPlinth");
    plinth.transform.SetPosition(plinthAt);
    AddLook(plinth, "Plinth");
    engine::Object& foot = plinth.CreateChild("RewardPlinthFoot");
    foot.transform.SetLocalPosition({0.0f, 0.3f, 0.0f});
    foot.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    foot.AddComponent<engine::BoxCollider2D>().size = {1.4f, 0.6f};
    engine::Object& item = parent.CreateChild("RewardItem");
    item.transform.SetPosition(itemAt);
    ItemSource& source = AddRewardItem(item, itemId);
    source.ItemCollected.AddListener([save] {
        if (SavePuzzleController* record = save.Get()) record->saveItemColected();
    });
    item.SetActive(false);
    engine::Object& coin = parent.CreateChild("RewardCoin");
    coin.transform.SetPosition(itemAt);
    AddRewardCoinLook(coin);
    coin.SetActive(false);
    return {item, coin};
}

// ---- Lucy's room ---------------------------------------------------------------------------------

TriggerEventCollisionStay& AddHoldSwitch(engine::Object& phase, const std::string& name, engine::Vector3 at,
                                         std::function<void()> check) {
    engine::Object& plate = FloorPiece(phase, name, "Blocks.Plate.Up", at, 6);
    engine::BoxCollider2D& area = plate.AddComponent<engine::BoxCollider2D>();
    area.size = {1.2f, 1.2f};
    area.isTrigger = true;
    TriggerEventCollisionStay& zone = plate.AddComponent<TriggerEventCollisionStay>();
    zone.tagName = "Player";
    zone.secondsToActivate = 0.5f;
    zone.triggerEvent.AddListener(std::move(check));
    return zone;
}

void BuildLucyPuzzleScene(engine::Scene& scene) {
    PrepareMirrorRoom(scene, LucyPuzzleScene, engine::Color(0.04f, 0.03f, 0.07f, 1.0f),
                      engine::Color(0.6f, 0.55f, 0.72f, 1.0f));
    art::BuildGround(scene, MirrorHall(52));
    AddNorthDoorway(scene, "DoorToCrowRoom", DoorwayAt, LucyToCrowGate, CrowToLucyGate);

    engine::Object& roomObject = scene.CreateObject("LucyPuzzleRoom");
    roomObject.SetActive(false); // the scene's references go in before the room starts
    SavePuzzleController& save = AddRoomRecord(roomObject, LucyPuzzleRoomIndex, "LucyPuzzle");
    save.skipAssignIndexOnStart = true; // an annex: the crow's floor stays the current one
    LucyPuzzleController& room = roomObject.AddComponent<LucyPuzzleController>();
    room.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    room.playerStartPos = ZadStart;
    room.darkZadStartPos = DarkStart;
    room.smokeEffect = SmokeTemplate;
    // The pack's jungle lies around its balloon landing: the exit lands Zad there, on its ground.
    room.arrivalX = TeleportWindowController::Destinations[7].x;
    room.arrivalY = TeleportWindowController::Destinations[7].y;
    const engine::Ref<LucyPuzzleController> roomRef(&room);

    DarkZad& twin = AddDarkZad(scene, DarkStart);
    room.darkZad = engine::Ref<DarkZad>(&twin);
    room.raycastZad = engine::Ref<engine::Object>(&AddHeroProbe(scene));

    // The first phase: two switches, one for each of the pair, and a bar across the double's straight
    // way, so the pair must go round it.
    engine::Object& first = AddGroup(scene, "Phase0", false);
    engine::Object& firstTiles = AddGroup(scene, "Phase0Tiles", false);
    FloorPiece(firstTiles, "Phase0Mark", "Crow.Floor.Red", {0.0f, 0.0f, 0.0f}, 4);
    room.switch1FirstPhase = engine::Ref<TriggerEventCollisionStay>(
        &AddHoldSwitch(first, "FirstSwitchA", {-2.0f, -2.0f, 0.0f}, [roomRef] {
            if (roomRef) roomRef->CheckFirstPhaseCompleted();
        }));
    room.switch2FirstPhase = engine::Ref<TriggerEventCollisionStay>(
        &AddHoldSwitch(first, "FirstSwitchB", {2.0f, 2.0f, 0.0f}, [roomRef] {
            if (roomRef) roomRef->CheckFirstPhaseCompleted();
        }));
    AddBar(first, "FirstBar", {6.0f, 0.0f, 0.0f}, 3);

    // The second phase: one switch across the hall, with the eye floor on the way.
    engine::Object& second = AddGroup(scene, "Phase1", false);
    engine::Object& secondTiles = AddGroup(scene, "Phase1Tiles", false);
    FloorPiece(secondTiles, "Phase1Mark", "Crow.Floor.Green", {0.0f, 0.0f, 0.0f}, 4);
    room.switch1SecondPhase = engine::Ref<TriggerEventCollisionStay>(
        &AddHoldSwitch(second, "SecondSwitch", {3.0f, -2.0f, 0.0f}, [roomRef] {
            if (roomRef) roomRef->CheckSecondPhaseCompleted();
        }));
    // A crate beside the start: pulled out of the way, it slows Zad and his double alike.
    engine::Object& crate = second.CreateChild("Crate");
    crate.transform.SetPosition({-5.1f, 2.8f, 0.0f});
    crate.layer = PushableLayer;
    AddLook(crate, "Rock.Full", 0.0f);
    engine::Rigidbody2D& crateBody = crate.AddComponent<engine::Rigidbody2D>();
    crateBody.SetBodyType(engine::RigidbodyType2D::Kinematic);
    crate.AddComponent<engine::BoxCollider2D>().size = {0.8f, 0.8f};
    PushableObject& pushable = crate.AddComponent<PushableObject>();
    pushable.rigidbody = engine::Ref<engine::Rigidbody2D>(&crateBody);
    pushable.friction = 0.3f;
    engine::Object& eyesOpen = AddGroup(scene, "EyesOpenedTiles", false);
    engine::Object& eyesClosed = AddGroup(scene, "EyesClosedTiles", true);
    engine::Object& eyesOpenSolid = AddGroup(scene, "EyesOpenedColliders", false);
    engine::Object& eyesClosedSolid = AddGroup(scene, "EyesClosedColliders", true);
    eyesOpen.transform.SetParent(&second.transform);
    eyesClosed.transform.SetParent(&second.transform);
    eyesOpenSolid.transform.SetParent(&second.transform);
    eyesClosedSolid.transform.SetParent(&second.transform);
    for (float x : {-3.0f, 3.0f}) {
        FloorPiece(eyesOpen, "EyeOpen", "Crow.Eyes.Red.Open", {x, 3.0f, 0.0f}, 5);
        FloorPiece(eyesClosed, "EyeClosed", "Crow.Eyes.Red.Closed", {x, 3.0f, 0.0f}, 5);
    }
    // Closed, the eyes wall off the top corridor; open, the bottom one.
    AddBar(eyesClosedSolid, "EyesClosedBar", {0.0f, 3.6f, 0.0f}, 1);
    AddBar(eyesOpenSolid, "EyesOpenBar", {0.0f, -3.6f, 0.0f}, 1);
    room.tilesFloorEyesOpened = engine::Ref<engine::Object>(&eyesOpen);
    room.tilesFloorEyesClosed = engine::Ref<engine::Object>(&eyesClosed);
    room.collidersEyesOpened = engine::Ref<engine::Object>(&eyesOpenSolid);
    room.collidersEyesClosed = engine::Ref<engine::Object>(&eyesClosedSolid);
    AddPlate(second, "EyesOpener", "Crow.Plate.Red", {-6.0f, -4.0f, 0.0f}, {0.9f, 0.6f})
        .TriggerEnter.AddListener([roomRef](engine::Collider2D& other) {
            if (roomRef && IsHero(other)) roomRef->TurnOnEyesOpened();
        });
    AddPlate(second, "EyesCloser", "Crow.Plate.Green", {6.0f, 4.0f, 0.0f}, {0.9f, 0.6f})
        .TriggerEnter.AddListener([roomRef](engine::Collider2D& other) {
            if (roomRef && IsHero(other)) roomRef->TurnOnEyesClosed();
        });

    // The third phase: the plate that finishes the room.
    engine::Object& third = AddGroup(scene, "Phase2", false);
    engine::Object& thirdTiles = AddGroup(scene, "Phase2Tiles", false);
    FloorPiece(thirdTiles, "Phase2Mark", "Crow.Floor.Done", {0.0f, 0.0f, 0.0f}, 4);
    AddPlate(third, "FinishPlate", "Blocks.Plate.Up", {-6.0f, -3.0f, 0.0f}, {1.2f, 1.2f})
        .TriggerEnter.AddListener([roomRef](engine::Collider2D& other) {
            if (roomRef && IsHero(other)) roomRef->FinishPuzzle();
        });
    room.phasesPuzzles = {engine::Ref<engine::Object>(&first), engine::Ref<engine::Object>(&second),
                          engine::Ref<engine::Object>(&third)};
    room.floorTilesPhases = {engine::Ref<engine::Object>(&firstTiles),
                             engine::Ref<engine::Object>(&secondTiles),
                             engine::Ref<engine::Object>(&thirdTiles)};

    // The room's walls while it plays, and the finished layout with the reward and the way out.
    engine::Object& wallsNormal = AddGroup(scene, "GridWallsNormal", true);
    AddBar(wallsNormal, "MiddlePillar", {0.0f, 0.6f, 0.0f}, 1);
    engine::Object& decorations = AddGroup(scene, "Decorations", true);
    for (float x : {-7.0f, 7.0f})
        FloorPiece(decorations, "Rune", "Blocks.Rune", {x, -5.0f, 0.0f}, 5);
    engine::Object& wallsFinal = AddGroup(scene, "GridWallsFinal", false);
    const OpenReward reward =
        AddOpenReward(wallsFinal, RewardAt, LucyPuzzleRewardItemId, engine::Ref<SavePuzzleController>(&save));
    AddPlate(wallsFinal, "JunglePortal", "Hub.ReturnPad", {5.0f, -3.0f, 0.0f}, {1.2f, 1.2f})
        .TriggerEnter.AddListener([roomRef](engine::Collider2D& other) {
            if (roomRef && IsHero(other)) roomRef->EndPuzzleAndTeleport();
        });
    room.gridWallsNormal = engine::Ref<engine::Object>(&wallsNormal);
    room.gridWallsFinal = engine::Ref<engine::Object>(&wallsFinal);
    room.decorations = engine::Ref<engine::Object>(&decorations);
    room.item = engine::Ref<engine::Object>(&reward.item);
    room.coin = engine::Ref<engine::Object>(&reward.coin);
    room.highlightCamera =
        engine::Ref<engine::Object>(&AddCamera(roomObject, "RewardCamera", RewardAt, 4.0f));
    engine::Object& oneRoom = AddCamera(roomObject, "OneRoomCamera", {0.0f, 0.4f, 0.0f}, 6.6f);
    oneRoom.GetComponent<engine::VirtualCamera>()->priority = 16;
    room.oneRoomCamera = engine::Ref<engine::Object>(&oneRoom);
    room.imageFog = {engine::Ref<engine::ui::Image>(&AddFog(scene, "LucyFog"))};

    twin.GetObject().SetActive(true);
    roomObject.SetActive(true);
}

// ---- Merlin's room -------------------------------------------------------------------------------

// A wall that a switch slides out of the hall, away from the pair, and back.
TweenUtilities& AddSlidingBar(engine::Object& phase, const std::string& name, engine::Vector3 shut,
                              engine::Vector3 open, int posts) {
    engine::Object& bar = AddBar(phase, name, shut, posts);
    TweenUtilities& tweens = bar.AddComponent<TweenUtilities>();
    TweenSettings slide;
    slide.tweenType = TweenType::Position;
    slide.initialValue = shut;
    slide.endValue = open;
    slide.tweenDuration = 0.5f;
    tweens.tweens.push_back(std::move(slide));
    return tweens;
}

SwitchMerlinPuzzle& AddToggleSwitch(engine::Object& phase, const std::string& name, engine::Vector3 at) {
    engine::Object& plate = FloorPiece(phase, name, "Blocks.Plate.Up", at, 6);
    engine::BoxCollider2D& area = plate.AddComponent<engine::BoxCollider2D>();
    area.size = {1.0f, 1.0f};
    area.isTrigger = true;
    SwitchMerlinPuzzle& toggle = plate.AddComponent<SwitchMerlinPuzzle>();
    toggle.renderer = engine::Ref<engine::SpriteRenderer>(plate.GetComponent<engine::SpriteRenderer>());
    toggle.spriteIdle = art::Art("Blocks.Plate.Up");
    toggle.spriteActivated = art::Art("Blocks.Plate.Down");
    return toggle;
}

void AddPhaseGate(engine::Object& phase, const std::string& name, engine::Vector3 at,
                  MerlinPuzzleController& room, int next) {
    engine::Object& gate = FloorPiece(phase, name, "Hub.ReturnPad", at, 6);
    engine::BoxCollider2D& area = gate.AddComponent<engine::BoxCollider2D>();
    area.size = {1.4f, 1.4f};
    area.isTrigger = true;
    TriggerColliderGate& trigger = gate.AddComponent<TriggerColliderGate>();
    trigger.puzzleController = engine::Ref<MerlinPuzzleController>(&room);
    trigger.phase = next;
}

void BuildMerlinPuzzleScene(engine::Scene& scene) {
    PrepareMirrorRoom(scene, MerlinPuzzleScene, engine::Color(0.03f, 0.04f, 0.07f, 1.0f),
                      engine::Color(0.55f, 0.6f, 0.74f, 1.0f));
    art::BuildGround(scene, MirrorHall(53));
    AddNorthDoorway(scene, "DoorToCatLaserRoom", DoorwayAt, MerlinToCatLaserGate, CatLaserToMerlinGate);

    engine::Object& roomObject = scene.CreateObject("MerlinPuzzleRoom");
    roomObject.SetActive(false);
    SavePuzzleController& save = AddRoomRecord(roomObject, MerlinPuzzleRoomIndex, "MerlinPuzzle");
    save.skipAssignIndexOnStart = true; // an annex: the cat statue's floor stays the current one
    MerlinPuzzleController& room = roomObject.AddComponent<MerlinPuzzleController>();
    room.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    DarkZad& twin = AddDarkZad(scene, DarkStart);
    room.darkZad = engine::Ref<engine::Object>(&twin.GetObject());
    room.raycastZad = engine::Ref<engine::Object>(&AddHeroProbe(scene));
    const engine::Vector3 rewardStart{0.0f, -3.0f, 0.0f};
    room.zadStartPos = {ZadStart, ZadStart, ZadStart, rewardStart};
    room.darkZadStartPos = {DarkStart, DarkStart, DarkStart, -rewardStart};

    // Phase 0: the switch by the door slides both bars away, one across each of the pair's ways.
    engine::Object& phase0 = AddGroup(scene, "MerlinPhase0", false);
    SwitchMerlinPuzzle& firstSwitch = AddToggleSwitch(phase0, "Switch0", {-4.0f, 2.8f, 0.0f});
    firstSwitch.walls = {engine::Ref<TweenUtilities>(&AddSlidingBar(phase0, "Bar0West", {-5.0f, -1.0f, 0.0f},
                                                                    {-5.0f, -9.0f, 0.0f}, 5)),
                         engine::Ref<TweenUtilities>(
                             &AddSlidingBar(phase0, "Bar0East", {5.0f, 1.0f, 0.0f}, {5.0f, 9.0f, 0.0f}, 5))};
    AddPhaseGate(phase0, "Gate0", {-4.0f, -4.0f, 0.0f}, room, 1);

    // Phase 1: straight across, with a post in the double's way.
    engine::Object& phase1 = AddGroup(scene, "MerlinPhase1", false);
    AddBar(phase1, "Post1", {-3.0f, -2.8f, 0.0f}, 1);
    AddPhaseGate(phase1, "Gate1", {5.0f, 2.0f, 0.0f}, room, 2);

    // Phase 2: a switch out of the way slides the bar before the gate.
    engine::Object& phase2 = AddGroup(scene, "MerlinPhase2", false);
    SwitchMerlinPuzzle& secondSwitch = AddToggleSwitch(phase2, "Switch2", {-5.0f, 1.8f, 0.0f});
    secondSwitch.walls = {engine::Ref<TweenUtilities>(
        &AddSlidingBar(phase2, "Bar2", {-6.0f, 0.0f, 0.0f}, {-6.0f, -9.0f, 0.0f}, 3))};
    AddPhaseGate(phase2, "Gate2", {-6.0f, -4.0f, 0.0f}, room, 3);

    // Phase 3: the reward, and no double.
    engine::Object& phase3 = AddGroup(scene, "MerlinPhase3", false);
    const OpenReward reward =
        AddOpenReward(phase3, RewardAt, MerlinPuzzleRewardItemId, engine::Ref<SavePuzzleController>(&save));
    reward.item.SetActive(true); // shown with its phase
    room.item = engine::Ref<engine::Object>(&reward.item);
    room.coin = engine::Ref<engine::Object>(&reward.coin);
    room.phases = {engine::Ref<engine::Object>(&phase0), engine::Ref<engine::Object>(&phase1),
                   engine::Ref<engine::Object>(&phase2), engine::Ref<engine::Object>(&phase3)};
    room.imageFog = {engine::Ref<engine::ui::Image>(&AddFog(scene, "MerlinFog"))};

    twin.GetObject().SetActive(true);
    roomObject.SetActive(true);
}

} // namespace

void RegisterMirrorRooms(engine::Runtime& runtime) {
    RegisterTowerRoom(runtime, LucyPuzzleScene, BuildLucyPuzzleScene);
    RegisterTowerRoom(runtime, MerlinPuzzleScene, BuildMerlinPuzzleScene);
    engine::ResourceStore& store = runtime.GetResources();
    AddGateData(store, CrowToLucyGate, RoomPath(CrowPuzzleScene).c_str());
    AddGateData(store, LucyToCrowGate, RoomPath(LucyPuzzleScene).c_str());
    AddGateData(store, CatLaserToMerlinGate, RoomPath(CatLaserPuzzleScene).c_str());
    AddGateData(store, MerlinToCatLaserGate, RoomPath(MerlinPuzzleScene).c_str());
}

} // namespace content
