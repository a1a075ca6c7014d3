/*
 * Builds and registers two tower rooms: a hall with a keypad lock, and a story room whose solved
 * picture opens the way to a hall of three boards. In the first, key presses go to Puzzle2Logic,
 * whose Opened event tells the reward controller to pay out. In the second, the hanging picture
 * shows a sliding-tile view set far from the room, and its PuzzleCompleted event opens the stone
 * door and hides the view. Interactive pieces are built under inactive parents, given their
 * references and listeners, and then switched on, so that none starts half wired. A pair of gates
 * joins the two rooms.
 */
#include "content/scenes/boards/ScenesStoryBoards.h"
#include "content/art/ArtLibrary.h"
#include "content/art/StoryBoardsArt.h"
#include "content/art/kit/GroundMap.h"
#include "content/kit/DigitReadout.h"
#include "content/kit/RoomKit.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/TowerWays.h"
#include "content/kit/WorldPieces.h"
#include "content/kit/SharedPieces.h"
#include "content/names/DataPaths.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/core/RoomData.h"
#include "foundation/util/CollisionListener.h"
#include "items/pickups/ItemSource.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "puzzles/boards/common/PointerInteractuable.h"
#include "puzzles/boards/mini/CursorLogic.h"
#include "puzzles/boards/mini/NumberButton.h"
#include "puzzles/boards/mini/Puzzle2Logic.h"
#include "puzzles/boards/mini/Puzzle3Block.h"
#include "puzzles/boards/mini/Puzzle3Logic.h"
#include "puzzles/boards/mini/Puzzle4Block.h"
#include "puzzles/boards/mini/Puzzle4Logic.h"
#include "puzzles/boards/mini/Puzzle5Logic.h"
#include "puzzles/boards/mini/StartButton.h"
#include "puzzles/boards/mini/SudokuButton.h"
#include "puzzles/boards/mini/SudokuOptions.h"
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
#include <vector>

