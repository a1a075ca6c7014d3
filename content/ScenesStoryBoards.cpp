/*
 * Builds two linked tower rooms, one with a number lock and one with a sliding picture, and
 * registers them with the gates that join them. In the first, the lock's Opened event tells the
 * reward controller that the puzzle is solved. In the second, using the picture on the wall shows
 * the board, and PuzzleCompleted opens the stone door and hides the board again. Objects with many
 * links are made inactive, wired, then switched on. The gate data must be registered before a
 * scene is built, because the doorways load it.
 */
#include "content/ScenesStoryBoards.h"
#include "content/ScenesPersistent.h"
#include "content/ScenesTower.h"
#include "content/ScenesTowerHub.h"
#include "content/ScenesUi.h"
#include "content/ScenesVillage.h"
#include "content/WorldPieces.h"
#include "content/art/ArtLibrary.h"
#include "content/art/GroundMap.h"
#include "content/art/StoryBoardsArt.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/core/RoomData.h"
#include "items/pickups/ItemSource.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "puzzles/boards/common/PointerInteractuable.h"
#include "puzzles/boards/mini/CursorLogic.h"
#include "puzzles/boards/mini/NumberButton.h"
#include "puzzles/boards/mini/Puzzle2Logic.h"
#include "puzzles/boards/slidingtile/Puzzle1Block.h"
#include "puzzles/boards/slidingtile/Puzzle1GameActions.h"
#include "puzzles/boards/slidingtile/Puzzle1Logic.h"
#include "puzzles/boards/slidingtile/TokenLogic.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/PuzzleRewardController.h"
#include "tower/rooms/SavePuzzleController.h"
#include "world/gates/Gate.h"
#include "world/gates/GateConnector.h"
#include "world/gates/GateData.h"
#include <cstdlib>
#include <memory>
#include <string>

