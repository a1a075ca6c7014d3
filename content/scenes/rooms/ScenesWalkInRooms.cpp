#include "content/kit/TowerWays.h"
#include "content/scenes/rooms/ScenesWalkInRooms.h"
#include "content/art/ArtLibrary.h"
#include "content/art/kit/GroundMap.h"
#include "content/data/Items.h"
#include "content/kit/RoomKit.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/WorldPieces.h"
#include "content/scenes/tower/ScenesStoryRooms.h"
#include "content/sound/SoundRecipes.h"
#include "content/sound/SynthClips.h"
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
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/core/GameController.h"
#include "foundation/core/RoomData.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenSettings.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/util/CollisionListener.h"
#include "foundation/util/Waiter.h"
#include "items/catalogue/ItemData.h"
#include "items/pickups/ItemSource.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "puzzles/rooms/book/BookControllerPuzzle.h"
#include "puzzles/rooms/changedir/ChangeDirPuzzleTrigger.h"
#include "puzzles/rooms/changedir/ChangeDirectionPuzzleController.h"
#include "puzzles/rooms/changedir/ObjToChangePathPuzzle.h"
#include "puzzles/rooms/glass/GlassRoomController.h"
#include "puzzles/rooms/mouse/MouseMazeController.h"
#include "puzzles/rooms/raglan/RaglanPuzzleController.h"
#include "puzzles/rooms/sirka/SirkaButtonController.h"
#include "puzzles/rooms/sirka/SirkaPuzzleController.h"
#include "puzzles/rooms/sirka/SirkaTorchController.h"
#include "tower/blocks/ButtonSwitch.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace content {

namespace {

using Dir = Enums::Direction;

// ---- What the rooms share ---------------------------------------------------------------------

// The hub, the hero (at `entry`), the room's cameras and its light. A developer jump straight here
// finds no hub and no hero yet.
void PrepareRoom(engine::Scene& scene, const char* sceneName, engine::Vector3 entry, engine::Color background,
                 engine::Color ambient) {
    PrepareTowerRoom(scene, sceneName, entry, background);
    engine::Object& hall = scene.CreateObject("HallLight");
    engine::Light2D& light = hall.AddComponent<engine::Light2D>();
    light.lightType = engine::Light2DType::Global;
    light.color = ambient;
}

// A stone hall of `width` by `height` floor cells whose middle cell is centred on `centre`.
art::GroundMap Hall(engine::Vector2 centre, int width, int height, std::uint32_t seed) {
    return WalledHall(
        {centre.x - static_cast<float>(width / 2 + 1), centre.y - static_cast<float>(height / 2 + 1)}, width,
        height, seed);
}

// A pressure plate that runs `pressed` each time the hero steps on it.
void AddPlate(engine::Object& parent, const std::string& name, engine::Vector3 at,
              std::function<void()> pressed) {
    engine::Object& plate = parent.CreateChild(name);
    plate.transform.SetPosition(at);
    engine::SpriteRenderer& look = plate.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art("Blocks.Plate.Up");
    look.sortingLayerName = "Ground";
    look.sortingOrder = 8;
    plate.AddComponent<engine::BoxCollider2D>().size = {1.0f, 0.6f};
    CollisionListener& listener = plate.AddComponent<CollisionListener>();
    ButtonSwitch& button = plate.AddComponent<ButtonSwitch>();
    button.buttonCollision = engine::Ref<CollisionListener>(&listener);
    const engine::Ref<engine::SpriteRenderer> lookRef(&look);
    button.StateChanged.AddListener([lookRef](Enums::OnOffStates state) {
        if (lookRef)
            lookRef->sprite =
                art::Art(state == Enums::OnOffStates::On ? "Blocks.Plate.Down" : "Blocks.Plate.Up");
    });
    button.OnButtonPressed.AddListener(std::move(pressed));
}

// A reward on a plinth with no cage over it, and the coin shown instead when it was taken before;
// both hidden until the room shows one.
struct OpenReward {
    engine::Object& item;
    engine::Object& coin;
    ItemSource& source;
};
OpenReward AddOpenReward(engine::Scene& scene, engine::Vector3 itemAt, int itemId) {
    const engine::Vector3 plinthAt = itemAt - engine::Vector3{0.0f, 0.95f, 0.0f};
    engine::Object& plinth = scene.CreateObject("RewardPlinth");
    plinth.transform.SetPosition(plinthAt);
    AddLook(plinth, "Plinth");
    AddWall(scene, "RewardPlinthWall", plinthAt + engine::Vector3{0.0f, 0.3f, 0.0f}, {1.4f, 0.6f});
    engine::Object& item = scene.CreateObject("RewardItem");
    item.transform.SetPosition(itemAt);
    ItemSource& source = AddRewardItem(item, itemId);
    item.SetActive(false);
    engine::Object& coin = scene.CreateObject("RewardCoin");
    coin.transform.SetPosition(itemAt);
    AddRewardCoinLook(coin);
    coin.SetActive(false);
    return {item, coin, source};
}

// Full-screen fog over the room, clear until a room fades it in.
engine::ui::Image& AddFog(engine::Scene& scene, const char* name) {
    engine::Object& canvas = AddScreenCanvas(scene, std::string(name) + "Canvas", 40);
    engine::Object& fog = AddFullScreenImage(canvas, name, {0.08f, 0.06f, 0.14f, 0.0f});
    return *fog.GetComponent<engine::ui::Image>();
}

// ---- The change-direction room ----------------------------------------------------------------

// The hall is laid out around the spot where a solved room shows its reward.
constexpr engine::Vector3 DirCentre{ChangeDirectionPuzzleController::RewardX,
                                    ChangeDirectionPuzzleController::RewardY - 4.0f, 0.0f};

engine::Vector3 DirAt(float x, float y) {
    return DirCentre + engine::Vector3{x, y, 0.0f};
}

// One stage's track: its tiles, grooves, token, goal and plates.
class DirStage {
public:
    DirStage(engine::Scene& scene, int stage, ChangeDirectionPuzzleController& room)
        : scene(scene), room(room), number(std::to_string(stage)),
          tiles(AddGroup(scene, "Phase" + number + "Tiles", false)),
          objects(AddGroup(scene, "Phase" + number + "Object", false)) {}

