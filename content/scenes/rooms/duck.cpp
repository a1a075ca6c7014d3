/*
 * Builds the duck maze from a single room that serves for every step of the way. Exits on its four
 * sides report the side taken and an arrival point to the controller, which holds the sides to
 * take in order. Two groups of objects share the floor: one with drifting lilies and a duckling,
 * the other with the caged reward, where crossing a strip lowers the cage. The builder gives the
 * controller Refs to what it works with, and turns the room object on only after the last of them
 * is set.
 */
#include "content/kit/MovementRooms.h"

// The duck maze.
namespace content::movementrooms {

namespace {

// One square room of shallow water, shown again and again; a passage out on each side, the upper one
// a doorway in the back wall, the lower one the door the maze was entered by.
constexpr engine::Vector2 DuckFirstEntry{0.0f, -4.4f};
constexpr engine::Vector3 DuckPlinth{0.0f, 2.4f, 0.0f};
constexpr float DuckSideExitX = 11.0f;
constexpr float DuckTopExitY = 5.1f;
constexpr float DuckBottomExitY = -6.2f;

// Each row is 27 characters, x -13 to 13, and the 17 rows run from y 8 at the top down to -8.
// Every string here has to keep that width, or walls and openings no longer line up.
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
    // Indices 12 to 14 are x -1 to 1, the lower door. The floor cells of belowBottom have the same
    // indices and carry the opening on downwards.
    bottom[12] = bottom[13] = bottom[14] = '_';
    std::string belowBottom = "           #___#           ";
    map.rows = {wallTop, face, back};
    for (int y = 5; y >= -5; --y) {
        // Rows -1 to 1 are the side passages, floor from x -12 to 12 with a wall cell closing each
        // end. The rows at 2 and -2 have walls three cells thick, which give the passages their
        // upper and lower edges.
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
    // The half-unit shift puts the middle of a tile on a whole coordinate: column 13 covers x -0.5
    // to 0.5, so it is centred on x 0.
    water.transform.SetPosition({ground.origin.x - 0.5f, ground.origin.y - 0.5f, 0.0f});
    engine::Tilemap& tiles = water.AddComponent<engine::Tilemap>();
    engine::TilemapRenderer& look = water.AddComponent<engine::TilemapRenderer>();
    look.sortingLayerName = "Ground";
    look.sortingOrder = 5;
    for (int row = 0; row < ground.Rows(); ++row)
        for (int column = 0; column < ground.Columns(); ++column) {
            if (ground.Cell(column, row) != '_') continue;
            // The result lies between 1 and 3 and depends on the cell alone, so each build gives
            // the same water: column 4, row 5 gives (28 + 15) % 3 + 1 = 2.
            const int variant = (column * 7 + row * 3) % 3 + 1;
            // Map rows count from the top, tile rows from the bottom: of 17 rows, row 0 becomes 16
            // and row 16 becomes 0.
            tiles.SetTile({column, ground.Rows() - 1 - row, 0},
                          art::Art("Fx.Shallows." + std::to_string(variant)));
        }
}

// Makes a trigger area whose door hands the side and the arrival point to ChangeRoom. The arrival
// is where Zad is to stand in the next room, so it belongs to the opposite side and not to this
// exit. The listener holds a Ref and does nothing once the maze is gone.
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

} // namespace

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
    // The order is the route itself. It has a step down in it, so the lower door must be open as a
    // passage by then.
    maze.dirToCompletePuzzle = {SidesDuckPuzzle::RIGHT, SidesDuckPuzzle::UP, SidesDuckPuzzle::LEFT,
                                SidesDuckPuzzle::DOWN, SidesDuckPuzzle::UP};
    maze.zadStartPos = DuckFirstEntry;
    maze.savePuzzleController = reward.save;
    maze.item = reward.item;
    maze.coin = reward.coin;
    maze.leavesDurationToReachDoor = 7.0f;
    maze.leafMinPos = {-6.0f, -3.0f};
    maze.leafMaxPos = {6.0f, 3.0f};
    // One place for each side, short of that side's exit area: the right one is at 8.7, and its
    // area begins at 11.3 - 0.4 = 10.9.
    maze.leftPos = {-10.2f, -0.5f};
    maze.rightPos = {8.7f, -0.5f};
    maze.upPos = {-0.5f, 4.4f};
    maze.downPos = {-0.5f, -5.3f};

