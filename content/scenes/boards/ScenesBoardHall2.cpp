/*
 * Builds two puzzle scenes object by object, and lends its memory boards to a battle scene. Each
 * puzzle has a controller in the room, a board laid out far to the side of the hall with its own
 * camera and pointer, and mostly a lectern whose interaction calls the controller's open method.
 * Events carry control from there: clicks and releases on a board call the controller, and its
 * solved events light lecterns, wake further boards or open the way. Controllers hang under a room
 * object that is kept inactive while references and listeners are filled in, and is activated as
 * the last step of a build. Whatever must outlive the build is held as an engine::Ref or a shared
 * pointer, because the builders' locals are gone by the time an event fires.
 */
#include "content/scenes/boards/ScenesBoardHall2.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterSheets.h"
#include "content/art/kit/GroundMap.h"
#include "content/kit/BattleBoards.h"
#include "content/kit/RoomKit.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/TowerWays.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
#include "content/names/TowerRooms.h"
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
#include "foundation/core/GameData.h"
#include "foundation/save/SaveData.h"
#include "items/pickups/ItemSource.h"
#include "player/interaction/InteractionSource.h"
#include "puzzles/boards/common/PointerBSPuzzleOnlyClick.h"
#include "puzzles/boards/common/PointerInteractuable.h"
#include "puzzles/boards/common/PuzzleCombinationPlate.h"
#include "puzzles/boards/common/PuzzleCombinationsLogic.h"
#include "puzzles/boards/dog/NeddDogToken.h"
#include "puzzles/boards/dog/NeddPuzzleController.h"
#include "puzzles/boards/gears/MindyPointerController.h"
#include "puzzles/boards/gears/MindyPuzzlController.h"
#include "puzzles/boards/gears/MindySnapController.h"
#include "puzzles/boards/gears/RotatingGearsController.h"
#include "puzzles/boards/hanoi/HanoiDisk.h"
#include "puzzles/boards/hanoi/HanoiPilar.h"
#include "puzzles/boards/hanoi/HanoiPuzzleController.h"
#include "puzzles/boards/hanoi/PointerHanoiPuzzle.h"
#include "puzzles/boards/keychest/Puzzle2GameActions.h"
#include "puzzles/boards/memory/MemoramaPuzzleController.h"
#include "puzzles/boards/memory/MemoramaToken.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <memory>
#include <string>
#include <vector>

