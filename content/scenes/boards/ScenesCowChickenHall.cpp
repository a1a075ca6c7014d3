/*
 * Builds the cow-and-chicken hall and its three animal pens, and lends the same pens to a battle.
 * Each pen is read from a text map into two objects far from the hall, one for the flat tiles and
 * one for the camera, pointer, fences, nests and animals, and both stay off until the pen is
 * opened. Clicking an animal activates it, and an animal resting on a nest makes that nest call
 * the room controller's check for its pen. The controller finds pens, pedestals and doors by their
 * place in its lists, so they must be built in index order. The hall fills those lists while the
 * room object is off and switches it on last.
 */
#include "content/scenes/boards/ScenesCowChickenHall.h"
#include "content/art/ArtLibrary.h"
#include "content/art/kit/GroundMap.h"
#include "content/kit/BattleBoards.h"
#include "content/kit/RoomKit.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/TowerWays.h"
#include "content/kit/WorldPieces.h"
#include "content/names/TowerRooms.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/tween/TweenSettings.h"
#include "foundation/tween/TweenUtilities.h"
#include "items/pickups/ItemSource.h"
#include "player/interaction/InteractionSource.h"
#include "puzzles/boards/common/PointerBSPuzzleOnlyClick.h"
#include "puzzles/boards/common/PointerInteractuable.h"
#include "puzzles/boards/cowchicken/CowChickenRules.h"
#include "puzzles/boards/cowchicken/CowNChickenPuzzleController.h"
#include "puzzles/boards/cowchicken/DetectionCowNChicken.h"
#include "puzzles/boards/cowchicken/PieceCowNChicken.h"
#include "puzzles/rooms/shared/TriggerEventCollisionStay.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include "world/gates/Gate.h"
#include "world/gates/GateConnector.h"
#include "world/gates/GateData.h"
#include <memory>
#include <string>
#include <vector>