namespace content {

namespace {

constexpr engine::Vector3 Entry{-5.0f, -4.0f, 0.0f};
constexpr engine::Vector3 KeypadAt{0.0f, 0.5f, 0.0f};
constexpr engine::Vector3 TabletAt{-5.0f, -1.5f, 0.0f};
constexpr engine::Vector3 PlinthAt{5.0f, 0.5f, 0.0f};
// Keys are 1.0 wide, so 0.2 stays free between them and their click areas don't overlap.
constexpr float KeySpacing = 1.2f;
constexpr const char* RoomKey = "numberlockpuzzle";

art::GroundMap NumberLockGround() {
    art::GroundMap map;
    // The lowest left cell, with the rows listed from the top down. Of the 12 rows the last lies
    // at y -6, the eight floor rows take -5 to 2, and the wall begins at y 3.
    map.origin = {-8.0f, -6.0f};
    map.seed = 32;
    map.rows = {
        "+++++++++++++++++", "+^^^^^^^^^^^^^^^+", "#################", "#ooooooooooooooo#",
        "#ooooooooooooooo#", "#ooooooooooooooo#", "#ooooooooooooooo#", "#ooooooooooooooo#",
        "#ooooooooooooooo#", "#ooooooooooooooo#", "#ooooooooooooooo#", "#################",
    };
    return map;
}

void AddLights(engine::Scene& scene) {
    engine::Object& hall = scene.CreateObject("HallLight");
    engine::Light2D& ambient = hall.AddComponent<engine::Light2D>();
    ambient.lightType = engine::Light2DType::Global;
    ambient.color = {0.74f, 0.72f, 0.9f, 1.0f};
    for (float side : {-2.8f, 2.8f}) {
        engine::Object& lamp = scene.CreateObject("KeypadLamp");
        lamp.transform.SetPosition(KeypadAt + engine::Vector3{side, -1.8f, 0.0f});
        AddLook(lamp, "Lamp.On", 0.1f);
        // The solid box is 0.4 high and centred 0.2 above the lamp's position, so it starts at the
        // lamp's base and leaves the tall part without a wall.
        AddWall(scene, "KeypadLampFoot", lamp.transform.Position() + engine::Vector3{0.0f, 0.2f, 0.0f},
                {0.5f, 0.4f});
        engine::Object& glow = lamp.CreateChild("KeypadLampLight");
        glow.transform.SetLocalPosition({0.0f, 2.1f, 0.0f});
        engine::Light2D& light = glow.AddComponent<engine::Light2D>();
        light.color = {1.0f, 0.85f, 0.55f, 1.0f};
        light.pointLightOuterRadius = 4.0f;
    }
}

constexpr engine::Vector3 LockDoorwayAt{-2.5f, 2.6f, 0.0f};

// A doorway in a north wall: the hero uses it to go through, and arrives a step in front of it.
void AddDoorway(engine::Scene& scene, const std::string& name, engine::Vector3 at, const char* gateId,
                const char* connectedId) {
    // The gate stays off while its fields are filled, so it can't start without its data or spawn
    // point. The two rooms pass the same ids in swapped order, which makes the doorways a pair.
    engine::Object& way = scene.CreateObject(name);
    way.transform.SetPosition(at);
    way.SetActive(false);
    AddLook(way, "StoneDoor.Open", 0.0f);
    engine::Object& spawn = way.CreateChild("SpawnPoint");
    // For a doorway at y 2.6 the hero arrives at 0.8, while the spot below covers 1.5 to 2.5. Keep
    // the arrival point clear of that spot, or the hero lands where the way back is used.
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
}

// Where a key of the keypad sits: 1 2 3 / 4 5 6 / 7 8 9 / 0 in the middle of the bottom row.
engine::Vector3 KeyOffset(int digit) {
    // Slots count from the top left, three to a row. Key 7 has slot 6, so column 0 and row 2,
    // which gives (-1.2, -0.6). Key 0 takes slot 10, the middle of row 3, at (0, -1.8). The digit
    // must be 0 to 9.
    const int slot = digit == 0 ? 10 : digit - 1;
    const float col = static_cast<float>(slot % 3) - 1.0f;
    const float row = static_cast<float>(slot / 3);
    return {col * KeySpacing, 1.8f - row * KeySpacing, 0.0f};
}

// The keypad: a stone slab with ten keys that answer a click or a touch, and the lock behind them.
Puzzle2Logic& AddKeypad(engine::Scene& scene, engine::Object& canvas) {
    engine::Object& pad = scene.CreateObject("NumberLock");
    // Returned inactive, so the caller can add its listeners before it switches the lock on.
    pad.SetActive(false);
    pad.transform.SetPosition(KeypadAt);
    engine::SpriteRenderer& back = pad.AddComponent<engine::SpriteRenderer>();
    back.sprite = art::Art("StoryBoards.Keypad");
    back.sortingOrder = -2;
    // The keys are triggers and block nobody; this low wall, 4 wide and centred at y -2, is what
    // stops the hero at the slab.
    AddWall(scene, "KeypadFoot", KeypadAt + engine::Vector3{0.0f, -2.5f, 0.0f}, {4.0f, 0.4f});
    Puzzle2Logic& lock = pad.AddComponent<Puzzle2Logic>();
    lock.winnerNumber = art::StoryBoardsCode;
    for (int digit = 0; digit < 10; ++digit) {
        engine::Object& key = pad.CreateChild("Key" + std::to_string(digit));
        key.transform.SetLocalPosition(KeyOffset(digit));
        engine::SpriteRenderer& look = key.AddComponent<engine::SpriteRenderer>();
        look.sprite = art::Art("StoryBoards.Key." + std::to_string(digit));
        look.sortingOrder = -1;
        engine::BoxCollider2D& area = key.AddComponent<engine::BoxCollider2D>();
        area.size = {1.0f, 1.0f};
        area.isTrigger = true;
        key.AddComponent<NumberButton>().number = std::to_string(digit);
    }
    engine::ui::Text& entry = AddCentredText(canvas, "LockEntry", "", 40.0f, 0.9f);
    lock.inputText = engine::Ref<engine::ui::Text>(&entry);
    engine::ui::Text& open = AddCentredText(canvas, "LockOpen", "* * * *", 40.0f, 0.8f);
    open.color = {1.0f, 0.86f, 0.45f, 1.0f};
    // Hidden at first; the OnRestoredSolved listener in BuildNumberLockPuzzleScene shows it when
    // the room was solved earlier.
    open.GetObject().SetActive(false);
    lock.winnerText = engine::Ref<engine::Object>(&open.GetObject());
    return lock;
}

// The reward and the lock are built separately, and neither holds a reference to the other. The
// listeners on Opened and OnRestoredSolved connect them, so both objects stay inactive until these
// are in place.
void BuildNumberLockPuzzleScene(engine::Scene& scene) {
    // A developer jump straight here finds no hub and no hero yet.
    if (!GameController::Instance()) BuildHub(scene);
    if (!PlayerController::Instance()) BuildHero(scene).transform.SetPosition(Entry);
    AddRoomAndCameras(scene, RoomPath(NumberLockPuzzleScene).c_str(),
                      engine::Color(0.05f, 0.05f, 0.09f, 1.0f));
    art::BuildGround(scene, NumberLockGround());
    AddLights(scene);
    // The whole hall in view and still, so a click lands on the key it points at.
    engine::Object& hallView =
        AddCamera(scene.CreateObject("HallViewRig"), "HallView", {0.5f, 0.2f, 0.0f}, 6.8f);
    hallView.GetComponent<engine::VirtualCamera>()->priority = 15;
    hallView.SetActive(true);

    engine::Object& tablet = scene.CreateObject("CodeTablet");
    tablet.transform.SetPosition(TabletAt);
    AddLook(tablet, "StoryBoards.Tablet");
    AddWall(scene, "CodeTabletFoot", TabletAt + engine::Vector3{0.0f, 0.2f, 0.0f}, {0.6f, 0.4f});

    engine::Object& room = scene.CreateObject("NumberLockPuzzleRoom");
    room.SetActive(false); // the scene's references go in before the room starts
    SavePuzzleController& save = room.AddComponent<SavePuzzleController>();
    save.RoomIndex = NumberLockPuzzleRoomIndex;
    save.questName = "NumberLockPuzzle";
    PuzzleRewardController& reward = room.AddComponent<PuzzleRewardController>();
    reward.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    reward.gameData = engine::Resources::Load<GameData>(GameDataPath);
    reward.heroKey = RoomKey;
    reward.rewardPause = 1.5f;
    reward.releasePause = 0.5f;
    reward.highlightCamera = engine::Ref<engine::Object>(&AddCamera(room, "RoomCamera", PlinthAt, 7.0f));
    // Has to come before the next step, which reads reward.itemObject; nothing else in this
    // function sets that field.
    AddCagedReward(scene, reward, PlinthAt);
    const engine::Ref<SavePuzzleController> saveRef(&save);
    if (ItemSource* item = reward.itemObject->GetComponent<ItemSource>())
        item->ItemCollected.AddListener([saveRef] {
            if (saveRef) saveRef->saveItemColected();
        });

    engine::Object& canvas = AddScreenCanvas(scene, "NumberLockCanvas", 2);
    Puzzle2Logic& lock = AddKeypad(scene, canvas);
    const engine::Ref<PuzzleRewardController> rewardRef(&reward);
    lock.Opened.AddListener([rewardRef] {
        engine::Log::Info("Number lock opened");
        if (rewardRef) rewardRef->PuzzleSolved();
    });
    // When a solved room is restored, nobody types the code, so this event brings up the open
    // text. The listener keeps its own Ref to the text and doesn't need the lock.
    const engine::Ref<engine::Object> shown = lock.winnerText;
    reward.OnRestoredSolved.AddListener([shown] {
        if (shown) shown->SetActive(true);
    });
    AddWayHomePad(scene, NumberLockPuzzleScene, Entry + engine::Vector3{0.0f, 1.0f, 0.0f});
    AddDoorway(scene, "DoorToStoryPicture", LockDoorwayAt, LockToStoryGate, StoryToLockGate);
    // Both are switched on after the listeners are added, so an event raised during start-up
    // already has someone to hear it.
    lock.GetObject().SetActive(true);
    room.SetActive(true);
}

// The story room beside the lock: the jumbled picture on its wall opens the sliding-tile view, and
// the solved picture opens the stone door to the boards' hall east of it.
constexpr engine::Vector3 StoryEntry{-8.0f, 0.0f, 0.0f};
constexpr engine::Vector3 StoryDoorwayAt{-8.0f, 2.6f, 0.0f};
constexpr engine::Vector3 HangingPictureAt{-4.0f, 2.2f, 0.0f};
constexpr engine::Vector3 StoryDoorAt{0.0f, -2.0f, 0.0f};
// Where the view's board stands, away from the room so that nothing of it is in the board's way.
constexpr engine::Vector3 BoardAt{0.0f, 60.0f, 0.0f};
// Tiles are numbered 0 to 8 from the top left. Another size needs matching sprites, tile offsets
// and a frame loop wider than -2 to 2.
constexpr int PictureSide = 3;

art::GroundMap StoryPictureGround() {
    art::GroundMap map;
    // The rows run from the top down to y -6. The inner wall stands in column 10, so at x -10 + 10
    // = 0, and is missing in three rows at y -1, -2 and -3. The stone door, 3 high and centred on
    // y -2, fills that gap.
    map.origin = {-10.0f, -6.0f};
    map.seed = 46;
    map.rows = {
        "+++++++++++++++++++++", "+^^^^^^^^^^^^^^^^^^^+", "#####################", "#_________#_________#",
        "#_________#_________#", "#_________#_________#", "#_________#_________#", "#___________________#",
        "#___________________#", "#___________________#", "#_________#_________#", "#_________#_________#",
        "#####################",
    };
    return map;
}

// One tile of the picture with its four side sensors on the cells beside it, and the tap that
// slides it.
TokenLogic& AddPictureTile(engine::Object& board, int index, int puzzleMask) {
    // Row 0 is the top one, hence 1 - row below. Tile 5 gets column 2 and row 1 and sits at (Step,
    // 0); tile 8 sits at (Step, -Step).
    const int col = index % PictureSide, row = index / PictureSide;
    engine::Object& tile = board.CreateChild("PictureTile" + std::to_string(index));
    tile.transform.SetLocalPosition({static_cast<float>(col - 1) * TokenLogic::Step,
                                     static_cast<float>(1 - row) * TokenLogic::Step, 0.0f});
    // The sensors hang under the tile, so they move along and keep marking the cells beside its
    // current place.
    engine::Object& sensorRoot = tile.CreateChild("Sensors");
    Puzzle1Block& block = sensorRoot.AddComponent<Puzzle1Block>();
    block.puzzleMask = puzzleMask;
    // Each entry pairs a sensor's place with the Puzzle1Block field that receives it, through a
    // pointer to member, so one loop fills all four. Name, offset and field must agree on the
    // side.
    const struct {
        const char* name;
        engine::Vector3 at;
        engine::Ref<engine::Object> Puzzle1Block::*slot;
    } sides[] = {
        {"SensorLeft", {-TokenLogic::Step, 0.0f, 0.0f}, &Puzzle1Block::sensorLeft},
        {"SensorRight", {TokenLogic::Step, 0.0f, 0.0f}, &Puzzle1Block::sensorRight},
        {"SensorUp", {0.0f, TokenLogic::Step, 0.0f}, &Puzzle1Block::sensorUp},
        {"SensorDown", {0.0f, -TokenLogic::Step, 0.0f}, &Puzzle1Block::sensorDown},
    };
    for (const auto& side : sides) {
        engine::Object& point = sensorRoot.CreateChild(side.name);
        point.transform.SetLocalPosition(side.at);
        block.*side.slot = engine::Ref<engine::Object>(&point);
    }
    engine::SpriteRenderer& look = tile.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art("StoryBoards.Picture." + std::to_string(index));
    // The view draws in this order: backdrop 50, frame 51, tiles 52, cursor 60.
    look.sortingOrder = 52;
    engine::BoxCollider2D& body = tile.AddComponent<engine::BoxCollider2D>();
    // With 0.2 taken off, neighbouring bodies don't touch, while a sensor one step away still
    // lands in the middle of the neighbour's body.
    body.size = {TokenLogic::Step - 0.2f, TokenLogic::Step - 0.2f};
    body.isTrigger = true;
    TokenLogic& token = tile.AddComponent<TokenLogic>();
    PointerInteractuable& tap = tile.AddComponent<PointerInteractuable>();
    tap.eventWhenPointerClicks.Bind(engine::Ref<TokenLogic>(&token), &TokenLogic::MoveClick);
    return token;
}

// The view: the backdrop, the board in its frame under its own camera, and the cursor.
Puzzle1GameActions& AddPictureView(engine::Scene& scene) {
    // Returned inactive, so BuildStoryPictureScene can add the PuzzleCompleted listener before the
    // view starts.
    engine::Object& viewObject = scene.CreateObject("StoryPictureView");
    viewObject.SetActive(false);
    viewObject.transform.SetPosition(BoardAt);
    Puzzle1GameActions& view = viewObject.AddComponent<Puzzle1GameActions>();
    view.gameData = engine::Resources::Load<GameData>(GameDataPath);

    engine::Object& dark = viewObject.CreateChild("DarkScreen");
    engine::SpriteRenderer& backdrop = dark.AddComponent<engine::SpriteRenderer>();
    backdrop.sprite = art::Art("Fx.StoryBoards.Backdrop");
    backdrop.sortingOrder = 50;
    dark.transform.SetLocalScale({80.0f, 45.0f, 1.0f});
    view.darkScreen = engine::Ref<engine::Object>(&dark);

    engine::Object& container = viewObject.CreateChild("PictureBoard");
    const int mask = 1 << 0;
    for (int r = -2; r <= 2; ++r)
        for (int c = -2; c <= 2; ++c) {
            // Leaves out the inner 3 by 3 kept for the tiles, so 16 cells remain. They have the
            // same bodies as the tiles: the left sensor of tile 0, at (-2 Step, Step), meets a
            // frame cell there and not an empty place.
            if (std::abs(r) < 2 && std::abs(c) < 2) continue;
            engine::Object& cell = container.CreateChild("FrameCell");
            cell.transform.SetLocalPosition(
                {static_cast<float>(c) * TokenLogic::Step, static_cast<float>(r) * TokenLogic::Step, 0.0f});
            engine::SpriteRenderer& look = cell.AddComponent<engine::SpriteRenderer>();
            look.sprite = art::Art("StoryBoards.PictureFrame");
            look.sortingOrder = 51;
            engine::BoxCollider2D& body = cell.AddComponent<engine::BoxCollider2D>();
            body.size = {TokenLogic::Step - 0.2f, TokenLogic::Step - 0.2f};
            body.isTrigger = true;
        }
    Puzzle1Logic& board = container.AddComponent<Puzzle1Logic>();
    board.useInstancedPuzzle = true;
    // Tiles go in by index, and the step after the loop relies on it: back() is tile 8, at the
    // bottom right.
    for (int i = 0; i < PictureSide * PictureSide; ++i)
        board.instantiatedTokens.emplace_back(&AddPictureTile(container, i, mask));
    board.tokenHide = engine::Ref<engine::Object>(&board.instantiatedTokens.back()->GetObject());
    // Index 3 * 3 - 1 = 8 again, so the picture belongs to the same tile as tokenHide.
    board.tokenHideImage = art::Art("StoryBoards.Picture." + std::to_string(PictureSide * PictureSide - 1));
    view.puzzle = engine::Ref<Puzzle1Logic>(&board);
    view.puzzleContainer = engine::Ref<engine::Object>(&container);

    engine::Object& focus = AddCamera(viewObject, "PictureCamera", {}, 8.0f);
    // Above the 15 of the room's own view, so the board's camera wins while both are on.
    focus.GetComponent<engine::VirtualCamera>()->priority = 40;
    view.focusCamera = engine::Ref<engine::Object>(&focus);

    engine::Object& cursor = viewObject.CreateChild("PictureCursor");
    cursor.transform.SetLocalPosition({5.0f, -5.0f, 0.0f});
    engine::SpriteRenderer& hand = cursor.AddComponent<engine::SpriteRenderer>();
    hand.sprite = art::Art("StoryBoards.Cursor");
    hand.sortingOrder = 60;
    cursor.AddComponent<CursorLogic>();
    view.puzzlePointer = engine::Ref<engine::Object>(&cursor);
    return view;
}

// The view is built before the hanging picture, whose spot is bound to it, and after the door, so
// that the completion listener can hold both.
void BuildStoryPictureScene(engine::Scene& scene) {
    PrepareTowerRoom(scene, StoryPictureScene, StoryEntry, engine::Color(0.05f, 0.05f, 0.09f, 1.0f));
    art::BuildGround(scene, StoryPictureGround());
    engine::Object& hall = scene.CreateObject("StoryLight");
    engine::Light2D& ambient = hall.AddComponent<engine::Light2D>();
    ambient.lightType = engine::Light2DType::Global;
    ambient.color = {0.78f, 0.74f, 0.88f, 1.0f};
    engine::Object& roomView =
        AddCamera(scene.CreateObject("StoryViewRig"), "StoryView", {0.0f, -0.5f, 0.0f}, 6.6f);
    roomView.GetComponent<engine::VirtualCamera>()->priority = 15;
    roomView.SetActive(true);

    // The same two ids as in the number lock room, swapped, because this gate is the other end.
    AddDoorway(scene, "DoorToNumberLock", StoryDoorwayAt, StoryToLockGate, LockToStoryGate);
    Door& door = AddStoneDoor(scene, "BoardsHallDoor", StoryDoorAt, {1.0f, 3.0f});

    Puzzle1GameActions& view = AddPictureView(scene);
    engine::Object& picture = scene.CreateObject("HangingPicture");
    picture.transform.SetPosition(HangingPictureAt);
    AddLook(picture, "StoryBoards.HangingPicture", 0.0f);
    engine::Object& spot = picture.CreateChild("PictureSpot");
    // Puts the spot at y 2.2 - 0.8 = 1.4, below the picture, where the hero can stand.
    spot.transform.SetLocalPosition({0.0f, -0.8f, 0.0f});
    const engine::Ref<Puzzle1GameActions> viewRef(&view);
    AddInteractable(spot, {1.6f, 1.0f}).InteractionReceived.Bind(viewRef, &Puzzle1GameActions::ShowPuzzle);
    // The story room's own end of the scene: the door opens on the solve, and the view closes.
    const engine::Ref<Door> doorRef(&door);
    view.PuzzleCompleted.AddListener([doorRef, viewRef] {
        engine::Log::Info("Story picture solved");
        // Door and view are checked separately, so the view still closes if the door is gone.
        if (doorRef) doorRef->Open();
        if (viewRef) viewRef->HidePuzzle();
    });
    view.GetObject().SetActive(true);
}

} // namespace

// A gate's entry names the room in which the gate stands, not the one it leads to: LockToStoryGate
// goes with the number lock room and StoryToLockGate with the story room. AddDoorway uses the same
// ids.
void RegisterStoryBoardsRoom(engine::Runtime& runtime) {
    RegisterTowerRoom(runtime, NumberLockPuzzleScene, BuildNumberLockPuzzleScene);
    RegisterTowerRoom(runtime, StoryPictureScene, BuildStoryPictureScene);
    engine::ResourceStore& store = runtime.GetResources();
    AddGateData(store, LockToStoryGate, RoomPath(NumberLockPuzzleScene).c_str());
    AddGateData(store, StoryToLockGate, RoomPath(StoryPictureScene).c_str());
}

} // namespace content