namespace content {

namespace {

// Where a hero made by this room's builder is placed; the way-home pad stands one unit above it,
// at (-5, -3).
constexpr engine::Vector3 Entry{-5.0f, -4.0f, 0.0f};
// Centre of the keypad. The lamps and the collider at its foot are placed from this point in world
// space, while keys and readout are children of the pad, so moving it carries the whole group
// along.
constexpr engine::Vector3 KeypadAt{0.0f, 0.5f, 0.0f};
constexpr engine::Vector3 TabletAt{-5.0f, -1.5f, 0.0f};
constexpr engine::Vector3 PlinthAt{5.0f, 0.5f, 0.0f};
// Centre-to-centre distance of the keys. It must stay above the 1.0 side of a key's click area, or
// neighbouring areas would overlap and a click could land on two keys.
constexpr float KeySpacing = 1.2f;
constexpr engine::Vector3 ReadoutOffset{0.0f, 3.25f, 0.0f}; // on the wall over the keypad
// Handed to the reward payer. It is a separate string from the "NumberLockPuzzle" name given to
// the room's record, so changing one does not change the other.
constexpr const char* RoomKey = "numberlockpuzzle";

art::GroundMap NumberLockGround() {
    return WalledHall({-8.0f, -6.0f}, 15, 8, 32);
}

// The two lamps hang at (-2.8, -1.3) and (2.8, -1.3), on either side of the keypad and below its
// centre.
void AddLights(engine::Scene& scene) {
    AddHallLight(scene, {0.74f, 0.72f, 0.9f, 1.0f});
    for (float side : {-2.8f, 2.8f})
        AddHallLamp(scene, KeypadAt + engine::Vector3{side, -1.8f, 0.0f}, "KeypadLamp", 4.0f);
}

constexpr engine::Vector3 LockDoorwayAt{-5.5f, 2.6f, 0.0f};

// Where a key of the keypad sits: 1 2 3 / 4 5 6 / 7 8 9 / 0 in the middle of the bottom row.
engine::Vector3 KeyOffset(int digit) {
    // Slots count from 0, left to right and then down, so digits 1 to 9 take slots 0 to 8. Zero
    // takes slot 10, skipping slot 9, because 10 % 3 = 1 is the middle column and 10 / 3 = 3 is
    // the fourth row.
    const int slot = digit == 0 ? 10 : digit - 1;
    const float col = static_cast<float>(slot % 3) - 1.0f;
    const float row = static_cast<float>(slot / 3);
    // Offsets are local to the pad. Digit 7 has slot 6, so column -1 and row 2, which gives (-1.2,
    // -0.6); digit 0 ends at (0, -1.8).
    return {col * KeySpacing, 1.8f - row * KeySpacing, 0.0f};
}

// The keypad: a stone slab with ten keys that answer a click or a touch, and the lock behind them.
Puzzle2Logic& AddKeypad(engine::Scene& scene, engine::Object& canvas) {
    engine::Object& pad = scene.CreateObject("NumberLock");
    // Stays inactive until the room's builder has added its listener to the lock. The caller must
    // switch the returned lock's object on.
    pad.SetActive(false);
    pad.transform.SetPosition(KeypadAt);
    engine::SpriteRenderer& back = pad.AddComponent<engine::SpriteRenderer>();
    back.sprite = art::Art("StoryBoards.Keypad");
    back.sortingOrder = -2;
    // This collider belongs to the scene and not to the pad, hence the world position. Centred at
    // (0, -2), it lies just under the bottom key, whose centre is at y = -1.3.
    AddWall(scene, "KeypadFoot", KeypadAt + engine::Vector3{0.0f, -2.5f, 0.0f}, {4.0f, 0.4f});
    Puzzle2Logic& lock = pad.AddComponent<Puzzle2Logic>();
    // The winning number comes from a constant shared with the board art, so a new code is set
    // there and not here.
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
        // The key carries its digit as text, the same form in which the entry is held and shown.
        key.AddComponent<NumberButton>().number = std::to_string(digit);
    }
    // What is typed shows on the readout over the keypad, its rim lit once the lock opens.
    engine::ui::Text& entry = AddCentredText(canvas, "LockEntry", "", 40.0f, 0.9f);
    // One Text object links both sides: the lock writes to it as its input text, and the readout
    // below takes it as its source. They need no reference to each other.
    lock.inputText = engine::Ref<engine::ui::Text>(&entry);
    engine::Object& readout = pad.CreateChild("Readout");
    readout.transform.SetLocalPosition(ReadoutOffset);
    engine::SpriteRenderer& plate = readout.AddComponent<engine::SpriteRenderer>();
    plate.sprite = art::Art("StoryBoards.Readout");
    // Layers of the readout from back to front: plate at -1, lit rim at 0, digits at 1. The rim
    // can then cover the plate without hiding the number.
    plate.sortingOrder = -1;
    DigitReadout& digits = readout.AddComponent<DigitReadout>();
    digits.source = engine::Ref<engine::ui::Text>(&entry);
    digits.glyphPrefix = "StoryBoards.Readout.Digit.";
    // Four slots centred on the readout, half a unit apart: x = -0.75, -0.25, 0.25 and 0.75. The
    // -1.5 is the middle of indices 0 to 3, so it has to change along with the number of slots.
    for (int slot = 0; slot < 4; ++slot) {
        engine::SpriteRenderer& glyph =
            AddFlat(readout, "Slot" + std::to_string(slot), "StoryBoards.Readout.Digit.0",
                    {(static_cast<float>(slot) - 1.5f) * 0.5f, 0.0f, 0.0f}, 1);
        digits.slots.emplace_back(&glyph);
    }
    engine::SpriteRenderer& open = AddFlat(readout, "ReadoutLit", "StoryBoards.Readout.Lit", {}, 0);
    // Starts dark. The lock holds this object as its winnerText, and the room's builder uses the
    // same reference to light it again for a room restored as solved.
    open.GetObject().SetActive(false);
    lock.winnerText = engine::Ref<engine::Object>(&open.GetObject());
    return lock;
}

void BuildNumberLockPuzzleScene(engine::Scene& scene) {
    // A developer jump straight here finds no hub and no hero yet.
    if (!GameController::Instance()) {
        BuildHub(scene);
        NoteTowerJump();
    }
    // A hero who already exists is left where he is by this line; Entry applies to a newly built
    // one alone.
    if (!PlayerController::Instance()) BuildHero(scene).transform.SetPosition(Entry);
    AddRoomFraming(scene, AddRoomAndCameras(scene, RoomPath(NumberLockPuzzleScene).c_str(),
                                            engine::Color(0.05f, 0.05f, 0.09f, 1.0f)));
    AddRoomNameBanner(scene, NumberLockPuzzleScene);
    art::BuildGround(scene, NumberLockGround());
    AddLights(scene);
    // The whole hall in view and still, so a click lands on the key it points at.
    engine::Object& hallView =
        AddCamera(scene.CreateObject("HallViewRig"), "HallView", {0.5f, 0.2f, 0.0f}, 6.8f);
    // The same value as the story room's still camera, and well below the 40 of the picture's
    // close view.
    hallView.GetComponent<engine::VirtualCamera>()->priority = 15;
    hallView.SetActive(true);

    engine::Object& tablet = scene.CreateObject("CodeTablet");
    tablet.transform.SetPosition(TabletAt);
    AddLook(tablet, "StoryBoards.Tablet");
    AddWall(scene, "CodeTabletFoot", TabletAt + engine::Vector3{0.0f, 0.2f, 0.0f}, {0.6f, 0.4f});

    engine::Object& room = scene.CreateObject("NumberLockPuzzleRoom");
    room.SetActive(false); // the scene's references go in before the room starts
    SavePuzzleController& save = AddRoomRecord(room, NumberLockPuzzleRoomIndex, "NumberLockPuzzle");
    // The save record has to exist first, since both the payer and the paid reward take it. Payer
    // and reward also share PlinthAt, so that the two agree on the place.
    PuzzleRewardController& reward = AddRewardPayer(room, save, RoomKey, PlinthAt);
    AddPaidReward(scene, reward, save, PlinthAt, NumberLockPuzzleRewardItemId);

    engine::Object& canvas = AddScreenCanvas(scene, "NumberLockCanvas", 2);
    Puzzle2Logic& lock = AddKeypad(scene, canvas);
    // The listeners run long after this function has returned, so they hold a Ref by value and
    // test it before use, rather than capturing a local reference.
    const engine::Ref<PuzzleRewardController> rewardRef(&reward);
    lock.Opened.AddListener([rewardRef] {
        engine::Log::Info("Number lock opened");
        if (rewardRef) rewardRef->PuzzleSolved();
    });
    // Taken from the lock so that restoring lights exactly the object that solving lights. The
    // restore path shows the rim without raising Opened, so PuzzleSolved is not called a second
    // time from here.
    const engine::Ref<engine::Object> shown = lock.winnerText;
    reward.OnRestoredSolved.AddListener([shown] {
        if (shown) shown->SetActive(true);
    });
    AddWayHomePad(scene, NumberLockPuzzleScene, Entry + engine::Vector3{0.0f, 1.0f, 0.0f});
    AddNorthDoorway(scene, "DoorToStoryPicture", LockDoorwayAt, LockToStoryGate, StoryToLockGate);
    // Switched on last, when references and listeners are in place. The lock comes before the
    // room, so anything the room restores on starting finds the keypad already active.
    lock.GetObject().SetActive(true);
    room.SetActive(true);
}

// The story room beside the lock: the jumbled picture on its wall opens the sliding-tile view, and
// the solved picture opens the stone door to the boards' hall east of it.
constexpr engine::Vector3 StoryEntry{-8.0f, 0.0f, 0.0f};
// Straight above StoryEntry, so a hero placed at the entry stands in front of the doorway back to
// the lock.
constexpr engine::Vector3 StoryDoorwayAt{-8.0f, 2.6f, 0.0f};
constexpr engine::Vector3 HangingPictureAt{-4.0f, 2.2f, 0.0f};
// Must match the gap in the dividing wall of StoryPictureGround. The door is built 1 wide and 3
// high there, so centred at y = -2 it fills the cells at y = -3, -2 and -1.
constexpr engine::Vector3 StoryDoorAt{0.0f, -2.0f, 0.0f};
// Where the view's board stands, away from the room so that nothing of it is in the board's way.
constexpr engine::Vector3 BoardAt{0.0f, 60.0f, 0.0f};
// Tiles per side, 9 tiles in all. The centring offsets in AddPictureTile and the -2 to 2 loops of
// the frame are written for a side of 3, so a different side needs those changed too.
constexpr int PictureSide = 3;

// The map is 21 columns by 13 rows. Column 10 is the wall between the two halves and falls on x =
// 0 from the origin at -10. Counting up from the last row at y = -6, the three rows without that
// wall are y = -3, -2 and -1, which is where the stone door stands. Move the gap and StoryDoorAt
// together.
art::GroundMap StoryPictureGround() {
    art::GroundMap map;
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
    // Index runs left to right from the top row: tile 0 goes to (-Step, +Step), tile 4 to the
    // centre, and tile 8 to (+Step, -Step) at the bottom right.
    const int col = index % PictureSide, row = index / PictureSide;
    engine::Object& tile = board.CreateChild("PictureTile" + std::to_string(index));
    tile.transform.SetLocalPosition({static_cast<float>(col - 1) * TokenLogic::Step,
                                     static_cast<float>(1 - row) * TokenLogic::Step, 0.0f});
    engine::Object& sensorRoot = tile.CreateChild("Sensors");
    Puzzle1Block& block = sensorRoot.AddComponent<Puzzle1Block>();
    // The mask given here is bit 0, the layer of tiles and frame cells alike, since neither has
    // its layer changed.
    block.puzzleMask = puzzleMask;
    // Pairs a sensor's offset with the Puzzle1Block field that is to hold it, by pointer to
    // member, so one loop can fill four differently named fields. Left must go with sensorLeft and
    // so on, or a tile would test the wrong neighbour.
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
        // A whole Step away is the centre of the next cell. As children of the tile, the sensors
        // travel with it and keep pointing at its current neighbours.
        point.transform.SetLocalPosition(side.at);
        block.*side.slot = engine::Ref<engine::Object>(&point);
    }
    engine::SpriteRenderer& look = tile.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art("StoryBoards.Picture." + std::to_string(index));
    look.sortingOrder = 52;
    engine::BoxCollider2D& body = tile.AddComponent<engine::BoxCollider2D>();
    // Smaller than the cell by 0.2, so tiles lying side by side keep a gap between their colliders
    // and a tap or a sensor meets one tile and not two.
    body.size = {TokenLogic::Step - 0.2f, TokenLogic::Step - 0.2f};
    body.isTrigger = true;
    TokenLogic& token = tile.AddComponent<TokenLogic>();
    PointerInteractuable& tap = tile.AddComponent<PointerInteractuable>();
    // The tap goes straight to the tile's own token, so tiles need no lookup by index.
    tap.eventWhenPointerClicks.Bind(engine::Ref<TokenLogic>(&token), &TokenLogic::MoveClick);
    return token;
}

