/*
 * Registers the ball puzzle room and builds its scene: a stone hall in which balls are rolled onto
 * rings, stage by stage. The builder prepares hub, hero and cameras, lays the ground, then creates
 * the stages and hands them to one BallPuzzle2Controller. From there events drive the room: a ball
 * entering a ring calls NextPuzzlePhase, and collecting the reward calls saveItemColected. The
 * room object stays inactive until its references are set, so new ones must go in before the last
 * SetActive.
 */
#include "content/ScenesPushRooms.h"
#include "content/ScenesPersistent.h"
#include "content/ScenesTower.h"
#include "content/ScenesUi.h"
#include "content/WorldPieces.h"
#include "content/art/ArtLibrary.h"
#include "content/art/GroundMap.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/core/RoomData.h"
#include "foundation/util/CollisionListener.h"
#include "items/pickups/ItemSource.h"
#include "player/PlayerController.h"
#include "puzzles/rooms/ball/BallPuzzle.h"
#include "puzzles/rooms/ball/BallPuzzle2Controller.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <memory>
#include <string>

namespace content {

namespace {

// Used twice: as the start of a newly built hero and as the position of the room object.
constexpr engine::Vector3 Entry{0.0f, -5.0f, 0.0f};

std::string RoomDataPath(const char* scene) {
    return std::string("Rooms/") + scene;
}

// Lets a room be opened on its own. The hub is built before the hero, and a hero who already
// exists isn't moved, since Entry is applied only to one made here.
void PrepareRoom(engine::Scene& scene, const char* sceneName, engine::Color background) {
    // A developer jump straight here finds no hub and no hero yet.
    if (!GameController::Instance()) BuildHub(scene);
    if (!PlayerController::Instance()) BuildHero(scene).transform.SetPosition(Entry);
    const std::string path = RoomDataPath(sceneName);
    AddRoomAndCameras(scene, path.c_str(), background);
    // The whole hall in view: where each ball will stop is read at a glance.
    engine::Object& hallCamera = scene.CreateObject("HallCamera");
    hallCamera.transform.SetPosition({0.0f, -0.3f, 0.0f});
    engine::VirtualCamera& view = hallCamera.AddComponent<engine::VirtualCamera>();
    view.orthographicSize = 7.4f;
    view.priority = 15;
}

// The builder is only handed over here, not run. Room data already in the store is kept, so a
// second registration doesn't reset it.
void RegisterRoom(engine::Runtime& runtime, const char* sceneName, void (*build)(engine::Scene&)) {
    engine::ResourceStore& store = runtime.GetResources();
    const std::string path = RoomDataPath(sceneName);
    if (!store.Contains(path)) {
        auto roomData = std::make_shared<RoomData>();
        roomData->name = sceneName;
        roomData->sceneName = sceneName;
        store.Add(path, roomData);
    }
    runtime.Scenes().RegisterScene(sceneName, build);
}

// A stone hall, 19 by 12 cells of floor from (-9, -6) to (9, 5).
art::GroundMap Hall(std::uint32_t seed) {
    art::GroundMap map;
    map.origin = {-10.0f, -7.0f};
    map.seed = seed;
    // Rows are listed from the top down, and the origin is the lowest left cell. Three rows above
    // the floor, 12 of floor and 1 below make 16: the last lies at y -7 and the floor takes -6 to
    // 5. Each row has to be 1 + 19 + 1 = 21 wide.
    map.rows = {std::string(21, '+'), "+" + std::string(19, '^') + "+", std::string(21, '#')};
    for (int row = 3; row < 15; ++row)
        map.rows.push_back("#" + std::string(19, 'o') + "#");
    map.rows.push_back(std::string(21, '#'));
    return map;
}

void AddHallLight(engine::Scene& scene, engine::Color tint) {
    engine::Object& hall = scene.CreateObject("HallLight");
    engine::Light2D& ambient = hall.AddComponent<engine::Light2D>();
    ambient.lightType = engine::Light2DType::Global;
    ambient.color = tint;
}

// ---- The ball room ----------------------------------------------------------------------------

// A stage's stone block: solid, and a ball's trigger touching it stops the ball.
void AddBlock(engine::Object& stage, const std::string& name, engine::Vector3 at) {
    engine::Object& block = stage.CreateChild(name);
    block.transform.SetPosition(at);
    AddLook(block, "Ball.Block", 0.5f);
    block.AddComponent<engine::BoxCollider2D>().size = {1.0f, 1.0f};
}

// The ball has two circles around one centre: a solid one of radius 0.4 and a trigger of 0.48. The
// trigger is wider, so it reaches a block before the solid shapes meet. Changing its radius shifts
// the place where balls stop.
BallPuzzle& AddBall(engine::Object& stage, const std::string& name, engine::Vector3 at,
                    const std::shared_ptr<GameData>& gameData) {
    engine::Object& ball = stage.CreateChild(name);
    ball.tag = "Ball";
    ball.transform.SetPosition(at);
    // The picture comes first: it is the child the ball spins.
    engine::Object& picture = ball.CreateChild("BallPicture");
    AddLook(picture, "Ball.Stone", 0.5f);
    // A sibling of the picture and not its child, so the shadow stays below the ball while the
    // picture turns.
    engine::Object& shadow = ball.CreateChild("BallShadow");
    shadow.transform.SetLocalPosition({0.0f, -0.45f, 0.0f});
    engine::SpriteRenderer& shade = shadow.AddComponent<engine::SpriteRenderer>();
    shade.sprite = art::Art("Shadow.Ball");
    shade.sortingLayerName = "Ground";
    shade.sortingOrder = 20;
    engine::Rigidbody2D& body = ball.AddComponent<engine::Rigidbody2D>();
    // Forces and solid colliders don't push or halt a kinematic body, so its motion and its stops
    // have to come from script.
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
    // Half of 0.9 plus the ball's trigger radius of 0.48 makes 0.93, so a ball centred one cell
    // away doesn't set the ring off.
    area.size = {0.9f, 0.9f};
    area.isTrigger = true;
    CollisionListener& listener = goal.AddComponent<CollisionListener>();
    listener.getAllCollisions = true;
    // The callback runs after this function has returned, so it holds Refs, tested at each use,
    // and not the local references.
    const engine::Ref<BallPuzzle2Controller> roomRef(&room);
    const engine::Ref<engine::SpriteRenderer> lookRef(&look);
    listener.TriggerEnter.AddListener([roomRef, lookRef](engine::Collider2D& other) {
        // The hero can cross the ring too; only an object with a BallPuzzle counts.
        if (!other.GetObject().GetComponent<BallPuzzle>()) return;
        if (lookRef) lookRef->sprite = art::Art("Ball.Goal.Lit");
        if (roomRef) roomRef->NextPuzzlePhase();
    });
}

// Only a picture: with no collider or listener, it can't advance the phases again.
void AddLitRing(engine::Object& stage, engine::Vector3 at) {
    engine::Object& ring = stage.CreateChild("LitRing");
    ring.transform.SetPosition(at);
    engine::SpriteRenderer& look = ring.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art("Ball.Goal.Lit");
    look.sortingLayerName = "Ground";
    look.sortingOrder = 10;
}

// PrepareRoom comes first because the room needs hub and hero. The cage, chest, stages and fog may
// be built in another order, as long as the controller has them all before it is switched on.
void BuildBallPuzzleScene(engine::Scene& scene) {
    PrepareRoom(scene, BallPuzzleScene, engine::Color(0.04f, 0.05f, 0.05f, 1.0f));
    art::BuildGround(scene, Hall(30));
    AddHallLight(scene, {0.6f, 0.62f, 0.6f, 1.0f});
    const std::shared_ptr<GameData> gameData = engine::Resources::Load<GameData>(GameDataPath);

    engine::Object& room = scene.CreateObject("BallPuzzleRoom");
    room.SetActive(false); // the scene's references go in before the room starts
    room.transform.SetPosition(Entry);
    SavePuzzleController& save = room.AddComponent<SavePuzzleController>();
    save.RoomIndex = BallPuzzleRoomIndex;
    save.questName = "BallPuzzle";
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
    // Rolling north, the ball's trigger meets the block's lower face when its centre is at 3.0 -
    // 0.48 = 2.52, almost on the ring's 2.5.
    AddBall(first, "Ball", {0.0f, -1.5f, 0.0f}, gameData);
    AddGoal(first, "Ring", {0.0f, 2.5f, 0.0f}, balls);
    AddBlock(first, "RingBlock", {0.0f, 3.5f, 0.0f});
    // Second stage: the ring is out of line; the ball is sent east to a block first, then north.
    engine::Object& second = scene.CreateObject("BallStage2");
    AddBall(second, "Ball", {-3.0f, -1.0f, 0.0f}, gameData);
    // Its west face is at x 3.5, so the ball halts near 3.5 - 0.48 = 3.02, in line with the ring
    // at x 3. Move one and the other must follow.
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
    // The list holds the stages in the order of play, with the solved room last; a new stage goes
    // in before it.
    for (engine::Object* stage : {&first, &second, &solved})
        balls.puzzlesPhases.emplace_back(stage);

    // The fog drawn over the hall while a stage changes.
    engine::Object& canvas = AddScreenCanvas(scene, "BallFogCanvas", 40);
    engine::Object& fog = AddFullScreenImage(canvas, "BallFog", {0.82f, 0.84f, 0.86f, 0.0f});
    engine::ui::Image* fogImage = fog.GetComponent<engine::ui::Image>();
    // The image spans the whole screen even at zero alpha, and as a raycast target it could take
    // clicks meant for something else.
    fogImage->raycastTarget = false;
    balls.imageFog.emplace_back(fogImage);
    room.SetActive(true);
}

} // namespace

void RegisterPushRooms(engine::Runtime& runtime) {
    RegisterRoom(runtime, BallPuzzleScene, BuildBallPuzzleScene);
}

} // namespace content
