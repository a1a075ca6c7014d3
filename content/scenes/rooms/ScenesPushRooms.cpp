#include "content/scenes/rooms/ScenesPushRooms.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/kit/GroundMap.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/data/Items.h"
#include "content/kit/HeroAnimator.h"
#include "content/kit/HeroClone.h"
#include "content/kit/RoomKit.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudiosPlayerInvoke.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/core/RoomData.h"
#include "foundation/tween/Toggle.h"
#include "foundation/util/CollisionListener.h"
#include "items/catalogue/ItemData.h"
#include "items/pickups/ItemSource.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "player/movement/Movement.h"
#include "player/tools/PushableObject.h"
#include "puzzles/boards/common/PointerInteractuable.h"
#include "puzzles/boards/common/PuzzleCombinationPlate.h"
#include "puzzles/boards/common/PuzzleCombinationsLogic.h"
#include "puzzles/rooms/ball/BallPuzzle.h"
#include "puzzles/rooms/ball/BallPuzzle2Controller.h"
#include "puzzles/rooms/bear/BearPuzzleController.h"
#include "puzzles/rooms/bear/BearPuzzleEyes.h"
#include "puzzles/rooms/beaver/BeaverPuzzleController.h"
#include "puzzles/rooms/dice/DicePuzzleController.h"
#include "puzzles/rooms/dice/RotatingDice.h"
#include "puzzles/rooms/dice/SwitchDicePuzzle.h"
#include "puzzles/rooms/rabbit/RabbitPuzzleController.h"
#include "puzzles/rooms/rabbit/RabbitSwitches.h"
#include "puzzles/rooms/shared/RabbitMultiplier.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include "puzzles/rooms/shared/ZadClone.h"
#include "puzzles/rooms/sue/LightsSuePuzzle.h"
#include "puzzles/rooms/sue/StatueSuePuzzle.h"
#include "puzzles/rooms/sue/SuePuzzleController.h"
#include "tower/blocks/Door.h"
#include "tower/blocks/LaserController.h"
#include "tower/blocks/Movable.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include "world/scenery/DepthSort.h"
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace content {

namespace {

constexpr engine::Vector3 Entry{0.0f, -5.0f, 0.0f};

void PrepareRoom(engine::Scene& scene, const char* sceneName, engine::Color background) {
    PrepareTowerRoom(scene, sceneName, Entry, background);
    // The whole hall in view: where each ball will stop is read at a glance.
    engine::Object& hallCamera = scene.CreateObject("HallCamera");
    hallCamera.transform.SetPosition({0.0f, -0.3f, 0.0f});
    engine::VirtualCamera& view = hallCamera.AddComponent<engine::VirtualCamera>();
    view.orthographicSize = 7.4f;
    view.priority = 15;
}

// A stone hall, 19 by 12 cells of floor from (-9, -6) to (9, 5). `split` walls it across at y = 0,
// leaving a doorway two cells wide at x = 0 and 1.
art::GroundMap Hall(std::uint32_t seed, bool split = false) {
    return split ? SplitHall({-10.0f, -7.0f}, seed) : WalledHall({-10.0f, -7.0f}, 19, 12, seed);
}

// ---- The ball room ----------------------------------------------------------------------------

// A stage's stone block: solid, and a ball's trigger touching it stops the ball.
void AddBlock(engine::Object& stage, const std::string& name, engine::Vector3 at) {
    engine::Object& block = stage.CreateChild(name);
    block.transform.SetPosition(at);
    AddLook(block, "Ball.Block", 0.5f);
    block.AddComponent<engine::BoxCollider2D>().size = {1.0f, 1.0f};
}

BallPuzzle& AddBall(engine::Object& stage, const std::string& name, engine::Vector3 at,
                    const std::shared_ptr<GameData>& gameData) {
    engine::Object& ball = stage.CreateChild(name);
    ball.tag = "Ball";
    ball.transform.SetPosition(at);
    // The picture comes first: it is the child the ball spins.
    engine::Object& picture = ball.CreateChild("BallPicture");
    AddLook(picture, "Ball.Stone", 0.5f);
    engine::Object& shadow = ball.CreateChild("BallShadow");
    shadow.transform.SetLocalPosition({0.0f, -0.45f, 0.0f});
    engine::SpriteRenderer& shade = shadow.AddComponent<engine::SpriteRenderer>();
    shade.sprite = art::Art("Shadow.Ball");
    shade.sortingLayerName = "Ground";
    shade.sortingOrder = 20;
    engine::Rigidbody2D& body = ball.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    ball.AddComponent<engine::CircleCollider2D>().radius = 0.4f;
    engine::CircleCollider2D& area = ball.AddComponent<engine::CircleCollider2D>();
    area.radius = 0.48f;
    area.isTrigger = true;
    BallPuzzle& puzzle = ball.AddComponent<BallPuzzle>();
    puzzle.humo = SmokeTemplate;
    puzzle.speed = 4.5f;
    puzzle.rotationSpeed = 400.0f;
    puzzle.gameData = gameData;
    return puzzle;
}

// The ring a ball must come to rest on: a ball rolling in solves the stage. Tagged as a switch, so
// balls roll over it and its side stays free.
void AddGoal(engine::Object& stage, const std::string& name, engine::Vector3 at,
             BallPuzzle2Controller& room) {
    engine::Object& goal = stage.CreateChild(name);
    goal.tag = "Switch";
    goal.transform.SetPosition(at);
    engine::SpriteRenderer& look = goal.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art("Ball.Goal");
    look.sortingLayerName = "Ground";
    look.sortingOrder = 10;
    engine::BoxCollider2D& area = goal.AddComponent<engine::BoxCollider2D>();
    area.size = {0.9f, 0.9f};
    area.isTrigger = true;
    CollisionListener& listener = goal.AddComponent<CollisionListener>();
    listener.getAllCollisions = true;
    const engine::Ref<BallPuzzle2Controller> roomRef(&room);
    const engine::Ref<engine::SpriteRenderer> lookRef(&look);
    listener.TriggerEnter.AddListener([roomRef, lookRef](engine::Collider2D& other) {
        if (!other.GetObject().GetComponent<BallPuzzle>()) return;
        if (lookRef) lookRef->sprite = art::Art("Ball.Goal.Lit");
        if (roomRef) roomRef->NextPuzzlePhase();
    });
}

void AddLitRing(engine::Object& stage, engine::Vector3 at) {
    engine::Object& ring = stage.CreateChild("LitRing");
    ring.transform.SetPosition(at);
    engine::SpriteRenderer& look = ring.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art("Ball.Goal.Lit");
    look.sortingLayerName = "Ground";
    look.sortingOrder = 10;
}

void BuildBallPuzzleScene(engine::Scene& scene) {
    PrepareRoom(scene, BallPuzzleScene, engine::Color(0.04f, 0.05f, 0.05f, 1.0f));
    art::BuildGround(scene, Hall(30));
    AddHallLight(scene, {0.6f, 0.62f, 0.6f, 1.0f});
    const std::shared_ptr<GameData> gameData = engine::Resources::Load<GameData>(GameDataPath);

    engine::Object& room = scene.CreateObject("BallPuzzleRoom");
    room.SetActive(false); // the scene's references go in before the room starts
    room.transform.SetPosition(Entry);
    SavePuzzleController& save = AddRoomRecord(room, BallPuzzleRoomIndex, "BallPuzzle");
    BallPuzzle2Controller& balls = room.AddComponent<BallPuzzle2Controller>();
    balls.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    balls.gameData = gameData;

    const RewardCage parts = AddRewardCage(scene, {-6.5f, 2.2f, 0.0f}, BallPuzzleRewardItemId);
    const engine::Ref<BallPuzzle2Controller> ballsRef(&balls);
    parts.source.ItemCollected.AddListener([ballsRef] {
        if (ballsRef) ballsRef->saveItemColected();
    });
    parts.item.SetActive(false);
    parts.coin.SetActive(false);
    balls.cagePuzzle = engine::Ref<CageItemPuzzles>(&parts.cage);
    balls.item = engine::Ref<engine::Object>(&parts.item);
    balls.coin = engine::Ref<engine::Object>(&parts.coin);
    engine::Object& chest = scene.CreateObject("BallChest");
    chest.transform.SetPosition({6.5f, 2.2f, 0.0f});
    AddLook(chest, "Ball.Chest");
    chest.SetActive(false);
    balls.chest = engine::Ref<engine::Object>(&chest);

    // First stage: one push up, and the ball comes to rest on the ring under the block.
    engine::Object& first = scene.CreateObject("BallStage1");
    AddBall(first, "Ball", {0.0f, -1.5f, 0.0f}, gameData);
    AddGoal(first, "Ring", {0.0f, 2.5f, 0.0f}, balls);
    AddBlock(first, "RingBlock", {0.0f, 3.5f, 0.0f});
    // Second stage: the ring is out of line; the ball is sent east to a block first, then north.
    engine::Object& second = scene.CreateObject("BallStage2");
    AddBall(second, "Ball", {-3.0f, -1.0f, 0.0f}, gameData);
    AddBlock(second, "EastBlock", {4.0f, -1.0f, 0.0f});
    AddGoal(second, "Ring", {3.0f, 2.5f, 0.0f}, balls);
    AddBlock(second, "RingBlock", {3.0f, 3.5f, 0.0f});
    AddBlock(second, "WestBlock", {-6.0f, -1.0f, 0.0f});
    // The solved room: the rings of both stages alight.
    engine::Object& solved = scene.CreateObject("BallStageSolved");
    AddLitRing(solved, {0.0f, 2.5f, 0.0f});
    AddLitRing(solved, {3.0f, 2.5f, 0.0f});
    AddBlock(solved, "RingBlock", {0.0f, 3.5f, 0.0f});
    AddBlock(solved, "RingBlock2", {3.0f, 3.5f, 0.0f});
    for (engine::Object* stage : {&first, &second, &solved})
        balls.puzzlesPhases.emplace_back(stage);

    // The fog drawn over the hall while a stage changes.
    engine::Object& canvas = AddScreenCanvas(scene, "BallFogCanvas", 40);
    engine::Object& fog = AddFullScreenImage(canvas, "BallFog", {0.82f, 0.84f, 0.86f, 0.0f});
    engine::ui::Image* fogImage = fog.GetComponent<engine::ui::Image>();
    fogImage->raycastTarget = false;
    balls.imageFog.emplace_back(fogImage);
    room.SetActive(true);
}

// ---- The rabbit room --------------------------------------------------------------------------

std::shared_ptr<engine::AnimatorController> BulbLooks() {
    engine::ResourceStore& store = engine::Resources::Store();
    const char* path = "Animation/Rabbit.Bulb";
    if (std::shared_ptr<engine::AnimatorController> known = store.Load<engine::AnimatorController>(path))
        return known;
    using Mode = engine::AnimatorConditionMode;
    auto looks = std::make_shared<engine::AnimatorController>();
    looks->name = "RabbitBulb";
    looks->AddParameter(RabbitPuzzleController::StartTurbineTrigger, engine::AnimatorParameterType::Trigger);
    looks->AddParameter(RabbitPuzzleController::StopTurbineTrigger, engine::AnimatorParameterType::Trigger);
    looks->AddState("Off", 1.0f, true).sprites = {engine::SpriteTrack::Evenly({art::Art("Rabbit.Bulb.Off")})};
    looks->AddState("Turning", 0.3f, true).sprites = {
        engine::SpriteTrack::Evenly({art::Art("Rabbit.Bulb.On"), art::Art("Rabbit.Bulb.Turn")})};
    looks->AddAnyStateTransition("Turning").conditions.push_back(
        {RabbitPuzzleController::StartTurbineTrigger, Mode::If, 0.0f});
    looks->AddAnyStateTransition("Off").conditions.push_back(
        {RabbitPuzzleController::StopTurbineTrigger, Mode::If, 0.0f});
    looks->defaultState = "Off";
    store.Add(path, looks);
    return looks;
}

engine::Animator& AddBulb(engine::Scene& scene, const std::string& name, engine::Vector3 at) {
    engine::Object& bulb = scene.CreateObject(name);
    bulb.transform.SetPosition(at);
    engine::SpriteRenderer& look = AddLook(bulb, "Rabbit.Bulb.Off");
    AddWall(scene, name + "Foot", at + engine::Vector3{0.0f, 0.15f, 0.0f}, {0.5f, 0.3f});
    engine::Animator& animator = bulb.AddComponent<engine::Animator>();
    animator.controller = BulbLooks();
    animator.spriteRenderer = engine::Ref<engine::SpriteRenderer>(&look);
    return animator;
}

void AddRabbitSwitch(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                     RabbitPuzzleController& room, engine::Animator& bulb) {
    engine::Object& plate = scene.CreateObject(name);
    plate.transform.SetPosition(at);
    engine::SpriteRenderer& look = plate.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art("Rabbit.Switch.Up");
    look.sortingLayerName = "Ground";
    look.sortingOrder = 10;
    plate.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    engine::BoxCollider2D& area = plate.AddComponent<engine::BoxCollider2D>();
    area.size = {0.9f, 0.7f};
    area.isTrigger = true;
    RabbitSwitches& button = plate.AddComponent<RabbitSwitches>();
    button.idleSprite = art::Art("Rabbit.Switch.Up");
    button.pushedSprite = art::Art("Rabbit.Switch.Down");
    button.controller = engine::Ref<RabbitPuzzleController>(&room);
    button.bulbToActivate = engine::Ref<engine::Animator>(&bulb);
}

// A stone the hero pushes; its heart lies on the dropped items' layer, so a switch counts it as
// an item left there.
void AddWeightStone(engine::Scene& scene, const std::string& name, engine::Vector3 at) {
    engine::Object& stone = scene.CreateObject(name);
    stone.transform.SetPosition(at);
    stone.layer = PushableLayer;
    AddLook(stone, "Rock.Full", 0.0f);
    engine::Rigidbody2D& body = stone.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    stone.AddComponent<engine::BoxCollider2D>().size = {1.0f, 0.6f};
    PushableObject& push = stone.AddComponent<PushableObject>();
    push.rigidbody = engine::Ref<engine::Rigidbody2D>(&body);
    push.friction = 0.3f;
    engine::Object& weight = stone.CreateChild("Weight");
    weight.layer = RabbitSwitches::DroppedItemsLayer;
    engine::BoxCollider2D& heart = weight.AddComponent<engine::BoxCollider2D>();
    heart.size = {0.4f, 0.3f};
    heart.isTrigger = true;
}

engine::Object& AddPad(engine::Scene& scene, const std::string& name, engine::Vector3 at) {
    engine::Object& pad = scene.CreateObject(name);
    pad.transform.SetPosition(at);
    engine::SpriteRenderer& look = pad.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art("Rabbit.Pad");
    look.sortingLayerName = "Ground";
    look.sortingOrder = 10;
    engine::BoxCollider2D& area = pad.AddComponent<engine::BoxCollider2D>();
    area.size = {0.8f, 0.6f};
    area.isTrigger = true;
    return pad;
}

void BuildRabbitPuzzleScene(engine::Scene& scene) {
    PrepareRoom(scene, RabbitPuzzleScene, engine::Color(0.05f, 0.04f, 0.04f, 1.0f));
    art::BuildGround(scene, Hall(31, true));
    AddHallLight(scene, {0.62f, 0.6f, 0.6f, 1.0f});

    engine::Object& roomObject = scene.CreateObject("RabbitPuzzleRoom");
    roomObject.SetActive(false);
    SavePuzzleController& save = AddRoomRecord(roomObject, RabbitPuzzleRoomIndex, "RabbitPuzzle");
    RabbitPuzzleController& room = roomObject.AddComponent<RabbitPuzzleController>();
    room.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    const RewardCage parts =
        AddRecordedReward(scene, save, {0.0f, 4.3f, 0.0f}, RabbitPuzzleRewardItemId, true);
    // The reward shows from the start, but only the cage's opening lets the hero take it.
    if (engine::CapsuleCollider2D* area = parts.item.GetComponent<engine::CapsuleCollider2D>())
        area->SetEnabled(false);
    room.cagePuzzle = engine::Ref<CageItemPuzzles>(&parts.cage);
    room.item = engine::Ref<engine::Object>(&parts.item);
    room.coin = engine::Ref<engine::Object>(&parts.coin);

    Door& door = AddStoneDoor(scene, "ChamberDoor", {0.5f, 0.0f, 0.0f}, {2.0f, 1.0f});
    room.door = engine::Ref<Door>(&door);
    engine::Object& doorView = roomObject.CreateChild("DoorCamera");
    engine::VirtualCamera& view = doorView.AddComponent<engine::VirtualCamera>();
    view.orthographicSize = 4.5f;
    view.priority = 30;
    view.SetEnabled(false);
    room.virtualCam = engine::Ref<engine::VirtualCamera>(&view);

    // The first chamber, south of the door; the second, north of it.
    engine::Animator& firstLeft = AddBulb(scene, "FirstLeftBulb", {-2.0f, -1.2f, 0.0f});
    engine::Animator& firstRight = AddBulb(scene, "FirstRightBulb", {3.0f, -1.2f, 0.0f});
    engine::Animator& secondLeft = AddBulb(scene, "SecondLeftBulb", {-6.0f, 4.4f, 0.0f});
    engine::Animator& secondRight = AddBulb(scene, "SecondRightBulb", {6.0f, 4.4f, 0.0f});
    room.leftBulb = engine::Ref<engine::Animator>(&firstLeft);
    room.rightBulb = engine::Ref<engine::Animator>(&firstRight);
    room.leftBulbSecondRoom = engine::Ref<engine::Animator>(&secondLeft);
    room.rightBulbSecondRoom = engine::Ref<engine::Animator>(&secondRight);
    AddRabbitSwitch(scene, "FirstLeftSwitch", {-4.0f, -3.0f, 0.0f}, room, firstLeft);
    AddRabbitSwitch(scene, "FirstRightSwitch", {4.0f, -3.0f, 0.0f}, room, firstRight);
    AddRabbitSwitch(scene, "SecondLeftSwitch", {-4.0f, 3.4f, 0.0f}, room, secondLeft);
    AddRabbitSwitch(scene, "SecondRightSwitch", {4.0f, 3.4f, 0.0f}, room, secondRight);
    // Bags are not emptied in the tower, so the room lends its own weights: one beside each switch.
    AddWeightStone(scene, "WeightStoneSouthWest", {-6.2f, -3.0f, 0.0f});
    AddWeightStone(scene, "WeightStoneSouthEast", {6.2f, -3.0f, 0.0f});
    AddWeightStone(scene, "WeightStoneNorthWest", {-1.8f, 3.4f, 0.0f});
    AddWeightStone(scene, "WeightStoneNorthEast", {2.8f, 3.4f, 0.0f});

    // The clone's pads: stepping on the west one calls him onto the east one, eight cells over, so
    // that he walks onto one switch as the hero walks onto the other: the door is seen to open.
    engine::Object& clone = AddHeroClone(scene);
    engine::Object& callPad = AddPad(scene, "ClonePadCall", {-7.0f, -4.5f, 0.0f});
    engine::Object& spawnPad = AddPad(scene, "ClonePadSpawn", {1.0f, -4.5f, 0.0f});
    RabbitMultiplier& multiplier = callPad.AddComponent<RabbitMultiplier>();
    multiplier.clone = engine::Ref<engine::Object>(&clone);
    multiplier.multiplierToConnect = &spawnPad.transform;

    // The lever by the door lights the west bulb for a moment: a hint, it opens nothing.
    engine::Object& leverObject = scene.CreateObject("BulbLever");
    leverObject.transform.SetPosition({-8.0f, -1.5f, 0.0f});
    engine::SpriteRenderer& leverLook = AddLook(leverObject, "Lever.Up");
    AddWall(scene, "BulbLeverSocket", leverObject.transform.Position() + engine::Vector3{0.0f, 0.2f, 0.0f},
            {0.8f, 0.4f});
    Toggle& lever = leverObject.AddComponent<Toggle>();
    lever.initialState = Enums::OnOffStates::Off;
    lever.currentState = Enums::OnOffStates::Off;
    const engine::Ref<engine::SpriteRenderer> leverLookRef(&leverLook);
    const auto showLever = [leverLookRef](bool pulled) {
        if (leverLookRef) leverLookRef->sprite = art::Art(pulled ? "Lever.Pulled" : "Lever.Up");
    };
    lever.StartingTurnedOn.AddListener([showLever] { showLever(true); });
    lever.StartingTurnedOff.AddListener([showLever] { showLever(false); });
    const engine::Ref<RabbitPuzzleController> roomRef(&room);
    const engine::Ref<Toggle> leverRef(&lever);
    AddInteractable(leverObject, {1.2f, 1.2f}).InteractionReceived.AddListener([roomRef, leverRef] {
        if (roomRef && leverRef) roomRef->ActivateLeftFirstBulbFixedTime(leverRef.Get());
    });
    roomObject.SetActive(true);
}

// ---- The dice room ----------------------------------------------------------------------------

// A die's faces: one state per colour, reached by every trigger that ends on it; "Restart" goes
// back to the colour the die starts with, as a reset puts it.
std::shared_ptr<engine::AnimatorController> DiceFaces(DiceColors start) {
    using Mode = engine::AnimatorConditionMode;
    auto faces = std::make_shared<engine::AnimatorController>();
    faces->name = std::string("Dice.") + DiceRules::Name(start);
    const DiceColors colours[3] = {DiceColors::Red, DiceColors::Blue, DiceColors::Green};
    for (DiceColors to : colours)
        faces->AddState(DiceRules::Name(to), 1.0f, true).sprites = {
            engine::SpriteTrack::Evenly({art::Art(std::string("Dice.") + DiceRules::Name(to))})};
    for (DiceColors from : colours)
        for (DiceColors to : colours) {
            if (from == to) continue;
            for (const char* suffix : {"RIGHT", "LEFT", "UP", "DOWN"}) {
                const std::string trigger =
                    std::string(DiceRules::Name(from)) + "To" + DiceRules::Name(to) + suffix;
                faces->AddParameter(trigger, engine::AnimatorParameterType::Trigger);
                faces->AddAnyStateTransition(DiceRules::Name(to))
                    .conditions.push_back({trigger, Mode::If, 0.0f});
            }
        }
    faces->AddParameter("Restart", engine::AnimatorParameterType::Trigger);
    faces->AddAnyStateTransition(DiceRules::Name(start)).conditions.push_back({"Restart", Mode::If, 0.0f});
    faces->defaultState = DiceRules::Name(start);
    return faces;
}

engine::Object& AddDie(engine::Scene& scene, const std::string& name, engine::Vector3 at, DiceColors colour) {
    engine::Object& die = scene.CreateObject(name);
    die.transform.SetPosition(at);
    engine::SpriteRenderer& look = AddLook(die, std::string("Dice.") + DiceRules::Name(colour), 0.75f);
    engine::Animator& animator = die.AddComponent<engine::Animator>();
    animator.controller = DiceFaces(colour);
    animator.spriteRenderer = engine::Ref<engine::SpriteRenderer>(&look);
    engine::Rigidbody2D& body = die.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    // The solid body and the push area keep clear of the four probes' starting points.
    engine::BoxCollider2D& solid = die.AddComponent<engine::BoxCollider2D>();
    solid.size = {0.9f, 0.4f};
    solid.offset = {0.0f, -0.25f};
    engine::BoxCollider2D& area = die.AddComponent<engine::BoxCollider2D>();
    area.size = {1.0f, 0.48f};
    area.offset = {0.0f, -0.25f};
    area.isTrigger = true;
    die.AddComponent<RotatingDice>().currentDiceColor = colour;
    return die;
}

SwitchDicePuzzle& AddDiceSwitch(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                                DiceColors colour) {
    engine::Object& plate = scene.CreateObject(name);
    plate.tag = "Switch";
    plate.transform.SetPosition(at);
    engine::SpriteRenderer& look = plate.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art(std::string("Dice.Switch.") + DiceRules::Name(colour));
    look.sortingLayerName = "Ground";
    look.sortingOrder = 10;
    engine::BoxCollider2D& area = plate.AddComponent<engine::BoxCollider2D>();
    area.size = {0.4f, 0.4f};
    area.isTrigger = true;
    SwitchDicePuzzle& button = plate.AddComponent<SwitchDicePuzzle>();
    button.colorToActivate = colour;
    return button;
}

void BuildDicePuzzleScene(engine::Scene& scene) {
    PrepareRoom(scene, DicePuzzleScene, engine::Color(0.04f, 0.04f, 0.06f, 1.0f));
    art::BuildGround(scene, Hall(32));
    AddHallLight(scene, {0.6f, 0.6f, 0.66f, 1.0f});

    engine::Object& roomObject = scene.CreateObject("DicePuzzleRoom");
    roomObject.SetActive(false);
    SavePuzzleController& save = AddRoomRecord(roomObject, DicePuzzleRoomIndex, "DicePuzzle");
    DicePuzzleController& room = roomObject.AddComponent<DicePuzzleController>();
    room.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    room.humoParticulas = SmokeTemplate;
    const RewardCage parts = AddRecordedReward(scene, save, {0.0f, 3.6f, 0.0f}, DicePuzzleRewardItemId);
    room.cagePuzzle = engine::Ref<CageItemPuzzles>(&parts.cage);
    room.item = engine::Ref<engine::Object>(&parts.item);
    room.coin = engine::Ref<engine::Object>(&parts.coin);

    // A blue die: tipped north it shows green, then tipped east it shows red, on the red switch.
    engine::Object& die = AddDie(scene, "BlueDie", {0.0f, -2.6f, 0.0f}, DiceColors::Blue);
    room.dices.emplace_back(&die);
    SwitchDicePuzzle& red = AddDiceSwitch(scene, "RedSwitch", {1.16f, -1.44f, 0.0f}, DiceColors::Red);
    const engine::Ref<DicePuzzleController> roomRef(&room);
    const engine::Ref<SavePuzzleController> saveRef(&save);
    red.eventWhenActivated.AddListener([roomRef, saveRef] {
        if (saveRef) saveRef->savePuzzleCompleted();
        if (roomRef) roomRef->ActivateItem();
    });
    // A die pushed astray comes back from the reset plate in the corner.
    engine::Object& reset = scene.CreateObject("DiceResetPlate");
    reset.transform.SetPosition({-7.0f, -5.0f, 0.0f});
    engine::SpriteRenderer& resetLook = reset.AddComponent<engine::SpriteRenderer>();
    resetLook.sprite = art::Art("Rabbit.Pad");
    resetLook.sortingLayerName = "Ground";
    resetLook.sortingOrder = 10;
    CollisionListener& resetArea = AddArea(reset, "ResetArea", {}, {0.8f, 0.6f});
    resetArea.SetAsTrigger(true);
    resetArea.TriggerEnter.AddListener([roomRef](engine::Collider2D&) {
        if (roomRef) roomRef->ResetDice(0);
    });
    roomObject.SetActive(true);
}

// ---- The beaver room ------------------------------------------------------------------------

// A turbine or its statue: still, or turning from "StartTurbine" until "StopTurbine".
std::shared_ptr<engine::AnimatorController> TurbineLooks(const char* path, std::vector<const char*> still,
                                                         std::vector<const char*> turning) {
    engine::ResourceStore& store = engine::Resources::Store();
    if (std::shared_ptr<engine::AnimatorController> known = store.Load<engine::AnimatorController>(path))
        return known;
    using Mode = engine::AnimatorConditionMode;
    auto looks = std::make_shared<engine::AnimatorController>();
    looks->name = path;
    looks->AddParameter(BeaverPuzzleController::StartTurbineTrigger, engine::AnimatorParameterType::Trigger);
    looks->AddParameter(BeaverPuzzleController::StopTurbineTrigger, engine::AnimatorParameterType::Trigger);
    std::vector<std::shared_ptr<engine::Sprite>> stillFrames, turningFrames;
    for (const char* name : still)
        stillFrames.push_back(art::Art(name));
    for (const char* name : turning)
        turningFrames.push_back(art::Art(name));
    looks->AddState("Still", 1.0f, true).sprites = {engine::SpriteTrack::Evenly(stillFrames)};
    looks->AddState("Turning", 0.4f, true).sprites = {engine::SpriteTrack::Evenly(turningFrames)};
    looks->AddAnyStateTransition("Turning").conditions.push_back(
        {BeaverPuzzleController::StartTurbineTrigger, Mode::If, 0.0f});
    looks->AddAnyStateTransition("Still").conditions.push_back(
        {BeaverPuzzleController::StopTurbineTrigger, Mode::If, 0.0f});
    looks->defaultState = "Still";
    store.Add(path, looks);
    return looks;
}

engine::Animator& AddAnimated(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                              std::shared_ptr<engine::AnimatorController> looks, const char* firstLook,
                              engine::Vector2 foot) {
    engine::Object& object = scene.CreateObject(name);
    object.transform.SetPosition(at);
    engine::SpriteRenderer& look = AddLook(object, firstLook);
    AddWall(scene, name + "Foot", at + engine::Vector3{0.0f, 0.2f, 0.0f}, foot);
    engine::Animator& animator = object.AddComponent<engine::Animator>();
    animator.controller = std::move(looks);
    animator.spriteRenderer = engine::Ref<engine::SpriteRenderer>(&look);
    return animator;
}

struct TurbinePair {
    engine::Animator& turbine;
    engine::Animator& statue;
};

TurbinePair AddTurbine(engine::Scene& scene, const std::string& name, engine::Vector3 at, float statueSide) {
    engine::Animator& turbine = AddAnimated(scene, name, at,
                                            TurbineLooks("Animation/Beaver.Turbine", {"Beaver.Turbine.0"},
                                                         {"Beaver.Turbine.1", "Beaver.Turbine.2"}),
                                            "Beaver.Turbine.0", {1.2f, 0.4f});
    engine::Animator& statue =
        AddAnimated(scene, name + "Statue", at + engine::Vector3{statueSide * 1.5f, 0.0f, 0.0f},
                    TurbineLooks("Animation/Beaver.Statue", {"Beaver.Statue"}, {"Beaver.Statue.Awake"}),
                    "Beaver.Statue", {0.8f, 0.4f});
    return {turbine, statue};
}

// A lever on the wall: each use throws it the other way; pulled down is On.
Toggle& AddBankLever(engine::Scene& scene, const std::string& name, engine::Vector3 at) {
    engine::Object& leverObject = scene.CreateObject(name);
    leverObject.transform.SetPosition(at);
    engine::SpriteRenderer& look = AddLook(leverObject, "Lever.Up");
    AddWall(scene, name + "Socket", at + engine::Vector3{0.0f, 0.2f, 0.0f}, {0.7f, 0.4f});
    Toggle& lever = leverObject.AddComponent<Toggle>();
    lever.initialState = Enums::OnOffStates::Off;
    lever.currentState = Enums::OnOffStates::Off;
    const engine::Ref<engine::SpriteRenderer> lookRef(&look);
    const auto show = [lookRef](bool pulled) {
        if (lookRef) lookRef->sprite = art::Art(pulled ? "Lever.Pulled" : "Lever.Up");
    };
    for (engine::Event<>* on : {&lever.TurnedOn, &lever.StartingTurnedOn})
        on->AddListener([show] { show(true); });
    for (engine::Event<>* off : {&lever.TurnedOff, &lever.StartingTurnedOff})
        off->AddListener([show] { show(false); });
    const engine::Ref<Toggle> leverRef(&lever);
    AddInteractable(leverObject, {1.2f, 1.2f}).InteractionReceived.AddListener([leverRef] {
        if (!leverRef) return;
        leverRef->ToggleState();
        TowerRoomStart::PlaySound("LV_00_TOWER_LEVER_DOWN");
    });
    return lever;
}

engine::Object& AddSplash(engine::Scene& scene, const std::string& name) {
    engine::Object& splash = scene.CreateObject(name);
    engine::SpriteRenderer& look = splash.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art("Fx.Splash");
    look.sortingOrder = 30;
    splash.SetActive(false);
    return splash;
}

void BuildBeaverPuzzleScene(engine::Scene& scene) {
    PrepareRoom(scene, BeaverPuzzleScene, engine::Color(0.03f, 0.05f, 0.06f, 1.0f));
    art::GroundMap ground = Hall(43, true);
    // The mill race across the first room, shallow enough to wade.
    ground.rows[11] = "#" + std::string(19, 'm') + "#";
    art::BuildGround(scene, ground);
    AddHallLight(scene, {0.58f, 0.62f, 0.66f, 1.0f});

    engine::Object& roomObject = scene.CreateObject("BeaverPuzzleRoom");
    roomObject.SetActive(false);
    roomObject.transform.SetPosition({0.0f, -2.5f, 0.0f});
    roomObject.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    engine::BoxCollider2D& water = roomObject.AddComponent<engine::BoxCollider2D>();
    water.size = {19.0f, 1.0f};
    water.isTrigger = true;
    SavePuzzleController& save = AddRoomRecord(roomObject, BeaverPuzzleRoomIndex, "BeaverPuzzle");
    BeaverPuzzleController& room = roomObject.AddComponent<BeaverPuzzleController>();
    room.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    const RewardCage parts = AddRecordedReward(scene, save, {0.5f, 3.8f, 0.0f}, BeaverPuzzleRewardItemId);
    room.cagePuzzle = engine::Ref<CageItemPuzzles>(&parts.cage);
    room.item = engine::Ref<engine::Object>(&parts.item);
    room.coin = engine::Ref<engine::Object>(&parts.coin);
    room.rightSplash = engine::Ref<engine::Object>(&AddSplash(scene, "RightSplash"));
    room.leftSplash = engine::Ref<engine::Object>(&AddSplash(scene, "LeftSplash"));

    Door& door = AddStoneDoor(scene, "MillDoor", {0.5f, 0.0f, 0.0f}, {2.0f, 1.0f});
    room.doorFirstRoom = engine::Ref<Door>(&door);
    engine::Object& doorView = roomObject.CreateChild("DoorCamera");
    engine::VirtualCamera& view = doorView.AddComponent<engine::VirtualCamera>();
    view.orthographicSize = 4.5f;
    view.priority = 30;
    doorView.SetActive(false);
    room.cameraHighlight = engine::Ref<engine::Object>(&doorView);

    // The lower turbines on the first room's north wall, the upper ones on the second room's.
    const TurbinePair lowerLeft = AddTurbine(scene, "LowerLeftTurbine", {-5.5f, -1.0f, 0.0f}, -1.0f);
    const TurbinePair lowerRight = AddTurbine(scene, "LowerRightTurbine", {6.5f, -1.0f, 0.0f}, 1.0f);
    const TurbinePair upperLeft = AddTurbine(scene, "UpperLeftTurbine", {-5.5f, 4.6f, 0.0f}, -1.0f);
    const TurbinePair upperRight = AddTurbine(scene, "UpperRightTurbine", {6.5f, 4.6f, 0.0f}, 1.0f);
    room.LeftTurbine = engine::Ref<engine::Animator>(&lowerLeft.turbine);
    room.LeftTurbineStarue = engine::Ref<engine::Animator>(&lowerLeft.statue);
    room.RigthTurbine = engine::Ref<engine::Animator>(&lowerRight.turbine);
    room.RigthTurbineStarue = engine::Ref<engine::Animator>(&lowerRight.statue);
    room.LeftTurbineUp = engine::Ref<engine::Animator>(&upperLeft.turbine);
    room.LeftTurbineStarueUp = engine::Ref<engine::Animator>(&upperLeft.statue);
    room.RightTurbineUp = engine::Ref<engine::Animator>(&upperRight.turbine);
    room.RightTurbineStarueUp = engine::Ref<engine::Animator>(&upperRight.statue);
    const engine::Ref<BeaverPuzzleController> roomRef(&room);

    // The sluice lets the water in and out.
    Toggle& sluice = AddBankLever(scene, "Sluice", {-3.0f, -4.2f, 0.0f});
    sluice.normalCallbacksAtStart = false;
    sluice.TurnedOn.AddListener([roomRef] {
        if (roomRef) roomRef->TurnLeftTurbineOn();
    });
    sluice.TurnedOff.AddListener([roomRef] {
        if (roomRef) roomRef->TurnLeftTurbineOff();
    });

    // The dam block slides into the race, onto the stone that holds it, and back out, at each use:
    // in place it turns the right turbine (its start waits out the slide).
    engine::Object& rest = scene.CreateObject("DamRest");
    rest.transform.SetPosition({4.0f, -2.5f, 0.0f});
    engine::SpriteRenderer& restLook = rest.AddComponent<engine::SpriteRenderer>();
    restLook.sprite = art::Art("Rabbit.Switch.Down");
    restLook.sortingLayerName = "Ground";
    restLook.sortingOrder = 10;
    engine::Object& block = scene.CreateObject("DamBlock");
    block.transform.SetPosition({4.0f, -4.0f, 0.0f});
    AddLook(block, "Beaver.Block", 0.5f);
    block.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    block.AddComponent<engine::BoxCollider2D>().size = {0.9f, 0.5f};
    Movable& slide = block.AddComponent<Movable>();
    slide.initialPosition = {4.0f, -4.0f, 0.0f};
    slide.finalPosition = {4.0f, -2.5f, 0.0f};
    slide.movementDuration = 0.8f;
    const engine::Ref<Movable> slideRef(&slide);
    auto inRace = std::make_shared<bool>(false);
    AddInteractable(block, {1.4f, 1.4f}).InteractionReceived.AddListener([slideRef, roomRef, inRace] {
        if (!slideRef || !roomRef) return;
        *inRace = !*inRace;
        if (*inRace) {
            slideRef->MoveToFinalPositino();
            roomRef->TurnRigthTurbineOn();
        } else {
            slideRef->MoveToStartingPosition();
            roomRef->TurnRigthTurbineOff();
        }
    });

    // The lever banks of the second room: three on the west, five on the east.
    Toggle* left[3] = {};
    for (int i = 0; i < 3; ++i)
        left[i] = &AddBankLever(scene, "LeftLever" + std::to_string(i + 1),
                                {-7.5f + 1.5f * static_cast<float>(i), 2.4f, 0.0f});
    Toggle* right[5] = {};
    for (int i = 0; i < 5; ++i)
        right[i] = &AddBankLever(scene, "RightLever" + std::to_string(i + 1),
                                 {2.5f + 1.5f * static_cast<float>(i), 2.4f, 0.0f});
    room.toggleLeft1 = engine::Ref<Toggle>(left[0]);
    room.toggleLeft2 = engine::Ref<Toggle>(left[1]);
    room.toggleLeft3 = engine::Ref<Toggle>(left[2]);
    room.toggleRight1 = engine::Ref<Toggle>(right[0]);
    room.toggleRight2 = engine::Ref<Toggle>(right[1]);
    room.toggleRight3 = engine::Ref<Toggle>(right[2]);
    room.toggleRight4 = engine::Ref<Toggle>(right[3]);
    room.toggleRight5 = engine::Ref<Toggle>(right[4]);
    for (Toggle* lever : left)
        lever->Toggled.AddListener([roomRef] {
            if (roomRef) roomRef->CheckLeftUpTurbine();
        });
    for (Toggle* lever : right)
        lever->Toggled.AddListener([roomRef] {
            if (roomRef) roomRef->CheckRightUpTurbine();
        });
    roomObject.SetActive(true);
}

// ---- Sue's room -------------------------------------------------------------------------------

// Three parts, south to north, walled apart at y = -3 and y = 1 with a doorway at x = 0 and 1.
art::GroundMap SueHall() {
    art::GroundMap map = Hall(44);
    for (int row : {7, 11}) {
        std::string line(21, '#');
        line[10] = line[11] = 'o';
        map.rows[static_cast<std::size_t>(row)] = line;
    }
    return map;
}

const char* BeamLook(SueBeams::ColorLight colour) {
    switch (colour) {
    case SueBeams::ColorLight::Blue:
    case SueBeams::ColorLight::Blue2:
        return "Blue";
    case SueBeams::ColorLight::Yellow:
        return "Yellow";
    default:
        return "Red";
    }
}

// A lamp whose beam runs 4.5 cells east of it, or west once it is turned round.
LightsSuePuzzle& AddSueLight(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                             SueBeams::ColorLight colour, bool turned) {
    engine::Object& lamp = scene.CreateObject(name);
    lamp.transform.SetPosition(at);
    if (turned) lamp.transform.SetRotation(engine::Quaternion::AngleAxis(180.0f, engine::Vector3::Up()));
    AddLook(lamp, std::string("Sue.Lamp.") + BeamLook(colour));
    AddWall(scene, name + "Stand", at + engine::Vector3{0.0f, 0.15f, 0.0f}, {0.6f, 0.3f});
    engine::Object& beam = lamp.CreateChild("Beam");
    beam.tag = LightsSuePuzzle::BeamTag;
    beam.transform.SetLocalPosition({0.3f, 0.45f, 0.0f});
    engine::SpriteRenderer& ray = beam.AddComponent<engine::SpriteRenderer>();
    ray.sprite = art::Art(std::string("Fx.Beam.") + BeamLook(colour));
    ray.sortingOrder = 40;
    engine::BoxCollider2D& reach = beam.AddComponent<engine::BoxCollider2D>();
    reach.size = {4.4f, 0.3f};
    reach.offset = {2.2f, 0.0f};
    reach.isTrigger = true;
    LightsSuePuzzle& light = lamp.AddComponent<LightsSuePuzzle>();
    light.colorLight = colour;
    const engine::Ref<LightsSuePuzzle> lightRef(&light);
    AddInteractable(lamp, {1.2f, 1.2f}).InteractionReceived.AddListener([lightRef] {
        if (!lightRef) return;
        lightRef->ChangeDirection();
        TowerRoomStart::PlaySound("LV_00_TOWER_LEVER_DOWN");
    });
    return light;
}

StatueSuePuzzle& AddSueStatue(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                              SueBeams::LightsToActivate wish) {
    engine::Object& statue = scene.CreateObject(name);
    statue.transform.SetPosition(at);
    AddLook(statue, "Sue.Statue");
    AddWall(scene, name + "Plinth", at + engine::Vector3{0.0f, 0.15f, 0.0f}, {0.8f, 0.3f});
    engine::Object& orb = statue.CreateChild("Orb");
    orb.transform.SetLocalPosition({0.0f, 1.75f, 0.0f});
    engine::SpriteRenderer& orbLook = orb.AddComponent<engine::SpriteRenderer>();
    orbLook.sprite = art::Art("Sue.Orb");
    orbLook.sortingOrder = 45;
    engine::Rigidbody2D& body = statue.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    engine::BoxCollider2D& area = statue.AddComponent<engine::BoxCollider2D>();
    area.size = {0.6f, 0.6f};
    area.offset = {0.0f, 0.45f};
    area.isTrigger = true;
    StatueSuePuzzle& wants = statue.AddComponent<StatueSuePuzzle>();
    wants.lightsToActivate = wish;
    wants.rend = engine::Ref<engine::SpriteRenderer>(&orbLook);
    return wants;
}

// A zone across a part that turns that part's camera on as the hero walks in.
void AddCameraZone(engine::Scene& scene, const std::string& name, engine::Vector3 at, engine::Vector2 size,
                   std::function<void()> turn) {
    engine::Object& zone = scene.CreateObject(name);
    zone.transform.SetPosition(at);
    CollisionListener& area = AddArea(zone, "Area", {}, size);
    area.SetAsTrigger(true);
    area.TriggerEnter.AddListener([turn = std::move(turn)](engine::Collider2D& other) {
        if (other.GetObject().CompareTag("Player")) turn();
    });
}

void BuildSuePuzzleScene(engine::Scene& scene) {
    using Colour = SueBeams::ColorLight;
    using Wish = SueBeams::LightsToActivate;
    PrepareRoom(scene, SuePuzzleScene, engine::Color(0.04f, 0.03f, 0.05f, 1.0f));
    art::BuildGround(scene, SueHall());
    AddHallLight(scene, {0.5f, 0.5f, 0.56f, 1.0f});

    engine::Object& roomObject = scene.CreateObject("SuePuzzleRoom");
    roomObject.SetActive(false);
    SavePuzzleController& save = AddRoomRecord(roomObject, SuePuzzleRoomIndex, "SuePuzzle");
    SuePuzzleController& room = roomObject.AddComponent<SuePuzzleController>();
    room.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    const RewardCage parts = AddRecordedReward(scene, save, {-5.3f, 4.4f, 0.0f}, SuePuzzleRewardItemId);
    room.cagePuzzle = engine::Ref<CageItemPuzzles>(&parts.cage);
    room.item = engine::Ref<engine::Object>(&parts.item);
    room.coin = engine::Ref<engine::Object>(&parts.coin);
    room.cameraHighlight =
        engine::Ref<engine::Object>(&AddCamera(roomObject, "RewardCamera", {-5.3f, 4.4f, 0.0f}, 3.5f));

    Door& first = AddStoneDoor(scene, "FirstDoor", {0.5f, -3.0f, 0.0f}, {2.0f, 1.0f});
    Door& second = AddStoneDoor(scene, "SecondDoor", {0.5f, 1.0f, 0.0f}, {2.0f, 1.0f});
    room.doorPuzzle1 = engine::Ref<Door>(&first);
    room.doorPuzzle2 = engine::Ref<Door>(&second);
    const engine::Ref<SuePuzzleController> roomRef(&room);

    // First part: the red lamp faces the wall; turned round it lights the statue that wants red.
    AddSueLight(scene, "FirstRedLamp", {-6.5f, -4.6f, 0.0f}, Colour::Red, true);
    StatueSuePuzzle& firstStatue = AddSueStatue(scene, "FirstStatue", {-3.0f, -4.6f, 0.0f}, Wish::OnlyRed);
    room.statuePuzzle1 = engine::Ref<StatueSuePuzzle>(&firstStatue);
    firstStatue.eventToInvoke.AddListener([roomRef] {
        if (roomRef) roomRef->CheckFirstPuzzleCompleted();
    });

    // Second part: yellow spoils the red the statue wants; the red lamp faces away.
    AddSueLight(scene, "SecondYellowLamp", {-1.5f, -1.2f, 0.0f}, Colour::Yellow, false);
    AddSueLight(scene, "SecondRedLamp", {7.5f, -1.2f, 0.0f}, Colour::Red, false);
    StatueSuePuzzle& secondStatue = AddSueStatue(scene, "SecondStatue", {3.5f, -1.2f, 0.0f}, Wish::OnlyRed);
    room.statuePuzzle2 = engine::Ref<StatueSuePuzzle>(&secondStatue);
    secondStatue.eventToInvoke.AddListener([roomRef] {
        if (roomRef) roomRef->CheckSecondPuzzleCompleted();
    });

    // Third part: the west statue wants red and blue, the east one blue alone; the blue lamp between
    // them serves one at a time.
    AddSueLight(scene, "ThirdRedLamp", {-7.5f, 3.0f, 0.0f}, Colour::Red, true);
    AddSueLight(scene, "ThirdBlueLamp", {-0.5f, 3.0f, 0.0f}, Colour::Blue, false);
    AddSueLight(scene, "ThirdFarBlueLamp", {8.0f, 3.0f, 0.0f}, Colour::Blue, false);
    StatueSuePuzzle& westStatue =
        AddSueStatue(scene, "ThirdWestStatue", {-3.5f, 3.0f, 0.0f}, Wish::RedAndBlue);
    StatueSuePuzzle& eastStatue = AddSueStatue(scene, "ThirdEastStatue", {3.5f, 3.0f, 0.0f}, Wish::OnlyBlue);
    for (StatueSuePuzzle* statue : {&westStatue, &eastStatue}) {
        room.statuesPuzzle3.emplace_back(statue);
        statue->eventToInvoke.AddListener([roomRef] {
            if (roomRef) roomRef->CheckThirdPuzzleCompleted();
        });
    }

    // Each part under its own camera, switched as the hero walks into it.
    room.cameraPuzzle1 =
        engine::Ref<engine::Object>(&AddCamera(roomObject, "FirstCamera", {0.5f, -2.6f, 0.0f}, 4.6f));
    room.cameraPuzzle2 =
        engine::Ref<engine::Object>(&AddCamera(roomObject, "SecondCamera", {0.5f, 0.0f, 0.0f}, 4.6f));
    room.cameraPuzzle3 =
        engine::Ref<engine::Object>(&AddCamera(roomObject, "ThirdCamera", {0.5f, 3.2f, 0.0f}, 4.6f));
    for (const engine::Ref<engine::Object>* camera :
         {&room.cameraPuzzle1, &room.cameraPuzzle2, &room.cameraPuzzle3})
        if (engine::VirtualCamera* view = (*camera)->GetComponent<engine::VirtualCamera>())
            view->priority = 16;
    AddCameraZone(scene, "FirstZone", {0.5f, -5.0f, 0.0f}, {19.0f, 2.5f}, [roomRef] {
        if (roomRef) roomRef->TurnCameraPuzzle1();
    });
    AddCameraZone(scene, "SecondZone", {0.5f, -1.0f, 0.0f}, {19.0f, 2.0f}, [roomRef] {
        if (roomRef) roomRef->TurnCameraPuzzle2();
    });
    AddCameraZone(scene, "ThirdZone", {0.5f, 3.2f, 0.0f}, {19.0f, 2.5f}, [roomRef] {
        if (roomRef) roomRef->TurnCameraPuzzle3();
    });
    roomObject.SetActive(true);
}

// ---- The bear room ----------------------------------------------------------------------------

constexpr int BearBeamLayer = 9; // the eyes and the wall the beams end on: nothing else stops a beam
constexpr engine::Vector3 BearStatueAt{0.5f, 2.9f, 0.0f};
constexpr engine::Vector3 RuneBoardAt{0.5f, -40.0f, 0.0f}; // far below the hall, under its own camera
constexpr float RuneSpacing = 1.35f;

BearPuzzleEyes& AddBearEye(engine::Scene& scene, const std::string& name, engine::Vector3 at) {
    engine::Object& eyeObject = scene.CreateObject(name);
    eyeObject.transform.SetPosition(at);
    eyeObject.layer = BearBeamLayer;
    eyeObject.tag = LaserController::StopTag; // the beam ends on the eye it lights
    eyeObject.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    eyeObject.AddComponent<engine::BoxCollider2D>().size = {0.2f, 0.2f};
    engine::Object& pupil = eyeObject.CreateChild("Pupil");
    engine::SpriteRenderer& pupilLook = pupil.AddComponent<engine::SpriteRenderer>();
    pupilLook.sprite = art::Art("Fx.BearPupil");
    pupilLook.sortingOrder = 60;
    pupilLook.color.a = 0.0f;
    pupil.SetActive(false);
    BearPuzzleEyes& eye = eyeObject.AddComponent<BearPuzzleEyes>();
    eye.pupilObject = engine::Ref<engine::Object>(&pupil);
    eye.pupilSprite = engine::Ref<engine::SpriteRenderer>(&pupilLook);
    eye.TimeCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    return eye;
}

// An emitter on a turning foot: its lever aims the beam at its eye or straight up at the wall.
void AddBearEmitter(engine::Scene& scene, const std::string& name, engine::Vector3 at, engine::Vector3 eye,
                    engine::Vector3 leverAt) {
    engine::Object& emitter = scene.CreateObject(name);
    emitter.transform.SetPosition(at);
    AddLook(emitter, "Blocks.Emitter");
    AddWall(scene, name + "Foot", at + engine::Vector3{0.0f, 0.15f, 0.0f}, {0.7f, 0.3f});
    engine::Object& beam = emitter.CreateChild("Beam");
    beam.transform.SetLocalPosition({0.0f, 0.45f, 0.0f});
    AddLaserBeam(beam,
                 {0.12f, {1.0f, 0.85f, 0.3f, 0.9f}, {1.0f, 0.95f, 0.6f, 0.9f}, 55, 1, 12.0f, BearBeamLayer});
    const engine::Vector3 from = at + engine::Vector3{0.0f, 0.45f, 0.0f};
    const float aimed = std::atan2(-(eye.x - from.x), eye.y - from.y) * 180.0f / 3.14159265f;

    Toggle& lever = AddBankLever(scene, name + "Lever", leverAt);
    const engine::Ref<engine::Object> beamRef(&beam);
    const auto aim = [beamRef, aimed](bool atEye) {
        if (beamRef)
            beamRef->transform.SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, atEye ? aimed : 0.0f));
    };
    lever.TurnedOn.AddListener([aim] { aim(true); });
    lever.TurnedOff.AddListener([aim] { aim(false); });
}