    // A point a tile sends the token towards.
    engine::Ref<engine::Object> Point(const std::string& name, float x, float y) {
        engine::Object& point = objects.CreateChild(name);
        point.transform.SetPosition(DirAt(x, y));
        return engine::Ref<engine::Object>(&point);
    }

    // A groove from one point to another, along one axis.
    void Groove(float x0, float y0, float x1, float y1) {
        const bool vertical = x0 == x1;
        const float from = vertical ? std::min(y0, y1) : std::min(x0, x1);
        const float to = vertical ? std::max(y0, y1) : std::max(x0, x1);
        for (float s = from; s <= to + 0.01f; s += 1.0f)
            AddFloorPiece(tiles, "Groove", vertical ? "ChangeDir.Rail.V" : "ChangeDir.Rail.H",
                          vertical ? DirAt(x0, s) : DirAt(s, y0), 4);
    }

    ChangeDirPuzzleTrigger& Tile(const std::string& name, float x, float y, float angle) {
        engine::Object& tileObject = tiles.CreateChild(name);
        tileObject.transform.SetPosition(DirAt(x, y));
        tileObject.transform.SetEulerAngles({0.0f, 0.0f, angle});
        engine::SpriteRenderer& look = tileObject.AddComponent<engine::SpriteRenderer>();
        look.sprite = art::Art("ChangeDir.Tile");
        look.sortingLayerName = "Ground";
        look.sortingOrder = 6;
        engine::BoxCollider2D& area = tileObject.AddComponent<engine::BoxCollider2D>();
        area.size = {0.4f, 0.4f};
        area.isTrigger = true;
        ChangeDirPuzzleTrigger& tile = tileObject.AddComponent<ChangeDirPuzzleTrigger>();
        tile.renderer = engine::Ref<engine::SpriteRenderer>(&look);
        tile.objToChange = engine::Ref<ObjToChangePathPuzzle>(token);
        tile.rotation2 = angle + 90.0f;
        return tile;
    }

    void Token(float x, float y, Dir heading, engine::Ref<engine::Object> towards) {
        engine::Object& tokenObject = objects.CreateChild("Token");
        tokenObject.tag = ObjToChangePathPuzzle::TokenTag;
        tokenObject.transform.SetPosition(DirAt(x, y));
        engine::SpriteRenderer& look = tokenObject.AddComponent<engine::SpriteRenderer>();
        look.sprite = art::Art("ChangeDir.Token");
        look.sortingLayerName = "Ground";
        look.sortingOrder = 9;
        engine::Light2D& glow = tokenObject.AddComponent<engine::Light2D>();
        glow.color = {0.5f, 0.9f, 1.0f, 1.0f};
        glow.pointLightOuterRadius = 1.8f;
        tokenObject.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        engine::BoxCollider2D& body = tokenObject.AddComponent<engine::BoxCollider2D>();
        body.size = {0.3f, 0.3f};
        body.isTrigger = true;
        ObjToChangePathPuzzle& orb = tokenObject.AddComponent<ObjToChangePathPuzzle>();
        orb.speed = 3.0f;
        orb.currentDir = heading;
        orb.target = std::move(towards);
        token = &orb;
    }

    // The ring at the end of the track; the token meeting it raises its event.
    void Goal(float x, float y, std::function<void()> reached) {
        engine::Object& goal = objects.CreateChild("Goal");
        goal.tag = ObjToChangePathPuzzle::TokenTag;
        goal.transform.SetPosition(DirAt(x, y));
        engine::SpriteRenderer& look = goal.AddComponent<engine::SpriteRenderer>();
        look.sprite = art::Art("ChangeDir.Goal");
        look.sortingLayerName = "Ground";
        look.sortingOrder = 7;
        engine::BoxCollider2D& area = goal.AddComponent<engine::BoxCollider2D>();
        area.size = {0.4f, 0.4f};
        area.isTrigger = true;
        token->eventWhenReachEnd.AddListener(std::move(reached));
    }

    void Plate(const std::string& name, float x, float y, std::function<void()> pressed) {
        AddPlate(objects, name, DirAt(x, y), std::move(pressed));
    }

    engine::Ref<engine::Object> TilesRef() { return engine::Ref<engine::Object>(&tiles); }
    engine::Ref<engine::Object> ObjectsRef() { return engine::Ref<engine::Object>(&objects); }