// The view: the backdrop, the board in its frame under its own camera, and the cursor.
Puzzle1GameActions& AddPictureView(engine::Scene& scene) {
    engine::Object& viewObject = scene.CreateObject("StoryPictureView");
    // The caller switches the view on once its completion listener is attached.
    viewObject.SetActive(false);
    viewObject.transform.SetPosition(BoardAt);
    Puzzle1GameActions& view = viewObject.AddComponent<Puzzle1GameActions>();
    view.gameData = engine::Resources::Load<GameData>(GameDataPath);

    engine::Object& dark = viewObject.CreateChild("DarkScreen");
    engine::SpriteRenderer& backdrop = dark.AddComponent<engine::SpriteRenderer>();
    backdrop.sprite = art::Art("Fx.StoryBoards.Backdrop");
    // The view has its own band of sorting orders: backdrop 50, frame 51, tiles 52, cursor 60. The
    // rooms' pieces set here use -2 to 1, so nothing of theirs is drawn over the board.
    backdrop.sortingOrder = 50;
    dark.transform.SetLocalScale({80.0f, 45.0f, 1.0f});
    view.darkScreen = engine::Ref<engine::Object>(&dark);

    engine::Object& container = viewObject.CreateChild("PictureBoard");
    const int mask = 1 << 0;
    for (int r = -2; r <= 2; ++r)
        for (int c = -2; c <= 2; ++c) {
            // Skips the inner 3 by 3, where the tiles go, and leaves the ring of 25 - 9 = 16 cells
            // around it.
            if (std::abs(r) < 2 && std::abs(c) < 2) continue;
            engine::Object& cell = container.CreateChild("FrameCell");
            cell.transform.SetLocalPosition(
                {static_cast<float>(c) * TokenLogic::Step, static_cast<float>(r) * TokenLogic::Step, 0.0f});
            engine::SpriteRenderer& look = cell.AddComponent<engine::SpriteRenderer>();
            look.sprite = art::Art("StoryBoards.PictureFrame");
            look.sortingOrder = 51;
            // An edge tile's outward sensor lands on the centre of one of these cells. The
            // collider there makes the rim read as occupied; without it the space outside the
            // board would look like a free cell to slide into.
            engine::BoxCollider2D& body = cell.AddComponent<engine::BoxCollider2D>();
            body.size = {TokenLogic::Step - 0.2f, TokenLogic::Step - 0.2f};
            body.isTrigger = true;
        }
    Puzzle1Logic& board = container.AddComponent<Puzzle1Logic>();
    board.useInstancedPuzzle = true;
    // Tiles are handed over in index order, from the top left to the bottom right, and the lines
    // below rely on the last entry being the bottom-right tile.
    for (int i = 0; i < PictureSide * PictureSide; ++i)
        board.instantiatedTokens.emplace_back(&AddPictureTile(container, i, mask));
    // The tile that makes the empty place is number 8, the last one made. Its picture is named by
    // the same number, PictureSide * PictureSide - 1, so hidden tile and image must change
    // together.
    board.tokenHide = engine::Ref<engine::Object>(&board.instantiatedTokens.back()->GetObject());
    board.tokenHideImage = art::Art("StoryBoards.Picture." + std::to_string(PictureSide * PictureSide - 1));
    view.puzzle = engine::Ref<Puzzle1Logic>(&board);
    view.puzzleContainer = engine::Ref<engine::Object>(&container);

    engine::Object& focus = AddCamera(viewObject, "PictureCamera", {}, 8.0f);
    // At 40 it outranks the room's still camera at 15 while it is active, so showing the view
    // takes the screen over and hiding it gives the room back.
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

// The boards' hall, east of the stone door: the rotation board, the memory board with its start
// stone and the number square, lying on the floor under the room's still camera so that a click
// lands on the piece it points at.
constexpr engine::Vector3 StoryViewCentre{0.0f, 1.0f, 0.0f}; // where the room's framing holds it
// Used both for the still camera and for placing text in AddHallText. Giving the camera another
// size or centre on its own would shift the labels off their boards.
constexpr float StoryViewSize = GameplayViewSize;
// The boards' places are local to the hall object, which stays at the origin, so the same numbers
// also serve as world positions when text is placed over them.
constexpr engine::Vector3 RotationAt{1.8f, 0.7f, 0.0f};
constexpr float RotorSpacing = 1.2f;
constexpr engine::Vector3 MemoryAt{2.75f, -2.75f, 0.0f};
constexpr engine::Vector3 SquareAt{7.0f, -2.2f, 0.0f};
constexpr float CellSpacing = 0.9f;

// A line of text on the screen over a point of the hall, as the still camera shows it.
engine::ui::Text& AddHallText(engine::Object& canvas, const std::string& name, const std::string& text,
                              float size, engine::Vector3 at) {
    engine::ui::Text& shown = AddCentredText(canvas, name, text, size, 0.5f);
    // Half the height and width of what the camera shows, with the screen taken as 16 by 9. On
    // another aspect ratio the labels drift sideways from their boards.
    const float halfHeight = StoryViewSize, halfWidth = StoryViewSize * 16.0f / 9.0f;
    // Maps world to screen fractions: the view centre (0, 1) gives (0.5, 0.5), and a point half a
    // view height above it gives y = 1.
    const float x = 0.5f + (at.x - StoryViewCentre.x) / (2.0f * halfWidth);
    const float y = 0.5f + (at.y - StoryViewCentre.y) / (2.0f * halfHeight);
    if (engine::ui::RectTransform* rect = shown.GetObject().GetComponent<engine::ui::RectTransform>()) {
        // The anchors span 24% of the screen's width around the point and have no height of their
        // own, so the line stays centred on it. Text without a RectTransform keeps the centred
        // place it was made with.
        rect->anchorMin = {x - 0.12f, y};
        rect->anchorMax = {x + 0.12f, y};
    }
    shown.color = {1.0f, 0.92f, 0.7f, 1.0f};
    return shown;
}

// A clickable piece lying on the floor. The size is the side of its square click area in units; it
// does not scale the sprite, so art and area have to be matched by the caller.
engine::Object& AddFloorPiece(engine::Object& parent, const std::string& name, engine::Vector3 local,
                              const std::string& art, float size) {
    engine::Object& piece = parent.CreateChild(name);
    piece.transform.SetLocalPosition(local);
    engine::SpriteRenderer& look = piece.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art(art);
    look.sortingOrder = -1;
    engine::BoxCollider2D& area = piece.AddComponent<engine::BoxCollider2D>();
    area.size = {size, size};
    area.isTrigger = true;
    return piece;
}

// Returned inactive, unlike the other two boards, which the caller switches on at once. Activating
// it is what sets the countdown going.
engine::Object& AddRotationBoard(engine::Object& hall, engine::Object& canvas) {
    engine::Object& board = hall.CreateChild("RotationBoard");
    board.SetActive(false);
    board.transform.SetLocalPosition(RotationAt);
    // The board checks its pieces in child order and a piece only bounces when every child before it
    // is a right channel, so the channels come first; where they lie is the picture's business.
    const struct {
        const char* name;
        const char* art;
        int type;
        float slot;
    } pieces[] = {
        {"ChannelA", "StoryBoards.Rotor.Straight", Puzzle3Block::Rotatable, 1.0f},
        {"ChannelB", "StoryBoards.Rotor.Straight", Puzzle3Block::Rotatable, 2.0f},
        {"ChannelC", "StoryBoards.Rotor.Straight", Puzzle3Block::Rotatable, 3.0f},
        {"Source", "StoryBoards.Rotor.Source", Puzzle3Block::Fixed, 0.0f},
        {"Star", "StoryBoards.Rotor.Star", Puzzle3Block::Decoration, 4.0f},
    };
    for (const auto& p : pieces) {
        // Slots run to the right from RotationAt: the source at x = 1.8, the channels at 3.0, 4.2
        // and 5.4, the star at 6.6. Child order and position are independent, which lets the
        // source be made fourth and still lie first.
        engine::Object& piece =
            AddFloorPiece(board, p.name, {p.slot * RotorSpacing, 0.0f, 0.0f}, p.art, 1.1f);
        Puzzle3Block& block = piece.AddComponent<Puzzle3Block>();
        block.typeToken = p.type;
        block.valuesCorrect = {1, 0, 1, 0}; // a straight channel lies right either way round
    }
    Puzzle3Logic& logic = board.AddComponent<Puzzle3Logic>();
    logic.initialTimer = 90;
    // 2.4 is two spacings, the middle of the five slots, so the timer stands centred above the
    // row, and the result 1.9 lower, beneath it.
    const engine::Vector3 over = RotationAt + engine::Vector3{2.4f, 1.1f, 0.0f};
    logic.timerText = engine::Ref<engine::ui::Text>(&AddHallText(canvas, "RotationTimer", "", 26.0f, over));
    engine::ui::Text& result =
        AddHallText(canvas, "RotationResult", "Lit!", 26.0f, over + engine::Vector3{0.0f, -1.9f, 0.0f});
    // The logic gets this as an object to show and not as a text to fill, so the wording is set
    // here and the object hidden until the win.
    result.GetObject().SetActive(false);
    logic.winnerText = engine::Ref<engine::Object>(&result.GetObject());
    return board;
}

// Builds the controller for one button; the states differ between buttons in nothing but the
// sprites, which are chosen by index. Setting the Shine trigger shows the lit sprite, and the
// button falls back to idle by itself.
std::shared_ptr<engine::AnimatorController> ShineController(int index) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("Shine", engine::AnimatorParameterType::Trigger);
    engine::AnimatorState& idle = controller->AddState("Idle", 1.0f, true);
    idle.sprites = {engine::SpriteTrack::Evenly({art::Art("StoryBoards.Memory." + std::to_string(index))})};
    engine::AnimatorState& lit = controller->AddState("Shine", 0.3f);
    lit.sprites = {
        engine::SpriteTrack::Evenly({art::Art("StoryBoards.Memory." + std::to_string(index) + ".Lit")})};
    controller->defaultState = "Idle";
    engine::AnimatorTransition& in = controller->AddAnyStateTransition("Shine");
    in.conditions.push_back({"Shine", engine::AnimatorConditionMode::If, 0.0f});
    // Lets a Shine that arrives while the button is still lit start the state again, so the same
    // button twice in a row is not swallowed.
    in.canTransitionToSelf = true;
    engine::AnimatorTransition& out = controller->AddTransition("Shine", "Idle");
    out.hasExitTime = true;
    // Exit time is a fraction of the state, so 1.0 lets the 0.3 long Shine play to its end before
    // Idle returns. No condition is needed for the way out.
    out.exitTime = 1.0f;
    return controller;
}