PuzzleCombinationsLogic& AddRuneBoard(engine::Scene& scene, BearPuzzleController& room) {
    engine::Object& board = scene.CreateObject("RuneWindow");
    board.transform.SetPosition(RuneBoardAt);
    board.SetActive(false);
    engine::Object& backdrop = board.CreateChild("RuneBackdrop");
    backdrop.transform.SetLocalScale({4.0f, 3.0f, 1.0f});
    engine::SpriteRenderer& back = backdrop.AddComponent<engine::SpriteRenderer>();
    back.sprite = art::Art("Plinth");
    back.color = {0.2f, 0.18f, 0.2f, 1.0f};
    back.sortingOrder = -5;
    engine::Object& frame = board.CreateChild("RunePanel");
    engine::SpriteRenderer& frameLook = frame.AddComponent<engine::SpriteRenderer>();
    frameLook.sprite = art::Art("Bear.Panel");
    frameLook.sortingOrder = 5;
    PuzzleCombinationsLogic& logic = board.AddComponent<PuzzleCombinationsLogic>();
    for (int i = 0; i < 4; ++i) {
        engine::Object& plateObject = board.CreateChild("RunePlate" + std::to_string(i));
        plateObject.transform.SetLocalPosition({RuneSpacing * (static_cast<float>(i) - 1.5f), 0.0f, 0.0f});
        engine::BoxCollider2D& area = plateObject.AddComponent<engine::BoxCollider2D>();
        area.size = {1.2f, 1.2f};
        area.isTrigger = true;
        PuzzleCombinationPlate& plate = plateObject.AddComponent<PuzzleCombinationPlate>();
        plate.displacement = 1.05f;
        for (int rune = 0; rune < BearRunes::RuneCount; ++rune) {
            engine::Object& runeObject = plateObject.CreateChild("Rune" + std::to_string(rune));
            runeObject.transform.SetLocalPosition(rune == 0 ? engine::Vector3{}
                                                            : engine::Vector3{0.0f, -1.05f, 0.0f});
            engine::SpriteRenderer& look = runeObject.AddComponent<engine::SpriteRenderer>();
            look.sprite = art::Art("Bear.Rune." + std::to_string(rune));
            look.sortingOrder = 2;
            plate.runes.emplace_back(&runeObject);
        }
        const engine::Ref<PuzzleCombinationPlate> plateRef(&plate);
        PointerInteractuable& tap = plateObject.AddComponent<PointerInteractuable>();
        tap.eventWhenPointerClicks.AddListener([plateRef] {
            if (plateRef) plateRef->MoveUp();
        });
        logic.plates.emplace_back(&plate);
    }
    logic.winningCombination = {0, 0, 0, 0}; // the room draws its own at every visit
    engine::Object& view = AddCamera(scene.CreateObject("RuneWindowCamera"), "View", RuneBoardAt, 2.6f);
    view.GetComponent<engine::VirtualCamera>()->priority = 40;
    room.puzzleCombination = engine::Ref<engine::Object>(&board);
    room.cameraPuzzleCombination = engine::Ref<engine::Object>(&view);
    room.puzzleCombinationsLogic = engine::Ref<PuzzleCombinationsLogic>(&logic);
    return logic;
}