namespace content {

namespace {

constexpr float BoardViewSize = 4.6f;
constexpr float BoardCameraZ = -30.0f;
constexpr int IgnoreRaycastLayer = 2;

// Gives a board pointer the small trigger with which it meets tokens and buttons. The body is
// kinematic, so no force or gravity moves it and its place is left to the pointer's own script.
void AddPointerBody(engine::Object& pointer) {
    pointer.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    AddTrigger(pointer, {0.2f, 0.2f});
}

// A board camera that shows with its board.
void AddBoardCamera(engine::Object& board) {
    // Switched on here, so the camera's effective state is simply that of its board: showing or
    // hiding the board is enough. The Hanoi board does not use this helper, since that board stays
    // active and its controller is handed the camera to switch by itself.
    AddCamera(board, "BoardCamera", {0.0f, 0.0f, BoardCameraZ}, BoardViewSize).SetActive(true);
}

void AddLights(engine::Scene& scene, engine::Color ambientColour, const std::vector<engine::Vector3>& lamps) {
    AddHallLight(scene, ambientColour);
    for (const engine::Vector3& at : lamps)
        AddHallLamp(scene, at);
}

// What a builder needs to wire up one lectern. The members are plain references into the scene and
// serve only during the build; anything a listener keeps, such as the lit carving, is first turned
// into an engine::Ref.
struct Pedestal {
    engine::Object& root;
    InteractionSource& source;
    engine::SpriteRenderer& lit;
};

// A stone lectern; talking to it opens its board, and its carving lights once solved.
Pedestal AddPedestal(engine::Scene& scene, const std::string& name, engine::Vector3 at) {
    engine::Object& pedestal = scene.CreateObject(name);
    pedestal.transform.SetPosition(at);
    AddLook(pedestal, "Tangram.Pedestal");
    // The glow renderer is kept because it is how a solved puzzle shows in the hall; controllers
    // or listeners get it through Pedestal::lit.
    engine::SpriteRenderer& glow = AddPedestalGlow(pedestal);
    engine::Object& front = pedestal.CreateChild("Front");
    // The interaction sits on a child half a unit up, apart from the lectern's own position, which
    // marks its foot. Callers that need the interactable object must therefore take it from the
    // source and not from the root.
    front.transform.SetLocalPosition({0.0f, 0.5f, 0.0f});
    return {pedestal, AddInteractable(front, {1.6f, 1.6f}), glow};
}

// ---- The hall of boards ----

constexpr engine::Vector3 HallEntry{-6.0f, -6.0f, 0.0f};
constexpr engine::Vector3 HanoiPedestalAt{-6.0f, -3.2f, 0.0f};
constexpr engine::Vector3 HanoiCopyAt{0.5f, -3.4f, 0.0f};
constexpr engine::Vector3 GearsPedestalAt{5.0f, -3.2f, 0.0f};
constexpr engine::Vector3 BarrierAt{0.5f, -0.5f, 0.0f};
constexpr engine::Vector3 MemoryPedestals[3] = {{-5.5f, 2.2f, 0.0f}, {-2.5f, 2.2f, 0.0f}, {4.5f, 2.2f, 0.0f}};
constexpr engine::Vector3 HallPlinthAt{0.5f, 3.2f, 0.0f};
// The boards stand in the same scene as the hall, far to its right, so that neither shows in the
// other's view. Their centres are 16 apart: Hanoi at 60, gears at 76, and memory at 92, 108 and
// 124. A new board needs a free stretch of that line.
constexpr engine::Vector3 HanoiBoardAt{60.0f, 0.0f, 0.0f};
constexpr engine::Vector3 GearsBoardAt{76.0f, 0.0f, 0.0f};
constexpr engine::Vector3 FirstMemoryBoardAt{92.0f, 0.0f, 0.0f};
constexpr float MemoryBoardSpacing = 16.0f;
constexpr engine::Vector3 BoardExitAt{4.5f, -2.6f, 0.0f};
constexpr engine::Vector3 CowChickenDoorwayAt{7.0f, 4.1f, 0.0f};
// Given to the Hanoi and gears pointers. The exit at {4.5, -2.6} lies at the very edge of these
// numbers, so tightening the limit or moving the exit outward has to be checked against the other.
constexpr engine::Vector2 BoardPointerLimit{4.5f, 2.8f};
constexpr engine::Vector3 KeyChestAt{8.0f, -5.6f, 0.0f};
constexpr engine::Vector3 KeyClueAt{8.0f, -3.6f, 0.0f};
// The lock is drawn over the hall by the chest, above everything there, under its own camera; once
// it is hidden that camera looks at the hall.
constexpr engine::Vector3 RuneLockAt{5.5f, -4.0f, 0.0f};
constexpr const char* RuneLockLayer = "UI";
// How many runes each plate carries. Entries of RuneLockCombination are picked from this many, 0
// to 3, and its length, not this number, sets how many plates there are.
constexpr int RuneLockRunes = 4;
constexpr float RunePlateSpacing = 1.35f;                  // the panel's windows
const std::vector<int> RuneLockCombination = {2, 0, 3, 1}; // one rune for each window of the panel

art::GroundMap HallGround() {
    return SplitHall({-10.0f, -7.5f}, 48);
}

constexpr float PillarX[3] = {-3.0f, 0.0f, 3.0f};
// Resting heights on a pillar, lowest first, 0.6 apart. A disk's trigger is 0.5 high, so stacked
// disks keep a gap of 0.1 and do not overlap.
constexpr float SlotY[3] = {-1.6f, -1.0f, -0.4f};
// Index 0 is the big disk throughout: the names, the widths, the DiskType cast, the slot and the
// controller's offsets and replicas are all read with the same index. Reordering one of these
// lists means reordering all of them.
const char* const DiskNames[3] = {"Big", "Medium", "Small"};
constexpr float DiskWidths[3] = {3.0f, 2.2f, 1.4f};

// Builds the tower board, its small copy in the hall, its lectern and the barrier it removes. The
// controller sits under the still inactive hall room, while the board, copy and barrier are
// objects of their own in the scene, which the controller reaches only through the references set
// here.
HanoiPuzzleController& BuildHanoi(engine::Scene& scene, engine::Object& hallRoom) {
    engine::Object& roomObject = hallRoom.CreateChild("HanoiRoom");
    HanoiPuzzleController& room = roomObject.AddComponent<HanoiPuzzleController>();
    const engine::Ref<HanoiPuzzleController> roomRef(&room);

    engine::Object& board = scene.CreateObject("HanoiBoard");
    board.transform.SetPosition(HanoiBoardAt);
    AddFlat(board, "Sheet", "Hanoi.Board", {}, -3);
    engine::Object& camera = AddCamera(board, "BoardCamera", {0.0f, 0.0f, BoardCameraZ}, BoardViewSize);
    room.cameraBigScreenPuzzle = engine::Ref<engine::Object>(&camera);

    std::vector<HanoiPilar*> pillars;
    for (int p = 0; p < 3; ++p) {
        AddFlat(board, "PillarPost", "Hanoi.Pillar", {PillarX[p], -1.9f, 0.0f}, -1);
        engine::Object& area = board.CreateChild("Pillar" + std::to_string(p + 1));
        area.tag = "HanoiTower";
        area.transform.SetLocalPosition({PillarX[p], -0.6f, 0.0f});
        AddTrigger(area, {2.2f, 3.4f});
        HanoiPilar& pillar = area.AddComponent<HanoiPilar>();
        // The slots are written in the board's coordinates, not relative to the pillar's area: the
        // third pillar's lowest slot is {3.0, -1.6}. Disks are children of the board too, so a
        // slot can be used directly as a disk's local position.
        for (float y : SlotY)
            pillar.availablePositions.push_back({PillarX[p], y, 0.0f});
        pillar.resetEvent.Bind(roomRef, &HanoiPuzzleController::ResetPuzzle);
        pillars.push_back(&pillar);
        room.pilar.emplace_back(&pillar);
    }
    // The third pillar is the goal, and also the one the controller watches for the platforms of
    // the hall's copy.
    room.pilarToControlPlatforms = engine::Ref<HanoiPilar>(pillars[2]);

    std::vector<HanoiDisk*> disks;
    engine::Object& copy = scene.CreateObject("HanoiCopy");
    copy.transform.SetPosition(HanoiCopyAt);
    // Pointers to the controller's separate big, medium and small fields, so that the loop below
    // can fill them by disk index.
    engine::Ref<engine::Object>* replicas[3] = {&room.bigDiskReplica, &room.mediumDiskReplica,
                                                &room.smallDiskReplica};
    engine::Ref<engine::Object>* diskRefs[3] = {&room.bigDisk, &room.mediumDisk, &room.smallDisk};
    // Taken from the controller's own fields and not repeated as numbers, so the copy's starting
    // place follows any change to the offsets there.
    const engine::Vector3 offsets[3] = {room.offsetFirstPlatform, room.offsetMiddlePlatform,
                                        room.offsetFinalPlatform};
    for (int d = 0; d < 3; ++d) {
        // All disks start on the first pillar, each in the slot of its own index: big at -1.6,
        // medium at -1.0, small at -0.4.
        const engine::Vector3 home{PillarX[0], SlotY[d], 0.0f};
        engine::SpriteRenderer& look = AddFlat(board, std::string("Disk") + DiskNames[d],
                                               std::string("Hanoi.Disk.") + DiskNames[d], home, 0);
        engine::Object& diskObject = look.GetObject();
        diskObject.tag = "Token";
        AddTrigger(diskObject, {DiskWidths[d], 0.5f});
        HanoiDisk& disk = diskObject.AddComponent<HanoiDisk>();
        disk.diskType = static_cast<HanoiDisk::DiskType>(d);
        // The disk's last position, last pillar and index must agree with the place it is drawn in
        // and with the pillar's disksWithin list; together they are the state a move is judged
        // against and returned to.
        disk.lastPos = home;
        disk.lastPilar = engine::Ref<HanoiPilar>(pillars[0]);
        disk.pilarIndex = d;
        // Appended from bottom to top, so the small disk ends up last in the list. The release
        // handler relies on that order when it leaves only a pillar's last disk to be grabbed.
        pillars[0]->disksWithin.emplace_back(&disk);
        *diskRefs[d] = engine::Ref<engine::Object>(&diskObject);
        // The hall's copy starts as the board does.
        engine::Object& slab = copy.CreateChild(std::string("Slab") + DiskNames[d]);
        // The slab stands where the board's disk does, shifted by the offset for its size, in the
        // copy's coordinates. The copy's own position then puts the whole stack in the hall.
        slab.transform.SetLocalPosition(home - offsets[d]);
        AddLook(slab, std::string("Hanoi.Slab.") + DiskNames[d]);
        *replicas[d] = engine::Ref<engine::Object>(&slab);
        disks.push_back(&disk);
    }
    // One step trigger for each pillar, pushed in pillar order so that colliderToGoUp[p] belongs
    // to pillar p.
    for (int p = 0; p < 3; ++p) {
        engine::Object& goUp = copy.CreateChild("GoUp" + std::to_string(p + 1));
        goUp.transform.SetLocalPosition({PillarX[p], -2.0f, 0.0f});
        // A step onto the stack in the hall's copy; underfoot, it never bars the way.
        AddTrigger(goUp, {1.0f, 0.3f});
        room.colliderToGoUp.emplace_back(&goUp);
    }
    // The same height as the step triggers were just given, the level of an empty pillar. The
    // three that follow lie 0.3 above the slots: -1.6 gives -1.3, -1.0 gives -0.7 and -0.4 gives
    // -0.1. Moving SlotY means moving these as well.
    room.yPosInitial = -2.0f;
    room.yPosColliders[0] = -1.3f;
    room.yPosColliders[1] = -0.7f;
    room.yPosColliders[2] = -0.1f;

    engine::SpriteRenderer& exitLook = AddFlat(board, "ExitButton", "Tangram.Exit", BoardExitAt, 2);
    exitLook.GetObject().tag = "Respawn";
    AddTrigger(exitLook.GetObject(), {0.9f, 0.9f});
    // Hidden until the controller, which gets the reference next, shows it. The Hanoi board itself
    // is never hidden here, so its exit and pointer have to be switched one by one.
    exitLook.GetObject().SetActive(false);
    room.exitButton = engine::Ref<engine::Object>(&exitLook.GetObject());

    engine::SpriteRenderer& pointerLook = AddFlat(board, "Pointer", "Tangram.Pointer", {0.0f, 1.5f, 0.0f}, 3);
    engine::Object& pointerObject = pointerLook.GetObject();
    pointerObject.tag = "Player"; // the close knows a held disk by its parent's tag
    AddPointerBody(pointerObject);
    PointerHanoiPuzzle& pointer = pointerObject.AddComponent<PointerHanoiPuzzle>();
    pointer.limit = BoardPointerLimit;
    pointer.controller = roomRef;
    pointer.renderer = engine::Ref<engine::SpriteRenderer>(&pointerLook);
    // The listener runs long after this function has returned, so it takes copies made of Refs;
    // the vectors of raw pointers are used only while building. Each Ref is tested before use,
    // which skips an object that is gone.
    std::vector<engine::Ref<HanoiPilar>> pillarRefs(pillars.begin(), pillars.end());
    std::vector<engine::Ref<HanoiDisk>> diskRefsAll(disks.begin(), disks.end());
    // The four steps run in this order over the whole board: pillars take the dropped disk, then
    // disks check whether the move was allowed, then the top disks are made the ones to grab, and
    // last the solution is checked. Checking earlier would judge a disk before it had settled or
    // been sent back.
    pointer.eventToInvokeWhenReleased.AddListener([pillarRefs, diskRefsAll, roomRef] {
        for (const engine::Ref<HanoiPilar>& p : pillarRefs)
            if (HanoiPilar* target = p.Get()) target->TrySnapDisk();
        for (const engine::Ref<HanoiDisk>& d : diskRefsAll)
            if (HanoiDisk* target = d.Get()) target->CheckIfValidMovement();
        for (const engine::Ref<HanoiPilar>& p : pillarRefs)
            if (HanoiPilar* target = p.Get()) target->EnableOnlyLastDiskCollider();
        if (roomRef) roomRef->CheckPuzzleCompleted();
    });
    // On this board the exit is reported by the pointer's own event, so the exit button carries no
    // PointerInteractuable, unlike the one on the gears board.
    pointer.eventToInvokeWhenClickArrow.Bind(roomRef, &HanoiPuzzleController::ClosePuzzle);
    pointerObject.SetActive(false);
    room.puzzlePointer = engine::Ref<engine::Object>(&pointerObject);

    const Pedestal pedestal = AddPedestal(scene, "HanoiPedestal", HanoiPedestalAt);
    pedestal.source.InteractionReceived.Bind(roomRef, &HanoiPuzzleController::OpenPuzzle);
    room.PedestalComplete = engine::Ref<engine::SpriteRenderer>(&pedestal.lit);

    // Stone posts across the doorway north until the tower stands on the last pillar.
    engine::Object& barrier = scene.CreateObject("HanoiBarrier");
    barrier.transform.SetPosition(BarrierAt);
    for (float x : {-0.6f, 0.0f, 0.6f}) {
        // The posts are only looks. What bars the way is the single box on the parent, 2.0 wide
        // around x 0.5, so it reaches from -0.5 to 1.5 and closes the gaps between the posts.
        engine::Object& post = barrier.CreateChild("Post");
        post.transform.SetLocalPosition({x, 0.0f, 0.0f});
        AddLook(post, "Hanoi.Pillar", 0.05f);
    }
    barrier.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    barrier.AddComponent<engine::BoxCollider2D>().size = {2.0f, 0.8f};
    // The controller holds the whole barrier, so posts and collider go together once the puzzle is
    // finished.
    room.colliderPuzzleFinished = engine::Ref<engine::Object>(&barrier);
    return room;
}

// Three gears of the three sizes side by side, each turning by the step its neighbour's size gives
// it. They start a shared few turns off at the steps of where they stand, and half a degree past
// right: every turn and move can be undone, so turning them back where they stood always solves the
// board, whatever was tried on the way.
constexpr GearRules::TypeOfGear GearSizes[3] = {GearRules::TypeOfGear::Small, GearRules::TypeOfGear::Medium,
                                                GearRules::TypeOfGear::Large};
// Read with the same index as GearSizes, as are the grips below: the picture, the grab area and
// the size used for the turning step have to describe the same gear.
const char* const GearArt[3] = {"Gears.Small", "Gears.Medium", "Gears.Large"};
constexpr float GearGrips[3] = {1.0f, 1.4f, 1.8f};
constexpr float GearStartDegrees = 0.5f;
// The places of both the sockets and the gears at the start, so each gear begins in the socket of
// its own number.
constexpr float GearSlotX[3] = {-3.0f, 0.0f, 3.0f};

// Builds the gear board and its lectern. Pressing an arrow turns gears through RotateInspector,
// while dropping a gear makes the controller check the board; the snap component on the board
// holds which gear belongs to which slot.
MindyPuzzlController& BuildGears(engine::Scene& scene, engine::Object& hallRoom) {
    engine::Object& roomObject = hallRoom.CreateChild("GearsRoom");
    MindyPuzzlController& room = roomObject.AddComponent<MindyPuzzlController>();
    const engine::Ref<MindyPuzzlController> roomRef(&room);

    engine::Object& board = scene.CreateObject("GearsBoard");
    board.transform.SetPosition(GearsBoardAt);
    AddFlat(board, "Sheet", "Gears.Board", {}, -3);
    AddBoardCamera(board);
    MindySnapController& snap = board.AddComponent<MindySnapController>();
    room.gearsPositions = engine::Ref<MindySnapController>(&snap);
    for (int g = 0; g < 3; ++g) {
        engine::Object& slot = board.CreateChild("Slot" + std::to_string(g + 1));
        slot.transform.SetLocalPosition({GearSlotX[g], 0.4f, 0.0f});
        AddFlat(slot, "Socket", "Dog.Ball", {}, -2).color = {0.2f, 0.2f, 0.25f, 1.0f};
        engine::SpriteRenderer& look =
            AddFlat(board, "Gear" + std::to_string(g + 1), GearArt[g], {GearSlotX[g], 0.4f, 0.0f}, 0);
        engine::Object& gearObject = look.GetObject();
        gearObject.tag = "Token";
        AddTrigger(gearObject, {GearGrips[g], GearGrips[g]});
        RotatingGearsController& gear = gearObject.AddComponent<RotatingGearsController>();
        gear.size = GearSizes[g];
        // The component's default degresToRotate goes into the calculation and is then overwritten
        // by the result. The line must run just once for each gear, or the step would be scaled a
        // second time.
        gear.degresToRotate =
            GearRules::MeshStep(GearSizes[g], GearSizes[GearRules::NeighbourSlot(g)], gear.degresToRotate);
        // The angle is written both to the field and to the transform, so the number the gear
        // counts from and the picture on the board start out equal.
        gear.currentEulerAngles = {0.0f, 0.0f, GearStartDegrees};
        gearObject.transform.SetLocalEulerAngles(gear.currentEulerAngles);
        room.gears.emplace_back(&gear);
        // Gear g is entered with slot g, in the same order as room.gears, so an index means the
        // same gear in both lists.
        snap.gears.push_back(
            {engine::Ref<engine::Object>(&gearObject), g, false, engine::Ref<engine::Object>(&slot)});
    }
    // The three buttons differ only in name, picture, place and what a press does, so they are
    // built from one table; turn picks the binding further down.
    const struct {
        const char* name;
        const char* art;
        engine::Vector3 at;
        int turn; // 1 forward, -1 backward, 0 the exit
    } buttons[] = {{"Backward", "Gears.Backward", {-1.5f, -2.0f, 0.0f}, -1},
                   {"Forward", "Gears.Forward", {1.5f, -2.0f, 0.0f}, 1},
                   {"ExitButton", "Tangram.Exit", BoardExitAt, 0}};
    for (const auto& button : buttons) {
        engine::SpriteRenderer& look = AddFlat(board, button.name, button.art, button.at, 1);
        engine::Object& object = look.GetObject();
        object.tag = "Respawn";
        AddTrigger(object, {1.1f, 1.1f});
        PointerInteractuable& press = object.AddComponent<PointerInteractuable>();
        // The exit takes no argument and is bound directly. For the arrows the argument is fixed
        // while binding: turn 1 gives true for Forward, and -1 gives false for Backward.
        if (button.turn == 0)
            press.eventWhenPointerClicks.Bind(roomRef, &MindyPuzzlController::ClosePuzzle);
        else
            press.eventWhenPointerClicks.BindConstant(roomRef, &MindyPuzzlController::RotateInspector,
                                                      button.turn > 0);
    }
    engine::SpriteRenderer& pointerLook = AddFlat(board, "Pointer", "Tangram.Pointer", {0.0f, 2.0f, 0.0f}, 3);
    engine::Object& pointerObject = pointerLook.GetObject();
    AddPointerBody(pointerObject);
    MindyPointerController& pointer = pointerObject.AddComponent<MindyPointerController>();
    pointer.limit = BoardPointerLimit;
    pointer.renderer = engine::Ref<engine::SpriteRenderer>(&pointerLook);
    pointer.snap = engine::Ref<MindySnapController>(&snap);
    // Letting go of a gear is what triggers the check from the pointer's side; the arrows reach
    // the controller by their own bindings.
    pointer.eventToInvokeWhenReleased.Bind(roomRef, &MindyPuzzlController::CheckPuzzle);
    room.punteroPuzzle = engine::Ref<engine::Object>(&pointerObject);
    room.Puzzle = engine::Ref<engine::Object>(&board);
    // Hidden only after all its children exist. Camera, pointer and buttons are children of the
    // board, so none of them needs hiding by itself, and showing the board brings them all back.
    board.SetActive(false);

    const Pedestal pedestal = AddPedestal(scene, "GearsPedestal", GearsPedestalAt);
    pedestal.source.InteractionReceived.Bind(roomRef, &MindyPuzzlController::OpenPuzzle);
    room.interactablePuzzleOne = engine::Ref<engine::Object>(&pedestal.source.GetObject());
    // This camera belongs to the lectern and not to the board, so it can still show the hall once
    // the board is hidden.
    room.CameraPizzleone = engine::Ref<engine::Object>(
        &AddCamera(pedestal.root, "SolvedCamera", {0.0f, 1.0f, 0.0f}, CloseUpViewSize));
    // The gears' solve lights their lectern; the hall's reward is the cage's.
    const engine::Ref<engine::SpriteRenderer> lit(&pedestal.lit);
    room.Solved.AddListener([lit] { PuzzleWindow::SetAlpha(lit.Get(), 1.0f); });
    return room;
}

// Each memory board's tokens: the picture on each place, read row by row.
const std::vector<std::vector<int>> MemoryLayouts = {
    {0, 1, 1, 0},
    {2, 0, 3, 3, 2, 0},
    {4, 5, 1, 4, 5, 2, 1, 2},
};

// One memory board, its tokens checked by `check` as each is turned.
engine::Object& AddMemoryBoard(engine::Scene& scene, MemoramaPuzzleController& room, int b,
                               void (MemoramaPuzzleController::*check)()) {
    // Used by both the hall and the battle. It touches only the controller's token, pointer and
    // board lists; records, reward, cage and lecterns are the caller's business.
    const engine::Ref<MemoramaPuzzleController> roomRef(&room);
    engine::Object& board = scene.CreateObject("MemoryBoard" + std::to_string(b + 1));
    board.transform.SetPosition(FirstMemoryBoardAt +
                                engine::Vector3{MemoryBoardSpacing * static_cast<float>(b), 0.0f, 0.0f});
    AddFlat(board, "Sheet", "Memory.Board", {}, -3);
    AddBoardCamera(board);
    // A layout needs an even number of places and each picture exactly twice, since the grid is
    // always two rows and every token needs one partner.
    const std::vector<int>& layout = MemoryLayouts[static_cast<std::size_t>(b)];
    // Half the tokens go in each row: 4 tokens make 2 columns, 6 make 3 and 8 make 4.
    const int columns = static_cast<int>(layout.size()) / 2;
    std::vector<MemoramaToken*> tokens;
    for (std::size_t t = 0; t < layout.size(); ++t) {
        const int column = static_cast<int>(t) % columns, row = static_cast<int>(t) / columns;
        // Centres the row on the board, 2 units from token to token. With 4 columns the middle is
        // 1.5, so the places are -3, -1, 1 and 3; with 2 columns they are -1 and 1. The triggers
        // are 1.4 wide, which leaves 0.6 free between neighbours.
        const float x = (static_cast<float>(column) - 0.5f * static_cast<float>(columns - 1)) * 2.0f;
        const float y = row == 0 ? 0.9f : -1.1f;
        engine::SpriteRenderer& look =
            AddFlat(board, "Token" + std::to_string(t + 1), "Memory.Back", {x, y, 0}, 0);
        engine::Object& tokenObject = look.GetObject();
        tokenObject.tag = "Token";
        AddTrigger(tokenObject, {1.4f, 1.4f});
        MemoramaToken& token = tokenObject.AddComponent<MemoramaToken>();
        // The renderer was created with this same back picture, so the token's state and its look
        // agree before the first turn.
        token.behindSprite = art::Art("Memory.Back");
        token.revealSprite = art::Art("Memory.Face." + std::to_string(layout[t]));
        tokens.push_back(&token);
        PointerInteractuable& click = tokenObject.AddComponent<PointerInteractuable>();
        // Bound in the order the steps depend on each other: the token turns, then the controller
        // looks for a pair, then it checks whether this board is complete. The last differs from
        // board to board and so comes in as a parameter.
        click.eventWhenPointerClicks.Bind(engine::Ref<MemoramaToken>(&token), &MemoramaToken::Rotate);
        click.eventWhenPointerClicks.Bind(roomRef, &MemoramaPuzzleController::IsPair);
        click.eventWhenPointerClicks.Bind(roomRef, check);
    }
    // A second pass, because a partner may not exist yet while the tokens are being made. In the
    // layout {0, 1, 1, 0}, tokens 0 and 3 point at each other, as do 1 and 2. With a picture used
    // three times the last match would win and the pairs would no longer be mutual.
    for (std::size_t t = 0; t < tokens.size(); ++t)
        for (std::size_t o = 0; o < tokens.size(); ++o)
            if (o != t && layout[o] == layout[t]) tokens[t]->pair = engine::Ref<MemoramaToken>(tokens[o]);
    for (MemoramaToken* token : tokens)
        room.Tokens(b)->emplace_back(token);
    engine::SpriteRenderer& exitLook = AddFlat(board, "ExitButton", "Tangram.Exit", BoardExitAt, 2);
    // The exit has its own tag, apart from the tokens' one set in tagObjToCollide, and is reported
    // through OnExitButtonEvent.
    exitLook.GetObject().tag = "Exit";
    AddTrigger(exitLook.GetObject(), {0.9f, 0.9f});
    engine::SpriteRenderer& pointerLook = AddFlat(board, "Pointer", "Tangram.Pointer", {0.0f, 2.5f, 0.0f}, 3);
    engine::Object& pointerObject = pointerLook.GetObject();
    AddPointerBody(pointerObject);
    PointerBSPuzzleOnlyClick& pointer = pointerObject.AddComponent<PointerBSPuzzleOnlyClick>();
    pointer.tagObjToCollide = "Token";
    pointer.OnExitButtonEvent.Bind(roomRef, &MemoramaPuzzleController::ClosePuzzle);
    // Pointers and boards are appended, so the boards must be built in the order 0, 1, 2 for the
    // list index to equal the board number that OpenPuzzle is given.
    room.pointer.emplace_back(&pointerObject);
    room.puzzles.emplace_back(&board);
    board.SetActive(false);
    return board;
}

// Builds the three memory boards under one controller, with their lecterns disabled. Their sources
// are handed back through `pedestals`, so the caller can decide when to wake them.
void BuildMemory(engine::Scene& scene, engine::Object& hallRoom, SavePuzzleController& save,
                 const RewardCage& reward, std::vector<InteractionSource*>& pedestals) {
    engine::Object& roomObject = hallRoom.CreateChild("MemoryRoom");
    MemoramaPuzzleController& room = roomObject.AddComponent<MemoramaPuzzleController>();
    const engine::Ref<MemoramaPuzzleController> roomRef(&room);
    room.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    room.item = engine::Ref<engine::Object>(&reward.item);
    room.coin = engine::Ref<engine::Object>(&reward.coin);
    room.cagePuzzle = engine::Ref<CageItemPuzzles>(&reward.cage);
    // The last board only lowers the cage: the reward it closes over shows as it comes down.
    const engine::Ref<engine::Object> rewardItem(&reward.item);
    // The listener holds a Ref to the item and not the RewardCage, since `reward` belongs to the
    // caller's stack frame.
    reward.cage.OnCageStart.AddListener([rewardItem] {
        if (engine::Object* item = rewardItem.Get()) item->SetActive(true);
    });
    // Indexed by board, so each board's clicks call the check that belongs to it.
    void (MemoramaPuzzleController::*checks[3])() = {&MemoramaPuzzleController::CheckPuzzle1Completed,
                                                     &MemoramaPuzzleController::CheckPuzzle2Completed,
                                                     &MemoramaPuzzleController::CheckPuzzle3Completed};
    for (int b = 0; b < 3; ++b) {
        AddMemoryBoard(scene, room, b, checks[b]);

        const Pedestal pedestal =
            AddPedestal(scene, "MemoryPedestal" + std::to_string(b + 1), MemoryPedestals[b]);
        // All three lecterns call the same method; the board number is fixed here, when the event
        // is bound.
        pedestal.source.InteractionReceived.BindConstant(roomRef, &MemoramaPuzzleController::OpenPuzzle, b);
        pedestal.source.SetEnabled(false); // until the Hanoi tower and the gears are done
        pedestals.push_back(&pedestal.source);
        room.pedestal.emplace_back(&pedestal.lit);
    }
}

// ---- The key chest ----

// The chest in the south hall's corner keeps the key of the doorway to the cow-and-chicken hall
// behind a rune lock; the tablet over it shows the runes. The key, once taken, is remembered in
// the chest's own record, so the doorway stays open.
void BuildKeyChest(engine::Scene& scene, engine::Object& hallRoom, engine::Object& doorway) {
    // The lock hangs together from one root: backdrop, panel, plates and logic are all shown or
    // hidden by activating it. The doorway must already exist, as it is barred further down.
    engine::Object& lock = scene.CreateObject("RuneLock");
    lock.transform.SetPosition(RuneLockAt);
    engine::Object& backdrop = lock.CreateChild("RuneLockBackdrop");
    backdrop.transform.SetLocalScale({3.4f, 2.6f, 1.0f});
    engine::SpriteRenderer& back = backdrop.AddComponent<engine::SpriteRenderer>();
    back.sprite = art::Art("Plinth");
    back.color = {0.16f, 0.16f, 0.22f, 1.0f};
    // Backdrop, panel and runes all go on the same sorting layer, above the hall. Within it the
    // order decides: the backdrop at -5 lies behind the panel at 5.
    back.sortingLayerName = RuneLockLayer;
    back.sortingOrder = -5;
    engine::Object& panel = lock.CreateChild("RuneLockPanel");
    engine::SpriteRenderer& panelLook = panel.AddComponent<engine::SpriteRenderer>();
    panelLook.sprite = art::Art("Bear.Panel");
    panelLook.sortingLayerName = RuneLockLayer;
    panelLook.sortingOrder = 5;
    PuzzleCombinationsLogic& logic = lock.AddComponent<PuzzleCombinationsLogic>();
    const int plates = static_cast<int>(RuneLockCombination.size());
    for (int i = 0; i < plates; ++i) {
        engine::Object& plateObject = lock.CreateChild("RunePlate" + std::to_string(i));
        // Centres the plates under the panel's windows: with four of them the middle is 1.5, which
        // gives x -2.025, -0.675, 0.675 and 2.025.
        plateObject.transform.SetLocalPosition(
            {RunePlateSpacing * (static_cast<float>(i) - 0.5f * static_cast<float>(plates - 1)), 0.0f, 0.0f});
        engine::BoxCollider2D& area = plateObject.AddComponent<engine::BoxCollider2D>();
        // Narrower than the spacing of 1.35, so neighbouring plates stay 0.15 apart and a click
        // falls on one plate only.
        area.size = {1.2f, 1.2f};
        area.isTrigger = true;
        PuzzleCombinationPlate& plate = AddRunePlate(plateObject, RuneLockRunes);
        // AddRunePlate makes the rune pictures, so their layer has to be changed afterwards. Left
        // on another layer they would not be sorted together with the panel. Empty references and
        // runes without a renderer are passed over.
        for (const engine::Ref<engine::Object>& rune : plate.runes)
            if (engine::SpriteRenderer* look = rune ? rune->GetComponent<engine::SpriteRenderer>() : nullptr)
                look->sortingLayerName = RuneLockLayer;
        plateObject.AddComponent<PointerInteractuable>().eventWhenPointerClicks.Bind(
            engine::Ref<PuzzleCombinationPlate>(&plate), &PuzzleCombinationPlate::MoveUp);
        // Plates are added from left to right; plate i is the one compared with entry i of the
        // combination, so the order must stay that of the windows.
        logic.plates.emplace_back(&plate);
    }
    logic.winningCombination = RuneLockCombination;
    lock.SetActive(false);

    engine::Object& chest = scene.CreateObject("KeyChest");
    chest.transform.SetPosition(KeyChestAt);
    AddLook(chest, "Chest.Closed", 0.1f);
    AddWall(scene, "KeyChestFoot", KeyChestAt + engine::Vector3{0.0f, 0.2f, 0.0f}, {1.0f, 0.4f});
    engine::Object& clue = scene.CreateObject("KeyChestClue");
    clue.transform.SetPosition(KeyClueAt);
    engine::SpriteRenderer& plaque = clue.AddComponent<engine::SpriteRenderer>();
    plaque.sprite = art::Art("Bear.ClueTablet");
    plaque.sortingOrder = 50;
    for (int i = 0; i < plates; ++i) {
        engine::Object& picture = clue.CreateChild("Rune" + std::to_string(i));
        // The 1.5 is the middle of four pictures, placing them at -0.6, -0.2, 0.2 and 0.6. Unlike
        // the plates above, it does not follow the length of the combination, so a longer or
        // shorter one needs this number changed too.
        picture.transform.SetLocalPosition({0.4f * (static_cast<float>(i) - 1.5f), 0.0f, 0.0f});
        picture.transform.SetLocalScale({0.35f, 0.35f, 1.0f});
        engine::SpriteRenderer& rune = picture.AddComponent<engine::SpriteRenderer>();
        // Read from the same constant as the winning combination, so the tablet and the lock
        // cannot disagree.
        rune.sprite =
            art::Art("Bear.Rune." + std::to_string(RuneLockCombination[static_cast<std::size_t>(i)]));
        rune.sortingOrder = 51;
    }

    // The key: the chest shown open with the key in it, taken at the chest.
    engine::Object& key = scene.CreateObject("KeyChestKey");
    key.transform.SetPosition(KeyChestAt);
    // Stands exactly where the closed chest does. Its picture has order 2 and the key order 3, so
    // the key is drawn in front of the open chest when this object is shown.
    AddLook(key, "Chest.Open", 0.1f).sortingOrder = 2;
    engine::Object& keyLook = key.CreateChild("ChestKey");
    keyLook.transform.SetLocalPosition({0.0f, 0.6f, 0.0f});
    AddLook(keyLook, "BoardHall.LostKey").sortingOrder = 3;
    key.SetActive(false);

    // A child of the inactive hall room, so the component does not start before its references are
    // set.
    engine::Object& gameObject = hallRoom.CreateChild("KeyChestLock");
    Puzzle2GameActions& game = gameObject.AddComponent<Puzzle2GameActions>();
    game.RoomIndex = KeyChestRoomIndex;
    game.puzzle = engine::Ref<PuzzleCombinationsLogic>(&logic);
    game.puzzleContainer = engine::Ref<engine::Object>(&lock);
    // An empty, inactive object to fill the controller's reference; it has neither a look nor a
    // collider.
    engine::Object& blocker = scene.CreateObject("RuneLockBlocker");
    blocker.SetActive(false);
    game.canvasBlocker = engine::Ref<engine::Object>(&blocker);
    engine::Object& lockView = AddCamera(gameObject, "LockCamera", RuneLockAt, 2.6f);
    // The lock view has priority 40 and the key and win views 41, so either of those outranks it
    // while both are on.
    lockView.GetComponent<engine::VirtualCamera>()->priority = 40;
    game.puzzleCamera = engine::Ref<engine::Object>(&lockView);
    engine::Object& keyView =
        AddCamera(gameObject, "KeyCamera", KeyChestAt + engine::Vector3{0.0f, 0.6f, 0.0f}, 2.0f);
    keyView.GetComponent<engine::VirtualCamera>()->priority = 41;
    game.keyCamera = engine::Ref<engine::Object>(&keyView);
    engine::Object& winView =
        AddCamera(gameObject, "WinCamera", KeyChestAt + engine::Vector3{-0.5f, 1.0f, 0.0f}, 3.2f);
    winView.GetComponent<engine::VirtualCamera>()->priority = 41;
    game.winCamera = engine::Ref<engine::Object>(&winView);
    game.gameData = engine::Resources::Load<GameData>(GameDataPath);
    game.key = engine::Ref<engine::Object>(&key);
    const engine::Ref<Puzzle2GameActions> gameRef(&game);
    // The closed chest opens the lock until the lock is set; then only the key in it is offered.
    engine::Object& chestLock = chest.CreateChild("ChestLock");
    AddInteractable(chestLock, {1.6f, 1.6f})
        .InteractionReceived.Bind(gameRef, &Puzzle2GameActions::ShowPuzzle);
    const engine::Ref<engine::Object> chestLockRef(&chestLock);
    // Once the lock is solved the closed chest's interaction goes away, which leaves only the
    // key's. Without this both would be offered in the same place.
    logic.PuzzleCompleted.AddListener([chestLockRef] {
        if (engine::Object* offered = chestLockRef.Get()) offered->SetActive(false);
    });

    // The doorway is barred until the key is taken.
    InteractionSource* way = nullptr;
    // Looks through the doorway's children for its interaction; the last one found is kept. If
    // there is none, `way` stays null, hence the test before it is disabled.
    for (InteractionSource* source : doorway.GetComponentsInChildren<InteractionSource>(true))
        way = source;
    engine::Object& padlock = doorway.CreateChild("Padlock");
    padlock.transform.SetLocalPosition({0.0f, -0.4f, 0.0f});
    AddLook(padlock, "Blocks.Padlock").sortingOrder = 30;
    const engine::Ref<InteractionSource> wayRef(way);
    const engine::Ref<engine::Object> padlockRef(&padlock);
    // Despite its name this refers to the picture of the key, not to the KeyChestKey object, so
    // taking the key leaves the open chest standing.
    const engine::Ref<engine::Object> keyRef(&keyLook);
    // Shared by both ways to an open doorway: a record that already says the key was taken, and
    // the taking itself.
    const auto unbar = [wayRef, padlockRef] {
        if (InteractionSource* source = wayRef.Get()) source->SetEnabled(true);
        if (engine::Object* bar = padlockRef.Get()) bar->SetActive(false);
    };
    // Barred first, whatever the record says, and opened again below if the key was already taken.
    // The reverse order would shut the doorway on a returning player.
    if (way) way->SetEnabled(false);
    InteractionSource& take = AddInteractable(key, {1.8f, 1.8f});
    // Stays null when there is no record for this room, which leaves the chest closed and the
    // doorway barred. The pointer leads into the save's own list and is used only during the
    // build; the listener below searches again and does not keep it.
    const TowerQuestSaveData* record = nullptr;
    for (const TowerQuestSaveData& r : SaveData::current().Dungeonquest)
        if (r.ID == KeyChestRoomIndex) record = &r;
    // Opened before: the chest stands open, the key still in it unless it was taken.
    if (record && record->IsItDone) {
        // The same state the solved lock leaves: no lock to open, and the open chest with its key
        // on show.
        chestLock.SetActive(false);
        key.SetActive(true);
    }
    if (record && record->ItemColected) {
        unbar();
        // Only the key's picture is hidden; the open chest is its parent and remains. With the
        // lock solved but the key not taken, this block is skipped, and the key can still be
        // picked up with the doorway barred.
        keyLook.SetActive(false);
        take.SetEnabled(false);
    }
    const engine::Ref<InteractionSource> takeRef(&take);
    take.InteractionReceived.AddListener([keyRef, takeRef, unbar] {
        // Iterates by reference, since the record in the save data itself must change. This sets
        // the mark in memory; nothing here writes the save out.
        for (TowerQuestSaveData& r : SaveData::current().Dungeonquest)
            if (r.ID == KeyChestRoomIndex) r.ItemColected = 1;
        if (engine::Object* taken = keyRef.Get()) taken->SetActive(false);
        // Disabled after the first taking, so the open chest offers nothing more. The result
        // matches what the build above sets up from a record with the key taken.
        if (InteractionSource* source = takeRef.Get()) source->SetEnabled(false);
        unbar();
        engine::Log::Info("Key chest: the key is taken, the doorway opens");
    });
}

// Builds the hall from the outside in: ground and light, then record and reward, which the memory
// boards need, then the boards, and the chest last, because it needs the doorway.
void BuildBoardHall(engine::Scene& scene) {
    engine::VirtualCamera& followView =
        PrepareTowerRoom(scene, BoardHall2Scene, HallEntry, engine::Color(0.05f, 0.05f, 0.08f, 1.0f));
    const art::GroundMap ground = HallGround();
    art::BuildGround(scene, ground);
    ConfineView(followView, ground);
    AddLights(scene, {0.78f, 0.78f, 0.9f, 1.0f},
              {{-8.8f, -1.8f, 0}, {8.8f, -1.8f, 0}, {-8.8f, 3.6f, 0}, {8.8f, 3.6f, 0}});

    engine::Object& hallRoom = scene.CreateObject("BoardHallRoom");
    hallRoom.SetActive(false); // the scene's references go in before the boards start
    // Added under the inactive room like the controllers. The record is shared: the reward marks
    // it when taken, and the memory controller gets a reference to it.
    SavePuzzleController& save = AddRoomRecord(hallRoom, BoardHall2RoomIndex, "BoardHall2");
    const RewardCage reward = AddRewardCage(scene, HallPlinthAt, BoardHall2RewardItemId);
    RecordOnTake(reward, save);

    HanoiPuzzleController& hanoi = BuildHanoi(scene, hallRoom);
    MindyPuzzlController& gears = BuildGears(scene, hallRoom);
    std::vector<InteractionSource*> memoryPedestals;
    BuildMemory(scene, hallRoom, save, reward, memoryPedestals);

    // The memory boards wake once both boards of the south hall are solved.
    struct Tally {
        bool hanoi = false;
        bool gears = false;
        std::vector<engine::Ref<InteractionSource>> pedestals;
    };
    // Both listeners below need the same flags after this function has returned, so the tally
    // lives on the heap and each listener holds a share of it.
    auto tally = std::make_shared<Tally>();
    for (InteractionSource* source : memoryPedestals)
        tally->pedestals.emplace_back(source);
    // Called after either solve and does nothing until both flags are set, so the order does not
    // matter. If the gears come first, that call returns early, and the one after the tower
    // enables all three lecterns. Further calls would only enable them again.
    auto wake = [tally] {
        if (!tally->hanoi || !tally->gears) return;
        for (const engine::Ref<InteractionSource>& source : tally->pedestals)
            if (InteractionSource* s = source.Get()) s->SetEnabled(true);
    };
    // Attached while the hall room is still inactive, so that even a Solved raised as the
    // controllers start would find its listener.
    hanoi.Solved.AddListener([tally, wake] {
        tally->hanoi = true;
        wake();
    });
    gears.Solved.AddListener([tally, wake] {
        tally->gears = true;
        wake();
    });
    engine::Object& doorway = AddCowChickenHallDoorway(scene, CowChickenDoorwayAt);
    BuildKeyChest(scene, hallRoom, doorway);
    // Has to stay last: from here on the controllers under the room may start, and they expect
    // every reference above to be in place.
    hallRoom.SetActive(true);
}

// ---- The dog-token room ----

constexpr engine::Vector3 DogEntry{-4.0f, -4.0f, 0.0f};
constexpr engine::Vector3 DogPedestals[2] = {{-4.0f, -1.2f, 0.0f}, {4.0f, -1.2f, 0.0f}};
constexpr engine::Vector3 DogPlinthAt{0.0f, 1.8f, 0.0f};
constexpr engine::Vector3 FirstDogBoardAt{60.0f, 0.0f, 0.0f};
constexpr float DogBoardSpacing = 20.0f;
constexpr float DogSpeed = 2.0f;

// Twelve rows of sixteen characters each; keep them equally long when editing. The origin is minus
// half of 15 and of 11, which centres the room on zero for tiles of one unit.
art::GroundMap DogGround() {
    art::GroundMap map;
    map.origin = {-7.5f, -5.5f};
    map.seed = 17;
    map.rows = {
        "++++++++++++++++", "+^^^^^^^^^^^^^^+", "################", "#oooooooooooooo#",
        "#oooooooooooooo#", "#oooooooooooooo#", "#oooooooooooooo#", "#oooooooooooooo#",
        "#oooooooooooooo#", "#oooooooooooooo#", "#oooooooooooooo#", "################",
    };
    return map;
}

// The mazes, north up: '#' a hedge, 'S' the dog's start (facing east), 'J' a junction, 'B' a ball,
// 'F' the finish; every corner has its junction, since the dog stops only there.
struct Maze {
    // Every row must be as long as the first, because the width is read from that one alone and
    // each row is then indexed up to it.
    std::vector<std::string> rows;
    // Has to equal the number of 'B' cells in the rows: it is passed on as ballsNeeded and is not
    // counted from the map. The first maze has 2, the second 3.
    int balls;
};
const Maze Mazes[2] = {
    {{"##########", "#FB.J...J#", "####.###B#", "#S..J...J#", "##########"}, 2},
    {{"##########", "#J..J...J#", "#B##.###.#", "#.##B###B#", "#J..J.S.J#", "##########"}, 3},
};
// Where the board's pointer comes to rest as the view arrives, top left: the arrows are near it.
constexpr engine::Vector3 ArrowUpAt{-5.2f, 3.1f, 0.0f};
// The arrows are 1.4 apart and their triggers 1.0 wide, so the pointer can rest between them. At y
// 3.1 they stay clear of the hedges, whose top row is centred at 1.4 in the first maze and 1.9 in
// the second.
constexpr engine::Vector3 ArrowOnAt{-3.8f, 3.1f, 0.0f};
constexpr engine::Vector3 DogExitAt{6.0f, -3.4f, 0.0f};

// Turns one maze map into a playable board. The pictures of hedges and floor go under `tiles`,
// while everything that moves, collides or is clicked goes under `board`. Both stand at the same
// point and are handed to the controller in separate lists under the same index.
void BuildDogBoard(engine::Scene& scene, NeddPuzzleController& room, int index) {
    const Maze& maze = Mazes[index];
    const engine::Vector3 at =
        FirstDogBoardAt + engine::Vector3{DogBoardSpacing * static_cast<float>(index), 0.0f, 0.0f};
    engine::Object& tiles = scene.CreateObject("DogTiles" + std::to_string(index + 1));
    tiles.transform.SetPosition(at);
    AddFlat(tiles, "Sheet", "Hanoi.Board", {0.0f, 0.0f, 0.0f}, -4).color = {0.8f, 0.7f, 0.55f, 1.0f};
    engine::Object& board = scene.CreateObject("DogBoard" + std::to_string(index + 1));
    board.transform.SetPosition(at);
    AddBoardCamera(board);

    const int height = static_cast<int>(maze.rows.size());
    const int width = static_cast<int>(maze.rows[0].size());
    // Cells are one unit wide and centred across: 10 columns run from -4.5 to 4.5. Vertically the
    // maze is centred and then lowered by 0.6, so 5 rows run from 1.4 down to -2.6.
    const float left = -0.5f * static_cast<float>(width - 1);
    const float top = 0.5f * static_cast<float>(height - 1) - 0.6f;
    engine::Object& dogObject = board.CreateChild("DogToken");
    NeddDogToken& dog = dogObject.AddComponent<NeddDogToken>();
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            const char cell = maze.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            // Row 0 is the top, so y falls as r grows. The first maze's 'S' is in row 3, column 1,
            // which gives {-3.5, -1.6}.
            const engine::Vector3 place{left + static_cast<float>(c), top - static_cast<float>(r), 0.0f};
            if (cell == '#') {
                AddFlat(tiles, "Hedge", "Dog.Hedge", place, -3);
                // The hedge's picture belongs to the tiles, but its collider belongs to the board,
                // solid and filling the whole cell, so neighbouring hedges close up without a gap.
                engine::Object& wall = board.CreateChild("Wall");
                wall.layer = 11;
                wall.transform.SetLocalPosition(place);
                wall.AddComponent<engine::BoxCollider2D>().size = {1.0f, 1.0f};
                continue;
            }
            AddFlat(tiles, "Floor", "Dog.Floor", place, -3);
            // In the board's coordinates, like the markers. The dog itself is not moved here; it
            // is only told where to start.
            if (cell == 'S') dog.startPos = {place.x, place.y};
            // Start cells and plain floor get no tag and therefore no marker. The tag also serves
            // as the marker's name.
            const char* tag = cell == 'J' ? "Token" : cell == 'B' ? "TEST" : cell == 'F' ? "Finish" : nullptr;
            if (!tag) continue;
            engine::Object& marker = board.CreateChild(tag);
            marker.tag = tag;
            marker.transform.SetLocalPosition(place);
            engine::CircleCollider2D& area = marker.AddComponent<engine::CircleCollider2D>();
            // Kept tiny so that the dog meets a marker only near the middle of its cell: with the
            // dog's radius of 0.2 they touch at a distance of 0.25. A larger radius would report a
            // junction well before the corner.
            area.radius = 0.05f;
            area.isTrigger = true;
            if (cell == 'B') {
                // The picture is a child of the marker, so hiding the marker, which is what the
                // dog's list holds, hides the ball with it.
                AddFlat(marker, "Look", "Dog.Ball", {}, -1);
                dog.balls.emplace_back(&marker);
            } else if (cell == 'F') {
                AddFlat(marker, "Look", "Dog.Finish", {0.0f, -0.4f, 0.0f}, -1);
            }
        }
    engine::SpriteRenderer& dogLook = AddFlat(
        dogObject, "Look", art::FrameName("Dog", "Idle", art::Facing::Side, 0), {0.0f, -0.3f, 0.0f}, 1);
    dogLook.GetObject().transform.SetLocalScale({0.6f, 0.6f, 1.0f});
    dogObject.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    dogObject.AddComponent<engine::CircleCollider2D>().radius = 0.2f;
    dog.speed = DogSpeed;
    dog.ballsNeeded = maze.balls;