// The memory board and its start stone: the board's children are its four buttons alone.
engine::Object& AddMemoryBoard(engine::Object& hall, engine::Object& canvas) {
    engine::Object& station = hall.CreateChild("MemoryStation");
    station.SetActive(false);
    station.transform.SetLocalPosition(MemoryAt);
    engine::Object& board = station.CreateChild("MemoryBoard");
    for (int i = 0; i < 4; ++i) {
        engine::Object& button = board.CreateChild("MemoryButton" + std::to_string(i));
        // Buttons 0 and 1 are the top row, 2 and 3 the bottom one, with the even ones on the left.
        // Centres are 1.1 apart and areas 1.0 wide, which leaves a 0.1 gap between them.
        button.transform.SetLocalPosition({(i % 2 == 0 ? -0.55f : 0.55f), (i < 2 ? 0.55f : -0.55f), 0.0f});
        // Sprite and animator sit on a child, while collider and Puzzle4Block stay on the button
        // itself.
        engine::Object& face = button.CreateChild("Face");
        engine::SpriteRenderer& look = face.AddComponent<engine::SpriteRenderer>();
        look.sprite = art::Art("StoryBoards.Memory." + std::to_string(i));
        look.sortingOrder = -1;
        face.AddComponent<engine::Animator>().controller = ShineController(i);
        engine::BoxCollider2D& area = button.AddComponent<engine::BoxCollider2D>();
        area.size = {1.0f, 1.0f};
        area.isTrigger = true;
        area.SetEnabled(false); // on only during the player's turn
        button.AddComponent<Puzzle4Block>();
    }
    Puzzle4Logic& logic = board.AddComponent<Puzzle4Logic>();
    logic.difficultyNumber = 0;
    logic.challengeValue = 3;
    const engine::Vector3 over = MemoryAt + engine::Vector3{0.0f, 1.6f, 0.0f};
    engine::ui::Text& message = AddHallText(canvas, "MemoryMessage", "", 26.0f, over);
    message.GetObject().SetActive(false);
    logic.messageText = engine::Ref<engine::ui::Text>(&message);
    engine::ui::Text& result =
        AddHallText(canvas, "MemoryResult", "", 26.0f, over + engine::Vector3{0.0f, -0.6f, 0.0f});
    result.GetObject().SetActive(false);
    logic.winLoseGame = engine::Ref<engine::ui::Text>(&result);

    // The start stone hangs from the station and not from the board, because as a fifth child of
    // the board it would be among the buttons.
    engine::Object& start =
        AddFloorPiece(station, "MemoryStart", {0.0f, -1.7f, 0.0f}, "StoryBoards.Start", 1.1f);
    start.AddComponent<StartButton>();
    return station;
}

