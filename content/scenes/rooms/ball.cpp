#include "content/kit/PushRooms.h"

// The ball room.
namespace content::pushrooms {

namespace {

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

} // namespace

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

} // namespace content::pushrooms