engine::Object& AddFloorColour(engine::Scene& scene, const std::string& name, const char* art, float fromX,
                               float toX) {
    engine::Object& floor = scene.CreateObject(name);
    for (float x = fromX; x <= toX; x += 1.0f)
        for (float y = -5.5f; y <= -1.5f; y += 1.0f) {
            engine::Object& tile = floor.CreateChild("Tile");
            tile.transform.SetPosition({x, y, 0.0f});
            engine::SpriteRenderer& look = tile.AddComponent<engine::SpriteRenderer>();
            look.sprite = art::Art(art);
            look.sortingLayerName = "Ground";
            look.sortingOrder = 5;
        }
    floor.SetActive(false);
    return floor;
}

// A row of coloured posts the hero cannot pass while its colouring is on.
engine::Object& AddBarrier(engine::Scene& scene, const std::string& name, const char* art,
                           engine::Vector3 from, int posts, bool shown) {
    engine::Object& barrier = scene.CreateObject(name);
    for (int i = 0; i < posts; ++i) {
        engine::Object& post = barrier.CreateChild("Post");
        post.transform.SetPosition(from + engine::Vector3{static_cast<float>(i), 0.0f, 0.0f});
        AddLook(post, art, 0.1f);
        post.AddComponent<engine::BoxCollider2D>().size = {1.0f, 0.5f};
    }
    barrier.SetActive(shown);
    return barrier;
}