namespace content {

namespace {

// The maps are laid out with the rules' own step length, so the spacing of the cells follows that
// constant if it changes.
constexpr float Cell = CowChickenRules::StepLength;
constexpr float BoardViewSize = 2.6f;
constexpr float BoardCameraZ = -30.0f;
constexpr int IgnoreRaycastLayer = 2;
// One value serves both components on a nest, the stay trigger and the detection, so the two time
// the same wait.
constexpr float NestStaySeconds = 1.0f;
constexpr float BlockHalf = 0.25f; // a block's body: half a cell and a little less
constexpr float RayStart = 0.3f;   // just outside the body, where the cell beside it begins
constexpr int BlockOrder = 2;

// ---- The hall ----

constexpr engine::Vector3 HallEntry{6.0f, -5.7f, 0.0f};
constexpr engine::Vector3 DoorwayAt{6.0f, -3.9f, 0.0f};
// The first two pedestals stand south of the lower gate at y -2.5, the third between the gates at
// y -0.6, and the reward's plinth north of the upper gate at y 1.5. Moving a pedestal across a
// gate changes which pens can be reached before that gate opens.
constexpr engine::Vector3 PedestalsAt[3] = {{2.0f, -4.6f, 0.0f}, {-4.0f, -4.6f, 0.0f}, {-5.5f, -0.6f, 0.0f}};
constexpr engine::Vector3 GatesAt[2] = {{-8.0f, -2.5f, 0.0f}, {-8.0f, 1.5f, 0.0f}};
constexpr engine::Vector3 PlinthAt{-4.5f, 3.0f, 0.0f};
// With a spacing of 16 the boards stand at x 60, 76 and 92, outside the hall's walls and apart
// from each other.
constexpr engine::Vector3 FirstBoardAt{60.0f, 0.0f, 0.0f};
constexpr float BoardSpacing = 16.0f;
constexpr engine::Vector3 HallViewAt{0.0f, 0.4f, 0.0f};
constexpr float HallViewSize = 8.4f;

// The three open cells in each replaced row are the gaps that the three-wide stone gates fill. The
// rows are four apart, as are the gates' heights of 1.5 and -2.5, so a change to the rows needs
// the same change in GatesAt.
art::GroundMap HallGround() {
    art::GroundMap map = WalledHall({-10.0f, -7.5f}, 19, 12, 51);
    map.rows[6] = map.rows[10] = "#ooo#################"; // the pens' walls, open at the west
    return map;
}

// ---- The pens ----

// A pen, north up: '#' fence, '.' straw, 'o' a nest, 'c' a chicken, 'K' and 'k' a cow's two cells
// (its head on 'k'), '*' a chicken sitting on a nest.
const std::vector<std::string> Pens[3] = {
    {"#######", "#....o#", "#.....#", "#.....#", "#c....#", "#######"},
    {"#######", "#c.o.o#", "#.....#", "#.....#", "#...Kk#", "#######"},
    {"########", "#c...oo#", "#......#", "#.Kk...#", "#......#", "#co....#", "########"},
};
constexpr engine::Vector3 ExitOffset{3.7f, -2.0f, 0.0f};

// Appends one scale pulse that starts from the natural size. The order of calls decides each
// pulse's index in the list.
void AddPulse(TweenUtilities& tween, engine::Vector3 to, float seconds, int loops) {
    TweenSettings pulse;
    pulse.tweenType = TweenType::Scale;
    pulse.initialValue = {1.0f, 1.0f, 1.0f};
    pulse.endValue = to;
    pulse.tweenDuration = seconds;
    pulse.loops = loops;
    pulse.loopType = engine::LoopType::Yoyo;
    pulse.ease = engine::Ease::InOutSine;
    tween.tweens.push_back(std::move(pulse));
}

// Collects what one pen adds to the controller, in map order from the top row down and left to
// right. The caller moves each list into the controller's lists for that pen.
struct BuiltPen {
    std::vector<engine::Ref<TriggerEventCollisionStay>> nests;
    std::vector<engine::Ref<TweenUtilities>> pieces;
};

using PenClicks = std::shared_ptr<std::vector<engine::Ref<PointerInteractuable>>>;

// Switches every animal of one pen at once. References that no longer resolve are skipped.
void SetClickable(const PenClicks& clicks, bool on) {
    for (const engine::Ref<PointerInteractuable>& click : *clicks)
        if (PointerInteractuable* c = click.Get()) c->canInteract = on;
}

// Makes one animal with its body centred on the given point, which for a cow is the middle of its
// two cells. The click list is shared rather than copied: the listeners of the first animal are
// bound before later animals exist, yet must reach those too when they run.
PieceCowNChicken& AddAnimal(engine::Object& board, engine::Object& pointer, const PenClicks& clicks,
                            engine::Vector3 at, bool cow) {
    engine::SpriteRenderer& look = AddFlat(board, cow ? "Cow" : "Chicken",
                                           cow ? "CowChicken.Cow" : "CowChicken.Chicken", at, BlockOrder);
    engine::Object& animal = look.GetObject();
    // The same tag marks the fences, and it is what the pointer and the nests look for.
    animal.tag = PieceCowNChicken::BlockTag;
    // For a cow this comes to half a cell plus 0.25: from the body's centre to the centre of an
    // end cell, then the usual half block.
    const float halfWidth = cow ? Cell + BlockHalf - 0.5f * Cell : BlockHalf;
    animal.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    animal.AddComponent<engine::PolygonCollider2D>().SetPoints(
        {{-halfWidth, -BlockHalf}, {halfWidth, -BlockHalf}, {halfWidth, BlockHalf}, {-halfWidth, BlockHalf}});
    TweenUtilities& tween = animal.AddComponent<TweenUtilities>();
    AddPulse(tween, {1.12f, 1.12f, 1.0f}, 0.3f, -1);  // carried
    AddPulse(tween, {1.25f, 1.25f, 1.0f}, 0.25f, 12); // the pen is solved
    PieceCowNChicken& piece = animal.AddComponent<PieceCowNChicken>();
    // The side rays start 0.05 beyond the body, so they do not begin inside the animal itself. A
    // chicken gets 0.25 + 0.3 - 0.25 = 0.3, and a cow half a cell more.
    const float reach = halfWidth + RayStart - BlockHalf;
    if (cow) {
        // A cow needs a ray above and below each of its cells, since a block may stand against
        // only one of them. Sideways one ray per end is enough, as the cow is one cell high.
        for (float x : {-0.5f * Cell, 0.5f * Cell}) {
            piece.rayOffsetUp.push_back({x, RayStart});
            piece.rayOffsetDown.push_back({x, -RayStart});
        }
    } else {
        piece.rayOffsetUp = {{0.0f, RayStart}};
        piece.rayOffsetDown = {{0.0f, -RayStart}};
    }
    piece.rayOffsetLeft = {{-reach, 0.0f}};
    piece.rayOffsetRight = {{reach, 0.0f}};
    PointerInteractuable& click = animal.AddComponent<PointerInteractuable>();
    click.eventWhenPointerClicks.Bind(engine::Ref<PieceCowNChicken>(&piece),
                                      &PieceCowNChicken::ActivateToken);
    clicks->emplace_back(&click);
    // While an animal is carried the pointer rests, since the movement input is the animal's, and no
    // animal answers a click: the pointer's click shares the put-down's press. Put down, the pointer
    // is back on it.
    const engine::Ref<engine::Object> pointerRef(&pointer);
    const engine::Ref<PieceCowNChicken> pieceRef(&piece);
    piece.eventWhenSelected.AddListener([pointerRef, clicks] {
        SetClickable(clicks, false);
        if (engine::Object* p = pointerRef.Get()) p->SetActive(false);
    });
    // Clicks come back before the pointer is looked up, so the animals answer again even if the
    // pointer is gone. The pointer is moved while still off and so reappears at the animal. If its
    // board is no longer active, it is moved but left off.
    piece.eventWhenDeselect.AddListener([pointerRef, clicks, pieceRef] {
        SetClickable(clicks, true);
        engine::Object* p = pointerRef.Get();
        if (!p) return;
        if (PieceCowNChicken* animalPiece = pieceRef.Get()) animalPiece->MovePointerToPiece(p->transform);
        if (p->Parent() && p->Parent()->ActiveInHierarchy()) p->SetActive(true);
    });
    return piece;
}

// Builds pen 0, 1 or 2 and adds it to the controller; battle only changes which check the nests
// call. Everything is switched off at the end, so the finished pen shows nothing until it is
// opened.
BuiltPen BuildPen(engine::Scene& scene, CowNChickenPuzzleController& room, int index, bool battle = false) {
    const std::vector<std::string>& rows = Pens[index];
    const engine::Vector3 at =
        FirstBoardAt + engine::Vector3{BoardSpacing * static_cast<float>(index), 0.0f, 0.0f};
    engine::Object& tiles = scene.CreateObject("CowChickenTiles" + std::to_string(index + 1));
    tiles.transform.SetPosition(at);
    // Drawing orders run upwards from the sheet at -4: fence and straw -3, nest -2, animals 2,
    // exit button 4, pointer 5.
    AddFlat(tiles, "Sheet", "CowChicken.Board", {0.0f, 0.0f, 0.0f}, -4);
    engine::Object& board = scene.CreateObject("CowChickenBoard" + std::to_string(index + 1));
    board.transform.SetPosition(at);
    // The camera itself is on, but it hangs under the board, so it takes effect only while the
    // board is active.
    AddCamera(board, "BoardCamera", {0.0f, 0.0f, BoardCameraZ}, BoardViewSize).SetActive(true);

    engine::Object& pointer = board.CreateChild("Pointer");
    pointer.layer = IgnoreRaycastLayer; // the animals' side rays look past it
    pointer.transform.SetLocalPosition({0.0f, 1.6f, 0.0f});
    pointer.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    AddTrigger(pointer, {0.2f, 0.2f});
    AddFlat(pointer, "Look", "Tangram.Pointer", {}, 5);
    PointerBSPuzzleOnlyClick& click = pointer.AddComponent<PointerBSPuzzleOnlyClick>();
    click.tagObjToCollide = PieceCowNChicken::BlockTag;
    const engine::Ref<CowNChickenPuzzleController> roomRef(&room);
    click.OnExitButtonEvent.Bind(roomRef, &CowNChickenPuzzleController::ClosePuzzle);

    const int height = static_cast<int>(rows.size());
    // The width of the first row is used for every row, so all rows of a pen must have the same
    // length.
    const int width = static_cast<int>(rows[0].size());
    // Centres the map on the board. In the first pen, 7 wide and 6 high, left is -3 cells and top
    // is 2.5 cells, so its chicken at row 4, column 1 stands at -2 cells across and -1.5 up.
    const float left = -0.5f * static_cast<float>(width - 1) * Cell;
    const float top = 0.5f * static_cast<float>(height - 1) * Cell;
    // Every nest of a pen gets the same check. Index 1 gives CheckPuzzle2Completed in the hall and
    // CheckPuzzle2CompletedRandom in a battle; an index above 1 takes the third check.
    void (CowNChickenPuzzleController::*check)() =
        battle       ? (index == 0   ? &CowNChickenPuzzleController::CheckPuzzle1CompletedRandom
                        : index == 1 ? &CowNChickenPuzzleController::CheckPuzzle2CompletedRandom
                                     : &CowNChickenPuzzleController::CheckPuzzle3CompletedRandom)
        : index == 0 ? &CowNChickenPuzzleController::CheckPuzzle1Completed
        : index == 1 ? &CowNChickenPuzzleController::CheckPuzzle2Completed
                     : &CowNChickenPuzzleController::CheckPuzzle3Completed;
    BuiltPen pen;
    const PenClicks clicks = std::make_shared<std::vector<engine::Ref<PointerInteractuable>>>();
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            const char cell = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            const engine::Vector3 place{left + static_cast<float>(c) * Cell,
                                        top - static_cast<float>(r) * Cell, 0.0f};
            if (cell == '#') {
                AddFlat(tiles, "Fence", "CowChicken.Fence", place, -3);
                engine::Object& fence = board.CreateChild("Fence");
                fence.tag = PieceCowNChicken::BlockTag; // a fence stops an animal as another animal does
                fence.transform.SetLocalPosition(place);
                // The collider fills the whole cell, so neighbouring fences meet without a gap.
                fence.AddComponent<engine::BoxCollider2D>().size = {Cell, Cell};
                continue;
            }
            AddFlat(tiles, "Straw", "CowChicken.Straw", place, -3);
            if (cell == 'o' || cell == '*') {
                AddFlat(tiles, "NestLook", "CowChicken.Nest", place, -2);
                engine::Object& nest = board.CreateChild("Nest");
                // Like the pointer, a nest is kept out of the animals' rays, so it does not count
                // as something in the way.
                nest.layer = IgnoreRaycastLayer;
                nest.transform.SetLocalPosition(place);
                AddTrigger(nest, {0.3f, 0.3f});
                TriggerEventCollisionStay& stay = nest.AddComponent<TriggerEventCollisionStay>();
                stay.tagName = PieceCowNChicken::BlockTag;
                stay.secondsToActivate = NestStaySeconds;
                stay.triggerEvent.Bind(roomRef, check);
                pen.nests.emplace_back(&stay);
                nest.AddComponent<DetectionCowNChicken>().timeToDetection = NestStaySeconds;
            }
            // This test is separate from the nest's, so '*' makes both a nest and a chicken. 'k'
            // gets only straw here, because 'K' has already placed the whole cow.
            if (cell == 'c' || cell == '*' || cell == 'K') {
                const bool cow = cell == 'K';
                // The map gives the cow's left cell, so its body moves half a cell right. In the
                // second pen 'K' is at 1 cell and 'k' at 2, which puts the body at 1.5.
                const engine::Vector3 body = cow ? place + engine::Vector3{0.5f * Cell, 0.0f, 0.0f} : place;
                PieceCowNChicken& piece = AddAnimal(board, pointer, clicks, body, cow);
                pen.pieces.emplace_back(piece.GetComponent<TweenUtilities>());
            }
        }