// Builds the square from the outside in: the shared frame and the number keys come first, because
// the cells made afterwards copy references to both.
engine::Object& AddNumberSquare(engine::Object& hall, engine::Object& canvas) {
    engine::Object& board = hall.CreateChild("NumberSquare");
    board.SetActive(false);
    board.transform.SetLocalPosition(SquareAt);
    Puzzle5Logic& logic = board.AddComponent<Puzzle5Logic>();
    // Pushed in order from 0, so an image's index equals its digit. Leaving out the unused 0 would
    // shift all the others by one.
    for (int digit = 0; digit < 10; ++digit)
        logic.numberImages.push_back(art::Art("StoryBoards.Digit." + std::to_string(digit)));
    engine::Object& chosen = board.CreateChild("ChosenFrame");
    engine::SpriteRenderer& frame = chosen.AddComponent<engine::SpriteRenderer>();
    frame.sprite = art::Art("StoryBoards.ChosenFrame");
    frame.sortingOrder = 1;
    chosen.SetActive(false);
    logic.selectImage = engine::Ref<engine::Object>(&chosen);

    std::vector<engine::Ref<SudokuOptions>> options;
    for (int n = 1; n <= 5; ++n) {
        engine::Object& key =
            AddFloorPiece(board, "Number" + std::to_string(n),
                          {static_cast<float>(n - 3) * CellSpacing, -3.0f * CellSpacing, 0.0f},
                          "StoryBoards.Key." + std::to_string(n), 0.9f);
        key.AddComponent<SudokuOptions>().numberValue = n;
        options.emplace_back(key.GetComponent<SudokuOptions>());
        logic.optionButtons.emplace_back(&key.AddComponent<engine::ui::Button>());
    }
    engine::Object& cells = board.CreateChild("Cells");
    logic.sudokuTokens = engine::Ref<engine::Object>(&cells);
    for (int i = 0; i < SudokuRules::Cells; ++i) {
        // Five cells to a row, from the top left. Cell 7 has column 2 and row 1, so it lies at (0,
        // 0.9).
        const float x = static_cast<float>(i % 5 - 2) * CellSpacing;
        const float y = static_cast<float>(2 - i / 5) * CellSpacing;
        engine::Object& cell =
            AddFloorPiece(cells, "Cell" + std::to_string(i), {x, y, 0.0f}, "StoryBoards.Cell", 0.85f);
        // The children are made in the order Number, Shade, WrongMark, and no reference to them is
        // handed to the button or the logic, so keep their names and order. The number has a
        // renderer but no sprite yet.
        engine::Object& number = cell.CreateChild("Number");
        number.AddComponent<engine::SpriteRenderer>().sortingOrder = 0;
        cell.CreateChild("Shade");
        engine::Object& mark = cell.CreateChild("WrongMark");
        engine::SpriteRenderer& cross = mark.AddComponent<engine::SpriteRenderer>();
        cross.sprite = art::Art("StoryBoards.WrongMark");
        cross.sortingOrder = 1;
        mark.SetActive(false);
        SudokuButton& button = cell.AddComponent<SudokuButton>();
        // All cells share the one frame object, so a single cell can be marked as chosen at a
        // time. This needs logic.selectImage to be set before the loop.
        button.selectImage = logic.selectImage;
        button.buttons = options;
        cell.AddComponent<engine::ui::Button>();
    }
    engine::ui::Text& solved =
        AddHallText(canvas, "SquareSolved", "Solved!", 26.0f, SquareAt + engine::Vector3{0.0f, 2.6f, 0.0f});
    solved.GetObject().SetActive(false);
    logic.winnerText = engine::Ref<engine::Object>(&solved.GetObject());
    return board;
}