void AddPlate(engine::Scene& scene, const std::string& name, engine::Vector3 at, const char* art,
              std::function<void()> stepped) {
    engine::Object& plate = scene.CreateObject(name);
    plate.transform.SetPosition(at);
    engine::SpriteRenderer& look = plate.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art(art);
    look.sortingLayerName = "Ground";
    look.sortingOrder = 10;
    CollisionListener& area = AddArea(plate, "Area", {}, {0.8f, 0.8f});
    area.SetAsTrigger(true);
    area.TriggerEnter.AddListener([stepped = std::move(stepped)](engine::Collider2D& other) {
        if (other.GetObject().CompareTag("Player")) stepped();
    });
}

void BuildBearPuzzleScene(engine::Scene& scene) {
    PrepareRoom(scene, BearPuzzleScene, engine::Color(0.04f, 0.04f, 0.05f, 1.0f));
    art::BuildGround(scene, Hall(35, true));
    AddHallLight(scene, {0.56f, 0.56f, 0.6f, 1.0f});

    engine::Object& roomObject = scene.CreateObject("BearPuzzleRoom");
    roomObject.SetActive(false);
    SavePuzzleController& save = AddRoomRecord(roomObject, BearPuzzleRoomIndex, "BearPuzzle");
    BearPuzzleController& room = roomObject.AddComponent<BearPuzzleController>();
    room.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    room.humoTemplate = SmokeTemplate;
    room.restartPos = {Entry, {0.5f, 1.2f, 0.0f}};
    const engine::Ref<BearPuzzleController> roomRef(&room);

    // The reward lies free on its plinth once the runes are set.
    const engine::Vector3 plinthAt{6.5f, 2.4f, 0.0f};
    engine::Object& plinth = scene.CreateObject("RewardPlinth");
    plinth.transform.SetPosition(plinthAt);
    AddLook(plinth, "Plinth");
    AddWall(scene, "RewardPlinthWall", plinthAt + engine::Vector3{0.0f, 0.3f, 0.0f}, {1.4f, 0.6f});
    engine::Object& item = scene.CreateObject("RewardItem");
    item.transform.SetPosition(plinthAt + engine::Vector3{0.0f, 0.95f, 0.0f});
    engine::SpriteRenderer& itemLook = item.AddComponent<engine::SpriteRenderer>();
    const std::shared_ptr<ItemData> reward = FindItem(BearPuzzleRewardItemId);
    itemLook.sprite = reward ? reward->sprite : art::Art("Item.Crown");
    itemLook.sortingOrder = 1;
    engine::CapsuleCollider2D& pickUp = item.AddComponent<engine::CapsuleCollider2D>();
    pickUp.size = {1.6f, 2.6f};
    pickUp.isTrigger = true;
    ItemSource& source = item.AddComponent<ItemSource>();
    source.SetItem(reward);
    const engine::Ref<SavePuzzleController> saveRef(&save);
    source.ItemCollected.AddListener([saveRef] {
        if (saveRef) saveRef->saveItemColected();
        engine::Log::Info("Room " + std::to_string(BearPuzzleRoomIndex) + ": reward taken");
    });
    item.SetActive(false);
    room.item = engine::Ref<engine::Object>(&item);

    // The statue, its eyes and the beams that light them.
    engine::Object& statue = scene.CreateObject("BearStatue");
    statue.transform.SetPosition(BearStatueAt);
    AddLook(statue, "Bear.Statue");
    AddWall(scene, "BearStatueFoot", BearStatueAt + engine::Vector3{0.0f, 0.4f, 0.0f}, {1.6f, 0.8f});
    const engine::Vector3 leftEyeAt = BearStatueAt + engine::Vector3{-0.2f, 1.65f, 0.0f};
    const engine::Vector3 rightEyeAt = BearStatueAt + engine::Vector3{0.2f, 1.65f, 0.0f};
    room.leftEye = engine::Ref<BearPuzzleEyes>(&AddBearEye(scene, "BearLeftEye", leftEyeAt));
    room.rightEye = engine::Ref<BearPuzzleEyes>(&AddBearEye(scene, "BearRightEye", rightEyeAt));
    AddBearEmitter(scene, "WestEmitter", {-3.0f, 1.3f, 0.0f}, leftEyeAt, {-4.5f, 1.6f, 0.0f});
    AddBearEmitter(scene, "EastEmitter", {4.0f, 1.3f, 0.0f}, rightEyeAt, {5.5f, 1.6f, 0.0f});
    engine::Object& beamStop = scene.CreateObject("BeamStopWall");
    beamStop.transform.SetPosition({0.0f, 6.2f, 0.0f});
    beamStop.layer = BearBeamLayer;
    beamStop.tag = LaserController::StopTag;
    beamStop.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    beamStop.AddComponent<engine::BoxCollider2D>().size = {19.0f, 0.4f};

    // The clue pictures along the north wall, left to right in the order of the plates; the third
    // stands over the statue and shows only once both its eyes are lit.
    const float clueX[4] = {-7.0f, -3.5f, BearStatueAt.x, 4.5f};
    const float clueY[4] = {5.2f, 5.2f, 6.1f, 5.2f};
    for (int i = 0; i < 4; ++i) {
        engine::Object& clue = scene.CreateObject("Clue" + std::to_string(i));
        clue.transform.SetPosition({clueX[i], clueY[i], 0.0f});
        engine::SpriteRenderer& plaque = clue.AddComponent<engine::SpriteRenderer>();
        plaque.sprite = art::Art("Bear.ClueTablet");
        plaque.sortingOrder = 50;
        engine::Object& picture = clue.CreateChild("Picture");
        engine::SpriteRenderer& look = picture.AddComponent<engine::SpriteRenderer>();
        look.sortingOrder = 51;
        room.cluesPuzzles.emplace_back(&look);
        if (i == static_cast<int>(BearPuzzleController::ThirdClue)) clue.SetActive(false);
    }
    for (int rune = 0; rune < BearRunes::RuneCount; ++rune)
        room.hintSolutions.push_back(art::Art("Bear.Clue." + std::to_string(rune)));

    // The rune plates' pedestal, and the window it opens.
    AddRuneBoard(scene, room);
    engine::Object& blocker = scene.CreateObject("RuneBlocker");
    blocker.SetActive(false);
    room.blocker = engine::Ref<engine::Object>(&blocker);
    engine::Object& pedestal = scene.CreateObject("RunePedestal");
    pedestal.transform.SetPosition({2.3f, 2.6f, 0.0f});
    AddLook(pedestal, "Tangram.Pedestal");
    AddWall(scene, "RunePedestalFoot", {2.3f, 2.8f, 0.0f}, {1.2f, 0.5f});
    AddInteractable(pedestal, {1.4f, 1.4f}).InteractionReceived.AddListener([roomRef] {
        if (roomRef) roomRef->OpenPuzzleCombination();
    });

    // The first section's floors: either plate lifts the stone posts from the doorway, and its
    // colour closes off the other half.
    room.collidersNormalFloor = engine::Ref<engine::Object>(
        &AddBarrier(scene, "StartBarrier", "Crow.Barrier.Stone", {0.0f, -1.2f, 0.0f}, 2, true));
    room.redFloor =
        engine::Ref<engine::Object>(&AddFloorColour(scene, "RedFloor", "Fx.BearFloor.Red", -8.5f, -0.5f));
    room.greenFloor =
        engine::Ref<engine::Object>(&AddFloorColour(scene, "GreenFloor", "Fx.BearFloor.Green", 1.5f, 8.5f));
    room.collidersRedFloor = engine::Ref<engine::Object>(
        &AddBarrier(scene, "RedBarrier", "Crow.Barrier.Red", {2.0f, -3.5f, 0.0f}, 1, false));
    room.collidersGreenFloor = engine::Ref<engine::Object>(
        &AddBarrier(scene, "GreenBarrier", "Crow.Barrier.Green", {-1.0f, -3.5f, 0.0f}, 1, false));
    AddPlate(scene, "RedPlate", {-5.0f, -4.5f, 0.0f}, "Crow.Plate.Red", [roomRef] {
        if (roomRef) roomRef->ActivateRedFloor();
    });
    AddPlate(scene, "GreenPlate", {6.0f, -4.5f, 0.0f}, "Crow.Plate.Green", [roomRef] {
        if (roomRef) roomRef->ActivateGreenFloor();
    });

    // The second section's pit sends the hero back to its doorway.
    engine::Object& pit = scene.CreateObject("BearPit");
    pit.transform.SetPosition({-1.5f, 3.3f, 0.0f});
    engine::SpriteRenderer& pitLook = pit.AddComponent<engine::SpriteRenderer>();
    pitLook.sprite = art::Art("Blocks.Hole");
    pitLook.sortingLayerName = "Ground";
    pitLook.sortingOrder = 10;
    CollisionListener& fall = AddArea(pit, "Fall", {}, {0.7f, 0.6f});
    fall.SetAsTrigger(true);
    fall.TriggerEnter.AddListener([roomRef](engine::Collider2D& other) {
        if (!roomRef) return;
        if (other.GetObject().CompareTag("Player")) roomRef->RestartPlayerToPos();
        if (other.GetObject().CompareTag(ZadClone::Tag)) roomRef->RestartClone();
    });

    // The clone: the pad in the first section calls him to the second.
    engine::Object& clone = AddHeroClone(scene);
    room.zadClone = engine::Ref<ZadClone>(clone.GetComponent<ZadClone>());
    engine::Object& callPad = AddPad(scene, "ClonePadCall", {-7.5f, -2.0f, 0.0f});
    engine::Object& spawnPad = AddPad(scene, "ClonePadSpawn", {-7.5f, 1.2f, 0.0f});
    RabbitMultiplier& multiplier = callPad.AddComponent<RabbitMultiplier>();
    multiplier.clone = engine::Ref<engine::Object>(&clone);
    multiplier.multiplierToConnect = &spawnPad.transform;

    // A camera for each section, switched as the hero crosses into it.
    for (int section = 0; section < 2; ++section) {
        engine::Object& view = AddCamera(roomObject, "SectionCamera" + std::to_string(section),
                                         {0.5f, section == 0 ? -2.4f : 2.6f, 0.0f}, 4.8f);
        view.GetComponent<engine::VirtualCamera>()->priority = 16;
        view.SetActive(section == 0);
        room.camerasPuzzle.emplace_back(&view);
        // The zones keep clear of the statue's eyes, which light for anything in their area.
        AddCameraZone(scene, "SectionZone" + std::to_string(section),
                      {0.5f, section == 0 ? -3.5f : 2.0f, 0.0f}, {19.0f, 3.0f}, [roomRef, section] {
                          if (roomRef) roomRef->ActivatePuzzleCamera(section);
                      });
    }
    roomObject.SetActive(true);
}

} // namespace

void RegisterPushRooms(engine::Runtime& runtime) {
    RegisterTowerRoom(runtime, BallPuzzleScene, BuildBallPuzzleScene);
    RegisterTowerRoom(runtime, RabbitPuzzleScene, BuildRabbitPuzzleScene);
    RegisterTowerRoom(runtime, DicePuzzleScene, BuildDicePuzzleScene);
    RegisterTowerRoom(runtime, BeaverPuzzleScene, BuildBeaverPuzzleScene);
    RegisterTowerRoom(runtime, SuePuzzleScene, BuildSuePuzzleScene);
    RegisterTowerRoom(runtime, BearPuzzleScene, BuildBearPuzzleScene);
}

} // namespace content