    engine::SpriteRenderer& exitLook = AddFlat(board, "ExitButton", "Tangram.Exit", ExitOffset, 4);
    exitLook.GetObject().tag = "Exit";
    AddTrigger(exitLook.GetObject(), {0.9f, 0.9f});

    // These three lists grow together, so one index finds a pen's board, tiles and pointer.
    // Building the pens out of order would pair them with the wrong pedestals.
    room.puzzles.emplace_back(&board);
    room.puzzlesTiles.emplace_back(&tiles);
    room.pointers.emplace_back(&pointer);
    tiles.SetActive(false);
    board.SetActive(false);
    return pen;
}

// A stone lectern whose first child is the rosette it wears once its pen is solved; talking to it
// opens the pen.
InteractionSource& AddPedestal(engine::Scene& scene, CowNChickenPuzzleController& room, int index) {
    engine::Object& pedestal = scene.CreateObject("CowChickenPedestal" + std::to_string(index + 1));
    pedestal.transform.SetPosition(PedestalsAt[index]);
    AddLook(pedestal, "Tangram.Pedestal");
    // Made before the glow and the front to keep its place as first child; a child added ahead of
    // it would take that place.
    engine::Object& solved = pedestal.CreateChild("Solved");
    solved.transform.SetLocalPosition({0.9f, 0.2f, 0.0f});
    AddLook(solved, "CowChicken.Rosette", -0.05f);
    solved.SetActive(false);
    engine::SpriteRenderer& glow = AddPedestalGlow(pedestal);
    room.PedestalComplete.emplace_back(&glow);
    engine::Object& front = pedestal.CreateChild("Front");
    front.transform.SetLocalPosition({0.0f, 0.5f, 0.0f});
    InteractionSource& source = AddInteractable(front, {1.6f, 1.6f});
    // The index is fixed when the pedestal is built, so talking to pedestal 0 calls OpenPuzzle
    // with 0. It must match the order in which the pens were added.
    source.InteractionReceived.BindConstant(engine::Ref<CowNChickenPuzzleController>(&room),
                                            &CowNChickenPuzzleController::OpenPuzzle, index);
    room.interactionSource.emplace_back(&source);
    return source;
}

void BuildHall(engine::Scene& scene) {
    PrepareTowerRoom(scene, CowChickenHallScene, HallEntry, engine::Color(0.05f, 0.05f, 0.07f, 1.0f));
    art::BuildGround(scene, HallGround());
    AddHallLight(scene, {0.8f, 0.78f, 0.86f, 1.0f});
    for (const engine::Vector3 lamp :
         {engine::Vector3{-1.0f, -4.0f, 0}, engine::Vector3{8.8f, -4.0f, 0}, engine::Vector3{-1.0f, 0.0f, 0},
          engine::Vector3{8.8f, 0.0f, 0}, engine::Vector3{-1.5f, 3.6f, 0}, engine::Vector3{5.0f, 3.6f, 0}})
        AddHallLamp(scene, lamp);
    // The whole hall in view, still, under the pens' own cameras.
    engine::Object& hallView =
        AddCamera(scene.CreateObject("HallViewRig"), "HallView", HallViewAt, HallViewSize);
    hallView.GetComponent<engine::VirtualCamera>()->priority = 15;
    hallView.SetActive(true);

    engine::Object& roomObject = scene.CreateObject("CowChickenRoom");
    roomObject.SetActive(false); // the scene's references go in before the room starts
    SavePuzzleController& save = AddRoomRecord(roomObject, CowChickenHallRoomIndex, "CowChickenHall");
    CowNChickenPuzzleController& room = roomObject.AddComponent<CowNChickenPuzzleController>();
    room.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    const RewardCage reward = AddRecordedReward(scene, save, PlinthAt, CowChickenHallRewardItemId);
    room.item = engine::Ref<engine::Object>(&reward.item);
    room.coin = engine::Ref<engine::Object>(&reward.coin);
    room.cagePuzzle = engine::Ref<CageItemPuzzles>(&reward.cage);

    // The controller has a separately named list for each pen; these tables let the loop reach
    // them by index.
    std::vector<engine::Ref<TriggerEventCollisionStay>>* nests[3] = {
        &room.collidersDetectionPuzzle1, &room.collidersDetectionPuzzle2, &room.collidersDetectionPuzzle3};
    std::vector<engine::Ref<TweenUtilities>>* pieces[3] = {&room.piecesPuzzle1, &room.piecesPuzzle2,
                                                           &room.piecesPuzzle3};
    for (int b = 0; b < 3; ++b) {
        BuiltPen pen = BuildPen(scene, room, b);
        *nests[b] = std::move(pen.nests);
        *pieces[b] = std::move(pen.pieces);
        AddPedestal(scene, room, b);
    }
    // The lower gate goes in first, so door 0 is the one before the third pedestal and door 1 the
    // one before the plinth.
    for (int g = 0; g < 2; ++g)
        room.doors.emplace_back(
            &AddStoneDoor(scene, "CowChickenGate" + std::to_string(g + 1), GatesAt[g], {3.0f, 1.0f}));

    AddNorthDoorway(scene, "DoorToBoardHall", DoorwayAt, CowChickenToBoardHallGate,
                    BoardHallToCowChickenGate);

    roomObject.SetActive(true);
}

} // namespace