    engine::Scene& scene;
    ChangeDirectionPuzzleController& room;
    std::string number;
    engine::Object& tiles;
    engine::Object& objects;
    ObjToChangePathPuzzle* token = nullptr;
};

using TileRef = engine::Ref<ChangeDirPuzzleTrigger>;

void Map(ChangeDirPuzzleTrigger& tile, std::vector<Dir> in, std::vector<Dir> out,
         std::vector<engine::Ref<engine::Object>> to) {
    tile.input = std::move(in);
    tile.output = std::move(out);
    tile.target = std::move(to);
}

void MapTurned(ChangeDirPuzzleTrigger& tile, std::vector<Dir> in, std::vector<Dir> out,
               std::vector<engine::Ref<engine::Object>> to) {
    tile.newInput = std::move(in);
    tile.newOutput = std::move(out);
    tile.newTarget = std::move(to);
}

// The four corners of a loop from (-5, -2) to (5, 2), the token going round clockwise; a turned
// corner keeps going round so that only the tiles the stage means to turn change the way.
struct Loop {
    ChangeDirPuzzleTrigger* topLeft;
    ChangeDirPuzzleTrigger* topRight;
    ChangeDirPuzzleTrigger* bottomRight;
    ChangeDirPuzzleTrigger* bottomLeft;
    engine::Ref<engine::Object> tl, tr, br, bl;
};

Loop ClockwiseLoop(DirStage& stage) {
    Loop loop{};
    loop.tl = stage.Point("ToTopLeft", -5.0f, 2.0f);
    loop.tr = stage.Point("ToTopRight", 5.0f, 2.0f);
    loop.br = stage.Point("ToBottomRight", 5.0f, -2.0f);
    loop.bl = stage.Point("ToBottomLeft", -5.0f, -2.0f);
    stage.Token(-5.0f, 0.0f, Dir::Up, loop.tl);
    stage.Groove(-5.0f, -2.0f, -5.0f, 2.0f);
    stage.Groove(-5.0f, 2.0f, 5.0f, 2.0f);
    stage.Groove(5.0f, 2.0f, 5.0f, -2.0f);
    stage.Groove(5.0f, -2.0f, -5.0f, -2.0f);
    loop.topLeft = &stage.Tile("TileTopLeft", -5.0f, 2.0f, 0.0f);
    Map(*loop.topLeft, {Dir::Up}, {Dir::Right}, {loop.tr});
    loop.topRight = &stage.Tile("TileTopRight", 5.0f, 2.0f, 270.0f);
    Map(*loop.topRight, {Dir::Right}, {Dir::Down}, {loop.br});
    loop.bottomRight = &stage.Tile("TileBottomRight", 5.0f, -2.0f, 180.0f);
    Map(*loop.bottomRight, {Dir::Down}, {Dir::Left}, {loop.bl});
    loop.bottomLeft = &stage.Tile("TileBottomLeft", -5.0f, -2.0f, 90.0f);
    Map(*loop.bottomLeft, {Dir::Left}, {Dir::Up}, {loop.tl});
    return loop;
}

void BuildChangeDirectionScene(engine::Scene& scene) {
    const engine::Vector3 entry = DirAt(0.0f, -4.0f);
    PrepareRoom(scene, ChangeDirectionPuzzleScene, entry, {0.04f, 0.03f, 0.06f, 1.0f},
                {0.7f, 0.68f, 0.8f, 1.0f});
    art::BuildGround(scene, Hall({DirCentre.x, DirCentre.y}, 19, 12, 36));
    AddLamp(scene, DirAt(-3.6f, 4.6f));
    AddLamp(scene, DirAt(3.6f, 4.6f));

    engine::Object& roomObject = scene.CreateObject("ChangeDirectionRoom");
    roomObject.SetActive(false);
    roomObject.transform.SetPosition(entry); // where Zad stands as each stage begins
    SavePuzzleController& save =
        AddRoomRecord(roomObject, ChangeDirectionPuzzleRoomIndex, "ChangeDirectionPuzzle");
    ChangeDirectionPuzzleController& room = roomObject.AddComponent<ChangeDirectionPuzzleController>();
    room.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    room.acertSound =
        sound::SynthClips::Sound(sound::SoundRecipes::For("LV_02_TOWER_PUZZLE_SOLVED"), "ChangeDirAcert");
    room.imageFog = {engine::Ref<engine::ui::Image>(&AddFog(scene, "ChangeDirFog"))};
    const engine::Ref<ChangeDirectionPuzzleController> roomRef(&room);

    // The whole track in view while the stages play; the reward in view once finished.
    engine::Object& stageCamera = AddCamera(roomObject, "CameraPhase1", {0.0f, 3.7f, 0.0f}, 7.4f);
    stageCamera.GetComponent<engine::VirtualCamera>()->priority = 15;
    room.cameraPhase1 = engine::Ref<engine::Object>(&stageCamera);
    room.cameraPhaseFinal =
        engine::Ref<engine::Object>(&AddCamera(roomObject, "CameraPhaseFinal", {0.0f, 6.5f, 0.0f}, 5.5f));

    // Stage 1: one plate turns the top-right corner out to the goal.
    DirStage one(scene, 1, room);
    const Loop first = ClockwiseLoop(one);
    const engine::Ref<engine::Object> goalOne = one.Point("ToGoal", 8.0f, 2.0f);
    MapTurned(*first.topRight, {Dir::Right}, {Dir::Right}, {goalOne});
    MapTurned(*first.topLeft, {Dir::Up}, {Dir::Right}, {first.tr});
    one.Groove(5.0f, 2.0f, 8.0f, 2.0f);
    one.Goal(8.0f, 2.0f, [roomRef] {
        if (roomRef) roomRef->ChangeToPhase2();
    });
    one.Plate("StagePlate", 2.0f, -4.2f, [roomRef] {
        if (roomRef) roomRef->RotatePiecesPhase1();
    });
    room.phase1Tiles = one.TilesRef();
    room.phase1Object = one.ObjectsRef();
    room.piecesToRotatePhase1 = {TileRef(first.topRight)};

    // Stage 2: the corner leads onto a side loop, and a second tile there leads up to the goal;
    // each tile has its own plate.
    DirStage two(scene, 2, room);
    const Loop second = ClockwiseLoop(two);
    const engine::Ref<engine::Object> sideTop = two.Point("ToSideTop", 8.0f, 2.0f);
    const engine::Ref<engine::Object> sideBottom = two.Point("ToSideBottom", 8.0f, -2.0f);
    const engine::Ref<engine::Object> goalTwo = two.Point("ToGoal", 8.0f, 4.0f);
    MapTurned(*second.topRight, {Dir::Right}, {Dir::Right}, {sideTop});
    second.bottomRight->input.push_back(Dir::Left); // back from the side loop, on round
    second.bottomRight->output.push_back(Dir::Left);
    second.bottomRight->target.push_back(second.bl);
    two.Groove(5.0f, 2.0f, 8.0f, 2.0f);
    two.Groove(8.0f, 2.0f, 8.0f, -2.0f);
    two.Groove(8.0f, -2.0f, 5.0f, -2.0f);
    two.Groove(8.0f, 2.0f, 8.0f, 4.0f);
    ChangeDirPuzzleTrigger& sideCorner = two.Tile("TileSideTop", 8.0f, 2.0f, 270.0f);
    Map(sideCorner, {Dir::Right}, {Dir::Down}, {sideBottom});
    MapTurned(sideCorner, {Dir::Right}, {Dir::Up}, {goalTwo});
    ChangeDirPuzzleTrigger& sideLow = two.Tile("TileSideBottom", 8.0f, -2.0f, 180.0f);
    Map(sideLow, {Dir::Down}, {Dir::Left}, {second.br});
    two.Goal(8.0f, 4.0f, [roomRef] {
        if (roomRef) roomRef->ChangeToPhase3();
    });
    const TileRef cornerRef(second.topRight);
    const TileRef sideRef(&sideCorner);
    two.Plate("CornerPlate", -2.0f, -4.2f, [cornerRef] {
        if (cornerRef) cornerRef->Rotate();
    });
    two.Plate("SidePlate", 2.0f, -4.2f, [sideRef] {
        if (sideRef) sideRef->Rotate();
    });
    room.phase2Tiles = two.TilesRef();
    room.phase2Object = two.ObjectsRef();
    room.piecesToRotatePhase2 = {cornerRef, sideRef};

    // Stage 3: one plate turns the top corner and the middle tile; turned, the middle tile sends
    // the token down into the loop's heart.
    DirStage three(scene, 3, room);
    const Loop third = ClockwiseLoop(three);
    const engine::Ref<engine::Object> goalThree = three.Point("ToGoal", 0.0f, 0.0f);
    three.Groove(0.0f, 2.0f, 0.0f, 0.0f);
    MapTurned(*third.topLeft, {Dir::Up}, {Dir::Right}, {third.tr});
    ChangeDirPuzzleTrigger& cut = three.Tile("TileMiddle", 0.0f, 2.0f, 0.0f);
    MapTurned(cut, {Dir::Right}, {Dir::Down}, {goalThree});
    three.Goal(0.0f, 0.0f, [roomRef] {
        if (roomRef) roomRef->ChangeToFinalPhase();
    });
    three.Plate("StagePlate", 2.0f, -4.2f, [roomRef] {
        if (roomRef) roomRef->RotatePiecesPhase3();
    });
    room.phase3Tiles = three.TilesRef();
    room.phase3Object = three.ObjectsRef();
    room.piecesToRotatePhase3 = {TileRef(third.topLeft), TileRef(&cut)};

    // The finished room: a mosaic floor, banners on the wall and pillars in the corners.
    engine::Object& ground = AddGroup(scene, "GroundTiles", false);
    for (float x = -4.0f; x <= 4.0f; x += 2.0f)
        for (float y = -3.0f; y <= 1.0f; y += 2.0f)
            AddFloorPiece(ground, "Mosaic", "ChangeDir.Mosaic", DirAt(x, y), 3);
    engine::Object& walls = AddGroup(scene, "WallTiles", false);
    for (float x : {-7.0f, -1.8f, 1.8f, 7.0f}) {
        engine::Object& banner = walls.CreateChild("Banner");
        banner.transform.SetPosition(DirAt(x, 6.3f));
        AddLook(banner, "ChangeDir.Banner");
    }
    engine::Object& corners = AddGroup(scene, "CornerTiles", false);
    for (float x : {-8.0f, 8.0f})
        for (float y : {-5.0f, 4.0f}) {
            engine::Object& pillar = corners.CreateChild("Pillar");
            pillar.transform.SetPosition(DirAt(x, y));
            AddLook(pillar, "ChangeDir.Pillar");
        }
    room.groundTiles = engine::Ref<engine::Object>(&ground);
    room.wallTiles = engine::Ref<engine::Object>(&walls);
    room.cornerTiles = engine::Ref<engine::Object>(&corners);

    const OpenReward reward = AddOpenReward(scene, DirAt(0.0f, 4.0f), ChangeDirectionPuzzleRewardItemId);
    room.item = engine::Ref<engine::Object>(&reward.item);
    room.coin = engine::Ref<engine::Object>(&reward.coin);
    const engine::Ref<SavePuzzleController> saveRef(&save);
    reward.source.ItemCollected.AddListener([saveRef] {
        if (saveRef) saveRef->saveItemColected();
    });
    roomObject.SetActive(true);
}

// ---- The mouse maze ---------------------------------------------------------------------------

// The maze's floor, the top row first, from (-9, 5) to (9, -6); Zad comes in at the bottom.
const char* const MazeRows[] = {
    "ooooooooo#ooooooooo", "o#######o#o#######o", "o#ooooo#ooo#ooooo#o", "o#o###o#####o###o#o",
    "ooo#ooooooooooo#ooo", "###o####ooo####o###", "ooooo#ooooooo#ooooo", "o###o#o#####o#o###o",
    "o#ooooo#ooo#ooooo#o", "o#o#####o#o#####o#o", "ooooooooooooooooooo", "ooooooooooooooooooo",
};

art::GroundMap Maze() {
    art::GroundMap map;
    map.origin = {-10.0f, -7.0f};
    map.seed = 37;
    map.rows = {std::string(21, '+'), "+" + std::string(19, '^') + "+", std::string(21, '#')};
    for (const char* row : MazeRows)
        map.rows.push_back("#" + std::string(row) + "#");
    map.rows.push_back(std::string(21, '#'));
    return map;
}

// A piece of cheese lying in the maze: picked up, it goes into the bag and is counted.
engine::Object& AddCheesePiece(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                               const std::shared_ptr<ItemData>& piece,
                               engine::Ref<MouseMazeController> maze) {
    engine::Object& object = scene.CreateObject(name);
    object.transform.SetPosition(at);
    engine::SpriteRenderer& look = object.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art("Item.CheesePiece");
    look.sortingOrder = 1;
    engine::CapsuleCollider2D& area = object.AddComponent<engine::CapsuleCollider2D>();
    area.size = {1.0f, 1.0f};
    area.isTrigger = true;
    ItemSource& source = object.AddComponent<ItemSource>();
    source.SetItem(piece);
    source.isItQuestItem = true;
    source.ItemCollected.AddListener([maze] {
        if (maze) maze->AddDiamond();
    });
    return object;
}

void BuildMouseScene(engine::Scene& scene) {
    PrepareRoom(scene, MousePuzzleScene, {0.0f, -5.5f, 0.0f}, {0.04f, 0.03f, 0.05f, 1.0f},
                {0.66f, 0.62f, 0.7f, 1.0f});
    art::BuildGround(scene, Maze());
    AddLamp(scene, {-6.0f, 4.6f, 0.0f});
    AddLamp(scene, {6.0f, 4.6f, 0.0f});

    engine::Object& roomObject = scene.CreateObject("MouseMazeRoom");
    roomObject.SetActive(false);
    MouseMazeController& maze = roomObject.AddComponent<MouseMazeController>();
    maze.RoomIndex = MousePuzzleRoomIndex;
    maze.CheesePart = FindItem(CheesePieceItemId);
    maze.CheeseComplete = FindItem(WholeCheeseItemId);
    const engine::Ref<MouseMazeController> mazeRef(&maze);
    maze.KeyOne = engine::Ref<engine::Object>(
        &AddCheesePiece(scene, "KeyOne", {-4.0f, 3.0f, 0.0f}, maze.CheesePart, mazeRef));
    maze.KeyTwo = engine::Ref<engine::Object>(
        &AddCheesePiece(scene, "KeyTwo", {4.0f, 3.0f, 0.0f}, maze.CheesePart, mazeRef));
    maze.KeyThree = engine::Ref<engine::Object>(
        &AddCheesePiece(scene, "KeyThree", {0.0f, -3.0f, 0.0f}, maze.CheesePart, mazeRef));

    // The cage comes down over a coin only in a room solved before; a first solve pays into the bag.
    const RewardCage parts = AddRewardCage(scene, {5.0f, -6.0f, 0.0f}, WholeCheeseItemId);
    parts.item.SetActive(false);
    parts.coin.SetActive(false);
    maze.cagePuzzle = engine::Ref<engine::Object>(&parts.cage.GetObject());
    maze.coin = engine::Ref<engine::Object>(&parts.coin);

    // The mouse's statue by the entry: asked again, it tries the finish once more (after a full bag).
    engine::Object& statue = scene.CreateObject("MouseStatue");
    statue.transform.SetPosition({-5.0f, -6.0f, 0.0f});
    AddLook(statue, "Mouse.Statue");
    AddWall(scene, "MouseStatueFoot", {-5.0f, -5.75f, 0.0f}, {1.3f, 0.5f});
    InteractionSource& ask = AddInteractable(statue, {1.6f, 1.6f});
    ask.InteractionReceived.AddListener([mazeRef] {
        if (mazeRef && SaveData::current().MouseMazeKeys >= 3) mazeRef->FinishPuzzle();
    });
    roomObject.SetActive(true);
}

// ---- The Sirka room ---------------------------------------------------------------------------

// A hall from (-9, -7) to (9, 6) with a wall across at y = 3; behind its door lies the reward.
art::GroundMap SirkaHall() {
    art::GroundMap map;
    map.origin = {-10.0f, -8.0f};
    map.seed = 38;
    map.rows = {std::string(21, '+'), "+" + std::string(19, '^') + "+", std::string(21, '#')};
    for (int y = 6; y >= -7; --y) {
        std::string row = "#" + std::string(19, 'o') + "#";
        if (y == 3)
            for (int x = -9; x <= 9; ++x)
                if (x < -1 || x > 1) row[static_cast<std::size_t>(x + 10)] = '#';
        map.rows.push_back(row);
    }
    map.rows.push_back(std::string(21, '#'));
    return map;
}

struct SirkaHalfParts {
    std::vector<engine::Ref<SirkaButtonController>> buttons;
    std::vector<engine::Ref<SirkaTorchController>> torches;
};

SirkaHalfParts AddSirkaHalf(engine::Scene& scene, const std::string& name, int count, float buttonsY,
                            float torchesY, float spacing) {
    SirkaHalfParts parts;
    for (int i = 0; i < count; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * spacing;
        engine::Object& b = scene.CreateObject(name + "Button" + std::to_string(i));
        b.transform.SetPosition({x, buttonsY, 0.0f});
        b.SetActive(false);
        engine::SpriteRenderer& look = b.AddComponent<engine::SpriteRenderer>();
        look.sprite = art::Art("Sirka.Button.Up");
        look.sortingLayerName = "Ground";
        look.sortingOrder = 6;
        b.AddComponent<engine::BoxCollider2D>().size = {0.8f, 0.5f};
        SirkaButtonController& button = b.AddComponent<SirkaButtonController>();
        button.PlayerIn = engine::Ref<CollisionListener>(&b.AddComponent<CollisionListener>());
        button.butonRenderer = engine::Ref<engine::SpriteRenderer>(&look);
        button.onSprite = art::Art("Sirka.Button.Down");
        button.offSprite = art::Art("Sirka.Button.Up");
        engine::SpriteRenderer& hint =
            AddFloorPiece(b, "Hint", "Sirka.Hint.0", {x, buttonsY - 0.75f, 0.0f}, 7);
        button.hintRenderer = engine::Ref<engine::SpriteRenderer>(&hint);
        b.SetActive(true);
        parts.buttons.emplace_back(&button);

        engine::Object& t = scene.CreateObject(name + "Torch" + std::to_string(i));
        t.transform.SetPosition({x, torchesY, 0.0f});
        AddLook(t, "Sirka.Torch");
        AddWall(scene, name + "TorchFoot" + std::to_string(i), {x, torchesY + 0.1f, 0.0f}, {0.5f, 0.3f});
        SirkaTorchController& torch = t.AddComponent<SirkaTorchController>();
        engine::Object& band = t.CreateChild("Band");
        band.transform.SetLocalPosition({0.0f, 0.75f, 0.0f});
        // Each piece sorts at the stand's foot, just in front of it.
        engine::SpriteRenderer& bandLook = AddLook(band, "Sirka.Band", 0.82f);
        engine::Object& flame = t.CreateChild("Flame");
        flame.transform.SetLocalPosition({0.0f, 1.25f, 0.0f});
        engine::SpriteRenderer& fire = AddLook(flame, "Sirka.Flame", 1.23f);
        engine::Light2D& light = flame.AddComponent<engine::Light2D>();
        light.color = {1.0f, 0.85f, 0.6f, 1.0f};
        light.pointLightOuterRadius = 2.2f;
        flame.SetActive(false);
        engine::Object& sign = t.CreateChild("Hint");
        sign.transform.SetLocalPosition({0.0f, 0.3f, 0.0f});
        engine::SpriteRenderer& signLook = AddLook(sign, "Sirka.Hint.0", 0.37f);
        torch.torch = engine::Ref<engine::Object>(&flame);
        torch.torchColor = engine::Ref<engine::SpriteRenderer>(&bandLook);
        torch.fireLigthComor = engine::Ref<engine::SpriteRenderer>(&fire);
        torch.hintRenderer = engine::Ref<engine::SpriteRenderer>(&signLook);
        parts.torches.emplace_back(&torch);
    }
    return parts;
}

void BuildSirkaScene(engine::Scene& scene) {
    PrepareRoom(scene, SirkaPuzzleScene, {0.0f, -6.5f, 0.0f}, {0.04f, 0.03f, 0.05f, 1.0f},
                {0.5f, 0.48f, 0.58f, 1.0f});
    art::BuildGround(scene, SirkaHall());
    AddLamp(scene, {-5.0f, 5.6f, 0.0f});

    engine::Object& roomObject = scene.CreateObject("SirkaRoom");
    roomObject.SetActive(false);
    SavePuzzleController& save = AddRoomRecord(roomObject, SirkaPuzzleRoomIndex, "SirkaPuzzle");
    SirkaPuzzleController& sirka = roomObject.AddComponent<SirkaPuzzleController>();
    sirka.savePuzzleController = engine::Ref<SavePuzzleController>(&save);

    const SirkaHalfParts small = AddSirkaHalf(scene, "Small", 4, -5.0f, -3.2f, 3.0f);
    const SirkaHalfParts big = AddSirkaHalf(scene, "Big", 6, 0.0f, 1.8f, 2.8f);
    sirka.butonsPuzzleOne = small.buttons;
    sirka.torchesPuzzleOne = small.torches;
    sirka.avalibleColors = {SirkaHalf::Colour::Blue, SirkaHalf::Colour::Red};
    sirka.butonsPuzzleTwo = big.buttons;
    sirka.torchesPuzzleTwo = big.torches;
    sirka.avalibleColorsTwo = {SirkaHalf::Colour::Green, SirkaHalf::Colour::Yellow,
                               SirkaHalf::Colour::Purpple};
    for (int i = 0; i < 4; ++i)
        sirka.hintsPuzzleOne.push_back(art::Art("Sirka.Hint." + std::to_string(i)));
    for (int i = 0; i < 6; ++i)
        sirka.hintsPuzzleTwo.push_back(art::Art("Sirka.Hint." + std::to_string(i)));

    // A camera over each half, switched as Zad walks between them.
    sirka.cameraPuzzleOne =
        engine::Ref<engine::Object>(&AddCamera(roomObject, "CameraPuzzleOne", {0.0f, -4.3f, 0.0f}, 4.6f));
    sirka.cameraPuzzleTwo =
        engine::Ref<engine::Object>(&AddCamera(roomObject, "CameraPuzzleTwo", {0.0f, 1.4f, 0.0f}, 5.2f));
    sirka.cameraHighlightDoor =
        engine::Ref<engine::Object>(&AddCamera(roomObject, "CameraDoor", {0.0f, 3.0f, 0.0f}, 4.0f));
    sirka.cameraHighlight =
        engine::Ref<engine::Object>(&AddCamera(roomObject, "CameraReward", {0.0f, 5.0f, 0.0f}, 3.5f));
    auto zone = [&](const char* name, float y, float height) {
        engine::Object& area = roomObject.CreateChild(name);
        area.transform.SetPosition({0.0f, y, 0.0f});
        area.AddComponent<engine::BoxCollider2D>().size = {19.0f, height};
        return engine::Ref<CollisionListener>(&area.AddComponent<CollisionListener>());
    };
    sirka.camOneActiveListener = zone("CamOneOn", -5.0f, 4.0f);
    sirka.camTwoDectiveListener = zone("CamTwoOff", -5.0f, 4.0f);
    sirka.camTwoActiveListener = zone("CamTwoOn", 0.5f, 4.0f);
    sirka.camOneDectiveListener = zone("CamOneOff", 0.5f, 4.0f);

    Door& door = AddStoneDoor(scene, "RightDoor", {0.0f, 3.0f, 0.0f}, {3.0f, 1.0f});
    sirka.doorRigth = engine::Ref<Door>(&door);

    const OpenReward reward = AddOpenReward(scene, {-3.0f, 5.4f, 0.0f}, SirkaPuzzleRewardItemId);
    sirka.item = engine::Ref<engine::Object>(&reward.item);
    sirka.coin = engine::Ref<engine::Object>(&reward.coin);
    const engine::Ref<SavePuzzleController> saveRef(&save);
    reward.source.ItemCollected.AddListener([saveRef] {
        if (saveRef) saveRef->saveItemColected();
    });

    // The way on to the mountains, beside the reward.
    engine::Object& star = scene.CreateObject("MountainStar");
    star.transform.SetPosition({3.0f, 4.6f, 0.0f});
    AddLook(star, "Star.Map").sortingOrder = 1;
    const engine::Ref<SirkaPuzzleController> sirkaRef(&sirka);
    AddInteractable(star, {1.4f, 1.4f}).InteractionReceived.AddListener([sirkaRef] {
        if (sirkaRef) sirkaRef->EndPuzzleAndTeleport();
    });
    roomObject.SetActive(true);
}

// ---- Raglan's paths ---------------------------------------------------------------------------

// Solid ground below y = -3 and above y = 2; between them the void, crossed only by the paths.
art::GroundMap RaglanHall() {
    art::GroundMap map;
    map.origin = {-10.0f, -7.0f};
    map.seed = 39;
    map.rows = {std::string(21, '+'), "+" + std::string(19, '^') + "+", std::string(21, '#')};
    for (int y = 5; y >= -6; --y) {
        const bool gap = y >= -3 && y <= 2;
        map.rows.push_back("#" + std::string(19, gap ? ' ' : 'o') + "#");
    }
    map.rows.push_back(std::string(21, '#'));
    return map;
}

struct Cell {
    int x, y;
};

// One path: its slabs, its steps (the first and last slab, where it meets the ground) and the
// walls that keep Zad off the void wherever the path is not.
void AddPath(engine::Object& tiles, engine::Object& stairs, engine::Object& colliders,
             const std::vector<Cell>& cells, const char* tileLook, const char* stairLook) {
    auto onPath = [&](int x, int y) {
        for (const Cell& c : cells)
            if (c.x == x && c.y == y) return true;
        return false;
    };
    for (const Cell& c : cells) {
        const bool step = c.y == -3 || c.y == 2;
        AddFloorPiece(step ? stairs : tiles, step ? "Step" : "Slab", step ? stairLook : tileLook,
                      {static_cast<float>(c.x), static_cast<float>(c.y), 0.0f}, 3);
    }
    for (int y = -3; y <= 2; ++y)
        for (int x = -9; x <= 9; ++x) {
            if (onPath(x, y)) continue;
            engine::Object& wall = colliders.CreateChild("Void");
            wall.transform.SetPosition({static_cast<float>(x), static_cast<float>(y), 0.0f});
            wall.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
            wall.AddComponent<engine::BoxCollider2D>().size = {1.0f, 1.0f};
        }
}

TweenUtilities& AddRaglanLever(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                               std::function<void()> pulled) {
    engine::Object& lever = scene.CreateObject(name);
    lever.transform.SetPosition(at);
    AddLook(lever, "Lever.Up");
    engine::Object& handle = lever.CreateChild("Handle");
    TweenUtilities& swing = handle.AddComponent<TweenUtilities>();
    TweenSettings pull;
    pull.tweenType = TweenType::Rotation;
    pull.initialValue = {0.0f, 0.0f, 0.0f};
    pull.endValue = {0.0f, 0.0f, -40.0f};
    pull.tweenDuration = 0.3f;
    swing.tweens.push_back(std::move(pull));
    AddInteractable(lever, {1.2f, 1.2f}).InteractionReceived.AddListener(std::move(pulled));
    return swing;
}

void BuildRaglanScene(engine::Scene& scene) {
    PrepareRoom(scene, RaglanPuzzleScene, {0.0f, -5.5f, 0.0f}, {0.01f, 0.01f, 0.03f, 1.0f},
                {0.62f, 0.6f, 0.72f, 1.0f});
    art::BuildGround(scene, RaglanHall());
    engine::Object& roomObject = scene.CreateObject("RaglanRoom");
    roomObject.SetActive(false);
    SavePuzzleController& save = AddRoomRecord(roomObject, RaglanPuzzleRoomIndex, "RaglanPuzzle");
    RaglanPuzzleController& raglan = roomObject.AddComponent<RaglanPuzzleController>();
    raglan.savePuzzleController = engine::Ref<SavePuzzleController>(&save);

    // Blue climbs the left side and the right; red runs across between them, so the way over takes
    // blue, red and blue again.
    engine::Object& blueTiles = AddGroup(scene, "BlueTiles", false);
    engine::Object& blueStairs = AddGroup(scene, "BlueStairs", false);
    engine::Object& blueColliders = AddGroup(scene, "BlueColliders", false);
    engine::Object& redTiles = AddGroup(scene, "RedTiles", false);
    engine::Object& redStairs = AddGroup(scene, "RedStairs", false);
    engine::Object& redColliders = AddGroup(scene, "RedColliders", false);
    std::vector<Cell> blue;
    std::vector<Cell> red;
    for (int x : {-7, -6})
        for (int y = -3; y <= 0; ++y)
            blue.push_back({x, y});
    for (int x : {6, 7})
        for (int y = -1; y <= 2; ++y)
            blue.push_back({x, y});
    for (int x = -7; x <= 7; ++x)
        for (int y : {-1, 0})
            red.push_back({x, y});
    AddPath(blueTiles, blueStairs, blueColliders, blue, "Raglan.Tile.Blue", "Raglan.Stairs.Blue");
    AddPath(redTiles, redStairs, redColliders, red, "Raglan.Tile.Red", "Raglan.Stairs.Red");
    raglan.blueTiles = engine::Ref<engine::Object>(&blueTiles);
    raglan.blueStairs = engine::Ref<engine::Object>(&blueStairs);
    raglan.blueColliders = engine::Ref<engine::Object>(&blueColliders);
    raglan.redTiles = engine::Ref<engine::Object>(&redTiles);
    raglan.redStairs = engine::Ref<engine::Object>(&redStairs);
    raglan.redColliders = engine::Ref<engine::Object>(&redColliders);

    const engine::Ref<RaglanPuzzleController> raglanRef(&raglan);
    auto choose = [raglanRef] {
        if (raglanRef) raglanRef->ChoosePath();
    };
    raglan.levers = {
        engine::Ref<TweenUtilities>(&AddRaglanLever(scene, "LeverStart", {-4.0f, -4.6f, 0.0f}, choose)),
        engine::Ref<TweenUtilities>(&AddRaglanLever(scene, "LeverLeft", {-8.0f, -0.8f, 0.0f}, choose)),
        engine::Ref<TweenUtilities>(&AddRaglanLever(scene, "LeverRight", {8.0f, -0.8f, 0.0f}, choose))};
    // The lever by the entry stands on the ground, the others at the paths' corners over the void.
    for (float x : {-7.2f, 7.2f})
        AddFloorPiece(roomObject, "LeverSlab", "Raglan.Tile.Red", {x, -1.0f, 0.0f}, 2);

    const OpenReward reward = AddOpenReward(scene, {6.5f, 4.3f, 0.0f}, RaglanPuzzleRewardItemId);
    reward.item.SetActive(true);
    raglan.item = engine::Ref<engine::Object>(&reward.item);
    raglan.coin = engine::Ref<engine::Object>(&reward.coin);
    const engine::Ref<SavePuzzleController> saveRef(&save);
    // Reaching the far side solves the room; the reward is paid as it is taken.
    AddHeroArea(roomObject, "Goal", {0.0f, 3.8f, 0.0f}, {19.0f, 2.5f}, [saveRef] {
        if (saveRef) saveRef->savePuzzleCompleted();
    });
    reward.source.ItemCollected.AddListener([saveRef] {
        if (saveRef) saveRef->saveItemColected();
    });
    roomObject.SetActive(true);
}

// ---- The book room ----------------------------------------------------------------------------

void BuildBookScene(engine::Scene& scene) {
    PrepareRoom(scene, BookPuzzleScene, {0.0f, -5.0f, 0.0f}, {0.04f, 0.03f, 0.05f, 1.0f},
                {0.7f, 0.66f, 0.72f, 1.0f});
    art::BuildGround(scene, Hall({0.0f, 0.0f}, 13, 10, 40));
    AddLamp(scene, {-3.6f, 3.6f, 0.0f});
    AddLamp(scene, {3.6f, 3.6f, 0.0f});
    engine::Object& roomObject = scene.CreateObject("BookRoom");
    roomObject.SetActive(false);
    BookControllerPuzzle& book = roomObject.AddComponent<BookControllerPuzzle>();
    book.RoomIndex = BookPuzzleRoomIndex;

    Door& door = AddStoneDoor(scene, "BookDoor", {0.0f, 5.0f, 0.0f}, {2.0f, 1.0f});
    book.doorEnter = engine::Ref<Door>(&door);
    engine::Object& doorway = AddGroup(scene, "Doorway", false);
    AddFloorPiece(doorway, "DoorwayGlow", "Raglan.Tile.Blue", {0.0f, 4.3f, 0.0f}, 3);
    book.doorEnterObjerct = engine::Ref<engine::Object>(&doorway);
    book.Camdoor = engine::Ref<engine::Object>(&AddCamera(roomObject, "CamDoor", {0.0f, 10.0f, 0.0f}, 4.0f));
    engine::Object& waiterObject = roomObject.CreateChild("ReadingEnd");
    Waiter& waiter = waiterObject.AddComponent<Waiter>();
    const engine::Ref<Door> doorRef(&door);
    waiter.actionsAfterWait.AddListener([doorRef] {
        if (doorRef) doorRef->Open();
    });
    book.waiterCutscene = engine::Ref<Waiter>(&waiter);
    // The book cages nothing: the floor's completion item lies before the door it opens.
    door.DoorOpenedEvent.AddListener(AddFloorPrize(scene, BookPuzzleRoomIndex, {0.0f, 3.0f, 0.0f}));

    engine::Object& pedestal = scene.CreateObject("BookPedestal");
    pedestal.transform.SetPosition({0.0f, 0.0f, 0.0f});
    AddLook(pedestal, "Blocks.BookPedestal");
    AddWall(scene, "BookPedestalFoot", {0.0f, 0.2f, 0.0f}, {1.2f, 0.4f});
    engine::Object& reading = pedestal.CreateChild("BookInteraction");
    const engine::Ref<BookControllerPuzzle> bookRef(&book);
    AddInteractable(reading, {1.6f, 1.6f}).InteractionReceived.AddListener([bookRef] {
        if (bookRef) bookRef->CompleteRead();
    });
    book.interactionBook = engine::Ref<engine::Object>(&reading);
    engine::Object& read = AddGroup(scene, "BookRead", false);
    AddFloorPiece(read, "ReadGlow", "Raglan.Tile.Blue", {0.0f, -0.6f, 0.0f}, 2);
    book.bookColliderObject = engine::Ref<engine::Object>(&read);
    roomObject.SetActive(true);
}

// ---- The glass room ---------------------------------------------------------------------------

void BuildGlassScene(engine::Scene& scene) {
    PrepareRoom(scene, GlassPuzzleScene, {0.0f, -4.0f, 0.0f}, {0.04f, 0.03f, 0.05f, 1.0f},
                {0.72f, 0.72f, 0.8f, 1.0f});
    art::BuildGround(scene, Hall({0.0f, 0.0f}, 11, 9, 41));
    engine::Object& roomObject = scene.CreateObject("GlassRoom");
    roomObject.SetActive(false);
    GlassRoomController& glass = roomObject.AddComponent<GlassRoomController>();
    glass.RoomIndex = GlassPuzzleRoomIndex;

    engine::Object& statue = scene.CreateObject("GlassStatue");
    statue.transform.SetPosition({0.0f, 1.5f, 0.0f});
    AddLook(statue, "Blocks.Statue");
    AddWall(scene, "GlassStatueFoot", {0.0f, 1.7f, 0.0f}, {1.2f, 0.5f});
    engine::Object& onStatue = scene.CreateObject("StatueGlass");
    onStatue.transform.SetPosition({0.0f, 3.2f, 0.0f});
    AddLook(onStatue, "Item.MagnifyingGlass", 1.8f);
    glass.StatueGlass = engine::Ref<engine::Object>(&onStatue);

    // The glass to take, on a plinth before the statue, and the plaque that tells its story.
    const OpenReward pickUp = AddOpenReward(scene, {2.5f, 0.6f, 0.0f}, 5);
    pickUp.item.SetActive(true);
    engine::Object& container = AddGroup(scene, "GlassContainer", true);
    AddFloorPiece(container, "GlassCircle", "ChangeDir.Goal", {2.5f, -0.6f, 0.0f}, 2);
    glass.ItemContainer = engine::Ref<engine::Object>(&container);
    glass.ItemScource = engine::Ref<engine::Object>(&pickUp.item);
    glass.ItemScourceGlass = engine::Ref<engine::Object>(&pickUp.item);
    engine::Object& plaque = scene.CreateObject("GlassPlaque");
    plaque.transform.SetPosition({-2.5f, -0.4f, 0.0f});
    AddLook(plaque, "Glass.Plaque");
    AddWall(scene, "GlassPlaqueFoot", {-2.5f, -0.3f, 0.0f}, {0.5f, 0.3f});
    const engine::Ref<GlassRoomController> glassRef(&glass);
    // The floor's completion item, at the statue's foot once the plaque is read.
    std::function<void()> showPrize = AddFloorPrize(scene, GlassPuzzleRoomIndex, {0.0f, -0.8f, 0.0f});
    AddInteractable(plaque, {1.4f, 1.4f}).InteractionReceived.AddListener([glassRef, showPrize] {
        if (!glassRef) return;
        glassRef->CompleteRead();
        showPrize();
    });
    AddGoldenGlassDoorway(scene, {-4.0f, 4.1f, 0.0f});
    roomObject.SetActive(true);
}

} // namespace

void RegisterWalkInRooms(engine::Runtime& runtime) {
    RegisterTowerRoom(runtime, ChangeDirectionPuzzleScene, BuildChangeDirectionScene);
    RegisterTowerRoom(runtime, MousePuzzleScene, BuildMouseScene);
    RegisterTowerRoom(runtime, SirkaPuzzleScene, BuildSirkaScene);
    RegisterTowerRoom(runtime, RaglanPuzzleScene, BuildRaglanScene);
    RegisterTowerRoom(runtime, BookPuzzleScene, BuildBookScene);
    RegisterTowerRoom(runtime, GlassPuzzleScene, BuildGlassScene);
}

} // namespace content