    // The maze room's dressing: lilies that drift to the way on, and the duckling waiting there.
    engine::Object& puzzleRoom = scene.CreateObject("RoomPuzzle");
    maze.roomPuzzle = engine::Ref<engine::Object>(&puzzleRoom);
    for (int i = 0; i < 6; ++i) {
        engine::Object& lily = puzzleRoom.CreateChild("DriftingLily");
        // Lilies 0 and 3 are flowers, the other four plain pads.
        AddFloorLook(lily, i % 3 == 0 ? "Lily.Flower" : "Lily.Pad", -5);
        // Only the kind of movement and its ease are set here; the lilies get no target at this
        // point.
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
    // The three are found by name among the scene's roots, so this has to come after
    // AddCagedReward, and the names must match those it gives. Left as roots, they would not go on
    // and off with the final room.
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
    // The strip covers x -10 to 10 and y -2 to -1. Zad comes in by the upper doorway at y -4.2 and
    // the plinth is at 2.4, so he has to cross it. As a child of the final room it is off whenever
    // that room is.
    approachArea.size = {20.0f, 1.0f};
    approachArea.isTrigger = true;
    approach.AddComponent<TriggerEvent>().eventToTrigger.AddListener([paid] {
        CageItemPuzzles* cage = paid.cage.Get();
        // The strip can be crossed more than once. A cage that is down or on its way ends the call
        // here, so the fanfare and the unlocking are not repeated.
        if (!cage || cage->IsCageDown() || cage->IsRunning()) return;
        if (AudioManagerController* sound = AudioManagerController::Instance())
            sound->PlaySFX("LV_Fanfarria_8");
        SavePuzzleController* save = paid.save.Get();
        // Without a save the line says "item", as the coin is named only when CheckItemStatus
        // returns true.
        engine::Log::Info("Room " + std::to_string(DuckPuzzleRoomIndex) + ": reward shown (" +
                          (save && save->CheckItemStatus() ? "coin" : "item") + ")");
        cage->UnlockItem();
    });

    // The passages on either side and the doorway at the back lead on; each puts Zad in at the
    // opposite side of the next room.
    engine::Object& exits = scene.CreateObject("DuckExits");
    // The area is 3 high, like the three rows of the passage. Arrivals at 8.8 stay inside the
    // opposite exit, whose area begins at 10.9, so Zad is not sent on again at once.
    AddDuckExit(exits, maze, SidesDuckPuzzle::LEFT, {-DuckSideExitX - 0.3f, 0.0f, 0.0f}, {0.8f, 3.0f},
                {8.8f, 0.0f});
    AddDuckExit(exits, maze, SidesDuckPuzzle::RIGHT, {DuckSideExitX + 0.3f, 0.0f, 0.0f}, {0.8f, 3.0f},
                {-8.8f, 0.0f});
    AddDuckExit(exits, maze, SidesDuckPuzzle::UP, {0.0f, DuckTopExitY, 0.0f}, {1.6f, 0.8f}, {0.0f, -4.2f});
    for (float side : {-1.0f, 1.0f}) {
        engine::Object& dark = exits.CreateChild("PassageDark");
        dark.transform.SetPosition({side * (DuckSideExitX - 0.5f), 0.0f, 0.0f});
        // A side of -1 mirrors the picture for the left passage, so one sprite serves both ends.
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
    // Given in scene coordinates although it is a child, so the gate's own offset does not shift
    // it. The wall covers x -1.5 to 1.5, the full width of the opening, and y -6.4 to -5.8.
    gateWall.transform.SetPosition({0.0f, DuckBottomExitY + 0.1f, 0.0f});
    gateWall.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    gateWall.AddComponent<engine::BoxCollider2D>().size = {3.0f, 0.6f};
    maze.gateExitPuzzle = engine::Ref<engine::Object>(&gate);
    engine::Object& downDoor = scene.CreateObject("DownDoorPuzzle");
    engine::Object& downDark = downDoor.CreateChild("PassageDark");
    downDark.transform.SetPosition({0.0f, DuckBottomExitY + 0.5f, 0.0f});
    AddFloorLook(downDark, "Fx.Passage.Down", -3);
    // Hung under the door's object and not under DuckExits, so that switching the door takes its
    // dark and its exit together. The gate's wall fills most of this area, so the exit is of use
    // only while the gate is off.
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
    // Both transparent and inactive: a fade has to turn the object on as well as raise its alpha.
    group.SetAlpha(0.0f);
    cover.SetActive(false);
    maze.canvasLoadingScreen = engine::Ref<engine::ui::CanvasGroup>(&group);
    room.SetActive(true);
}

} // namespace content::movementrooms