// The hall's three boards. The square and the memory board wait from the start; the rotation board's
// countdown starts when the hero first walks into the hall, so that it is not lost before he gets there.
void AddBoardsHall(engine::Scene& scene) {
    engine::Object& canvas = AddScreenCanvas(scene, "BoardsHallCanvas", 2);
    engine::Object& hall = scene.CreateObject("BoardsHall");
    const engine::Ref<engine::Object> rotation(&AddRotationBoard(hall, canvas));
    AddMemoryBoard(hall, canvas).SetActive(true);
    AddNumberSquare(hall, canvas).SetActive(true);
    // The area reaches from x = 1 to 9 and y = -5 to 2, so it begins just past the stone door at x
    // = 0 and covers all three boards.
    CollisionListener& entered = AddArea(hall, "HallEntered", {5.0f, -1.5f, 0.0f}, {8.0f, 7.0f});
    // Walked through, and out of the way of the clicks on the boards it covers.
    entered.GetObject().GetComponent<engine::BoxCollider2D>()->isTrigger = true;
    entered.GetObject().layer = engine::LayerMask::NameToLayer("Ignore Raycast");
    entered.TriggerEnter.AddListener([rotation](engine::Collider2D& other) {
        // The tag keeps other colliders from starting the countdown, and the ActiveSelf test makes
        // walking in again harmless while the board is already running.
        if (rotation && !rotation->ActiveSelf() && other.GetObject().CompareTag("Player"))
            rotation->SetActive(true);
    });
}