    // Captures `board` by reference, which holds because the lambda is called only within this
    // function.
    auto arrow = [&board](const char* name, const char* art, engine::Vector3 place) -> PointerInteractuable& {
        engine::SpriteRenderer& look = AddFlat(board, name, art, place, 2);
        engine::Object& object = look.GetObject();
        object.tag = "Respawn";
        AddTrigger(object, {1.0f, 1.0f});
        return object.AddComponent<PointerInteractuable>();
    };
    // No click event is bound here; the dog receives the arrows' PointerInteractuable components
    // themselves.
    dog.arrowRight = engine::Ref<PointerInteractuable>(&arrow("ArrowOn", "Dog.Arrow.On", ArrowOnAt));
    dog.arrowUp = engine::Ref<PointerInteractuable>(&arrow("ArrowUp", "Dog.Arrow.Up", ArrowUpAt));

    engine::SpriteRenderer& exitLook = AddFlat(board, "ExitButton", "Tangram.Exit", DogExitAt, 2);
    exitLook.GetObject().tag = "Exit";
    AddTrigger(exitLook.GetObject(), {0.9f, 0.9f});
    engine::Object& pointerObject = board.CreateChild("Pointer");
    pointerObject.transform.SetLocalPosition({0.0f, 3.0f, 0.0f});
    pointerObject.layer = IgnoreRaycastLayer; // the dog's side rays look past it
    AddPointerBody(pointerObject);
    // The dog shows and hides the pointer's look only: the pointer itself stays, listening, with its board.
    engine::SpriteRenderer& pointerLook = AddFlat(pointerObject, "Look", "Tangram.Pointer", {}, 3);
    PointerBSPuzzleOnlyClick& pointer = pointerObject.AddComponent<PointerBSPuzzleOnlyClick>();
    // Matches the tag given to the arrows. The exit carries a different one and goes through
    // OnExitButtonEvent.
    pointer.tagObjToCollide = "Respawn";
    const engine::Ref<NeddPuzzleController> roomRef(&room);
    pointer.OnExitButtonEvent.Bind(roomRef, &NeddPuzzleController::ClosePuzzle);
    dog.pointer = engine::Ref<engine::Object>(&pointerLook.GetObject());
    // Each board reports to its own phase of the one controller they share: the first to
    // CompletePhase1, the second to CompletePhase2.
    dog.eventWhenPuzzleCompleted.Bind(roomRef, index == 0 ? &NeddPuzzleController::CompletePhase1
                                                          : &NeddPuzzleController::CompletePhase2);
    room.tilesPuzzles.emplace_back(&tiles);
    room.puzzles.emplace_back(&board);
    tiles.SetActive(false);
    board.SetActive(false);
}

// Builds the dog room the same way as the hall: inactive root, record, reward cage, then the
// boards. Both lecterns are left enabled here and handed to the controller.
void BuildDogRoom(engine::Scene& scene) {
    PrepareTowerRoom(scene, DogPuzzleScene, DogEntry, engine::Color(0.05f, 0.06f, 0.05f, 1.0f));
    art::BuildGround(scene, DogGround());
    AddLights(scene, {0.8f, 0.82f, 0.78f, 1.0f}, {{-6.6f, 0.5f, 0}, {6.6f, 0.5f, 0}});

    engine::Object& roomObject = scene.CreateObject("DogPuzzleRoom");
    roomObject.SetActive(false);
    SavePuzzleController& save = AddRoomRecord(roomObject, DogPuzzleRoomIndex, "DogPuzzle");
    NeddPuzzleController& room = roomObject.AddComponent<NeddPuzzleController>();
    room.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    const RewardCage reward = AddRewardCage(scene, DogPlinthAt, DogPuzzleRewardItemId);
    RecordOnTake(reward, save);
    room.item = engine::Ref<engine::Object>(&reward.item);
    room.coin = engine::Ref<engine::Object>(&reward.coin);
    room.cagePuzzle = engine::Ref<CageItemPuzzles>(&reward.cage);
    const engine::Ref<NeddPuzzleController> roomRef(&room);
    // Board, lectern source and lit carving are appended in the same turn of the loop, so index b
    // means the same puzzle in every one of the controller's lists.
    for (int b = 0; b < 2; ++b) {
        BuildDogBoard(scene, room, b);
        const Pedestal pedestal = AddPedestal(scene, "DogPedestal" + std::to_string(b + 1), DogPedestals[b]);
        pedestal.source.InteractionReceived.BindConstant(roomRef, &NeddPuzzleController::OpenPuzzle, b);
        room.pedestals.emplace_back(&pedestal.source);
        room.PedestalComplete.emplace_back(&pedestal.lit);
    }
    roomObject.SetActive(true);
}

} // namespace