// Puts the controller on the caller's object and builds the three pens with their battle checks.
// No pedestals, doors, save record or reward are set here, and the holder's active state is left
// as it was given. The boards take the same places as in the hall, from x 60 on.
CowNChickenPuzzleController& AddBattleCowChicken(engine::Scene& scene, engine::Object& holder) {
    CowNChickenPuzzleController& room = holder.AddComponent<CowNChickenPuzzleController>();
    std::vector<engine::Ref<TriggerEventCollisionStay>>* nests[3] = {
        &room.collidersDetectionPuzzle1, &room.collidersDetectionPuzzle2, &room.collidersDetectionPuzzle3};
    std::vector<engine::Ref<TweenUtilities>>* pieces[3] = {&room.piecesPuzzle1, &room.piecesPuzzle2,
                                                           &room.piecesPuzzle3};
    for (int b = 0; b < 3; ++b) {
        BuiltPen pen = BuildPen(scene, room, b, true);
        *nests[b] = std::move(pen.nests);
        *pieces[b] = std::move(pen.pieces);
    }
    return room;
}

// The other side of the hall's own doorway, for the board hall to place. The two gate names are
// swapped between the sides, so each doorway names itself first and its partner second.
engine::Object& AddCowChickenHallDoorway(engine::Scene& scene, engine::Vector3 at) {
    return AddNorthDoorway(scene, "DoorToCowChickenHall", at, BoardHallToCowChickenGate,
                           CowChickenToBoardHallGate);
}

void RegisterCowChickenHall(engine::Runtime& runtime) {
    RegisterTowerRoom(runtime, CowChickenHallScene, BuildHall);
    engine::ResourceStore& store = runtime.GetResources();
    // Each gate is stored with the path of the scene it stands in, not the one it leads to. Both
    // sides are registered here, so the pair stays together.
    AddGateData(store, BoardHallToCowChickenGate, RoomPath(BoardHall2Scene).c_str());
    AddGateData(store, CowChickenToBoardHallGate, RoomPath(CowChickenHallScene).c_str());
}

} // namespace content