void BuildStoryPictureScene(engine::Scene& scene) {
    PrepareTowerRoom(scene, StoryPictureScene, StoryEntry, engine::Color(0.05f, 0.05f, 0.09f, 1.0f));
    art::BuildGround(scene, StoryPictureGround());
    engine::Object& hall = scene.CreateObject("StoryLight");
    engine::Light2D& ambient = hall.AddComponent<engine::Light2D>();
    ambient.lightType = engine::Light2DType::Global;
    ambient.color = {0.78f, 0.74f, 0.88f, 1.0f};
    engine::Object& roomView =
        AddCamera(scene.CreateObject("StoryViewRig"), "StoryView", StoryViewCentre, StoryViewSize);
    roomView.GetComponent<engine::VirtualCamera>()->priority = 15;
    roomView.SetActive(true);

    AddNorthDoorway(scene, "DoorToNumberLock", StoryDoorwayAt, StoryToLockGate, LockToStoryGate);
    // At x = 8.5 this doorway is in the half beyond the stone door, so a hero coming from the
    // story side gets to it after the picture is solved.
    AddSlidePuzzleRoomDoorway(scene, {8.5f, 2.6f, 0.0f});
    Door& door = AddStoneDoor(scene, "BoardsHallDoor", StoryDoorAt, {1.0f, 3.0f});

    AddBoardsHall(scene);
    // The view has to exist before the hanging picture, whose interaction is bound to it below.
    Puzzle1GameActions& view = AddPictureView(scene);
    engine::Object& picture = scene.CreateObject("HangingPicture");
    picture.transform.SetPosition(HangingPictureAt);
    engine::SpriteRenderer& hanging = AddLook(picture, "StoryBoards.HangingPicture", 0.0f);
    engine::Object& spot = picture.CreateChild("PictureSpot");
    // The spot to interact with is 0.8 below the picture, at (-4, 1.4), so the hero can use it
    // from the floor while the picture hangs on the wall.
    spot.transform.SetLocalPosition({0.0f, -0.8f, 0.0f});
    const engine::Ref<Puzzle1GameActions> viewRef(&view);
    AddInteractable(spot, {1.6f, 1.0f}).InteractionReceived.Bind(viewRef, &Puzzle1GameActions::ShowPuzzle);
    // The story room's own end of the scene: the door opens on the solve, and the view closes.
    const engine::Ref<Door> doorRef(&door);
    const engine::Ref<engine::SpriteRenderer> hangingRef(&hanging);
    // The view's own event holds a Ref back to the view in order to hide it. Each Ref is tested
    // separately, so a missing picture or door does not stop the remaining steps.
    view.PuzzleCompleted.AddListener([doorRef, viewRef, hangingRef] {
        engine::Log::Info("Story picture solved");
        if (hangingRef) hangingRef->sprite = art::Art("StoryBoards.HangingPicture.Whole");
        if (doorRef) doorRef->Open();
        if (viewRef) viewRef->HidePuzzle();
    });
    // Comes after the listener above, so a completion cannot be raised before something is there
    // to open the door.
    view.GetObject().SetActive(true);
}

} // namespace

void RegisterStoryBoardsRoom(engine::Runtime& runtime) {
    RegisterTowerRoom(runtime, NumberLockPuzzleScene, BuildNumberLockPuzzleScene);
    RegisterTowerRoom(runtime, StoryPictureScene, BuildStoryPictureScene);
    engine::ResourceStore& store = runtime.GetResources();
    // Each gate is stored with the path of the room whose doorway names it first, not of the room
    // it leads to: LockToStoryGate goes with the number lock room, where that doorway stands.
    // Swapping the two paths would break the pairing in both directions.
    AddGateData(store, LockToStoryGate, RoomPath(NumberLockPuzzleScene).c_str());
    AddGateData(store, StoryToLockGate, RoomPath(StoryPictureScene).c_str());
}

} // namespace content