// Sets up the memory boards on an object the caller owns and returns the controller. No record,
// reward, cage or lectern is connected, and no board is opened; that is left to the caller. The
// boards take the same places as in the hall, with centres at x 92, 108 and 124, so the calling
// scene must keep that stretch free.
MemoramaPuzzleController& AddBattleMemory(engine::Scene& scene, engine::Object& holder) {
    MemoramaPuzzleController& room = holder.AddComponent<MemoramaPuzzleController>();
    // The battle plays the last board; the first two stand by, as the hall's do.
    void (MemoramaPuzzleController::*checks[3])() = {&MemoramaPuzzleController::CheckPuzzle1Completed,
                                                     &MemoramaPuzzleController::CheckPuzzle2Completed,
                                                     &MemoramaPuzzleController::CheckPuzzleRandomCompleted};
    for (int b = 0; b < 3; ++b)
        AddMemoryBoard(scene, room, b, checks[b]);
    return room;
}

// Ties each scene name to its builder. The builders are local to this source, so this is the way
// the rest of the program reaches the two rooms.
void RegisterBoardHall2Rooms(engine::Runtime& runtime) {
    RegisterTowerRoom(runtime, BoardHall2Scene, BuildBoardHall);
    RegisterTowerRoom(runtime, DogPuzzleScene, BuildDogRoom);
}

} // namespace content
