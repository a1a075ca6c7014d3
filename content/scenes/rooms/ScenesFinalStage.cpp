/*
 * Builds the tower's last floor as a single scene of five halls set far apart along x, joined by
 * teleports instead of corridors. BuildFinalStageScene lays the ground and the still views, then
 * calls one builder for each chamber. A builder creates its room controller on an inactive object,
 * fills in the references, connects the events and activates the object last, so the controller
 * starts with its wiring in place. Control then runs through listeners: a pedestal opens a board,
 * a solved room shows a beam or a mirror, and a teleport moves the hero and swaps the active view.
 * Listeners hold engine::Ref handles and test them before use, while destinations and reset marks
 * are kept as plain pointers to objects of the scene.
 */
#include "content/scenes/rooms/ScenesFinalStage.h"
#include "content/scenes/rooms/ScenesFinalBattle.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/FinalStageArt.h"
#include "content/art/kit/GroundMap.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/kit/HeroAnimator.h"
#include "content/kit/HeroClone.h"
#include "content/kit/RoomKit.h"
#include "content/kit/ScenesTower.h"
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
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudiosPlayerInvoke.h"
#include "foundation/core/GameData.h"
#include "foundation/util/CollisionListener.h"
#include "items/pickups/ItemSource.h"
#include "player/interaction/InteractionSource.h"
#include "player/movement/Movement.h"
#include "puzzles/boards/common/PointerBSPuzzleOnlyClick.h"
#include "puzzles/boards/common/PointerInteractuable.h"
#include "puzzles/boards/common/PuzzleCombinationPlate.h"
#include "puzzles/boards/common/PuzzleCombinationsLogic.h"
#include "puzzles/boards/turaco/TuracoMovement.h"
#include "puzzles/boards/turaco/TuracoPuzzleToken.h"
#include "puzzles/boards/unicorn/GoalLaserUnicornPuzzle.h"
#include "puzzles/boards/unicorn/LaserEmitterUnicornPuzzle.h"
#include "puzzles/rooms/finalstage/ControllerIceRoom.h"
#include "puzzles/rooms/finalstage/ControllerLaserPuzzle.h"
#include "puzzles/rooms/finalstage/ControllerRoomB.h"
#include "puzzles/rooms/finalstage/ControllerRoomC.h"
#include "puzzles/rooms/finalstage/ControllerRoomD.h"
#include "puzzles/rooms/finalstage/ControllerRoomTuraco.h"
#include "puzzles/rooms/finalstage/TeleportFloorMinidungeon.h"
#include "puzzles/rooms/shared/RabbitMultiplier.h"
#include "puzzles/rooms/shared/ZadClone.h"
#include "tower/blocks/CatEyesController.h"
#include "tower/blocks/Chalice.h"
#include "tower/blocks/Door.h"
#include "tower/blocks/LaserController.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/PuzzleRewardController.h"
#include "tower/rooms/SavePuzzleController.h"
#include "world/scenery/DepthSort.h"
#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace content {

namespace {

// The stage runs west to east: the laser chamber, the rune chamber, the bird chamber, the torch
// hall and the clone hall, each out of the others' views.
constexpr float LaserHallX = -120.0f;
// Hall centres are 40 units apart and a Hall is 21 cells wide, which leaves about 19 units of
// empty space between neighbours. The torch hall is the one without a constant: it sits at x = 0,
// and its positions below are plain world coordinates.
constexpr float RuneHallX = -80.0f;
constexpr float BirdHallX = -40.0f;
constexpr float CloneHallX = 40.0f;
constexpr engine::Vector3 Entry{LaserHallX, -5.0f, 0.0f};
constexpr engine::Vector3 ArrivalInTorchHall{0.0f, -5.0f, 0.0f};
// Used both as the layer of the eyes and shutters and as the layer handed to AddLaserBeam, so the
// two sides have to change together.
constexpr int BeamLayer = 9; // the eyes and the crystals' shutters: nothing else stops a beam

// The torch hall.
constexpr float BowlY = -0.5f;
// The index plus one is the number a bowl reports to the room, and the same numbers are the digits
// in art::FinalStageOrders. Reordering this array would therefore make the painted clues wrong.
constexpr float BowlX[] = {-4.5f, -1.5f, 1.5f, 4.5f}; // numbered 1 to 4 from the west
constexpr engine::Vector3 MirrorAt{0.0f, 3.9f, 0.0f};
constexpr engine::Vector3 FirefliesAt{0.0f, 2.6f, 0.0f};
constexpr engine::Vector3 CluesAt{-6.5f, 3.0f, 0.0f};
// Set apart from ArrivalInTorchHall, two cells east and one north, so coming home from the clone
// hall does not reuse the spot where the bird chamber's mirror sets the hero down.
constexpr engine::Vector3 BackFromCloneHall{2.0f, -4.0f, 0.0f};

// The clone hall, in its own coordinates around (CloneHallX, 0).
constexpr engine::Vector3 CloneHall(float x, float y) {
    return {CloneHallX + x, y, 0.0f};
}
// Serves twice: as the place the mirror leads to and as the place the clone room sends Zad back to
// after a fall.
constexpr engine::Vector3 ArrivalFromMirror = CloneHall(-3.0f, -5.0f);
// Each plate lies under its eye on the dividing wall, so whoever walks up onto it is stopped there;
// the clone's pads are as far apart as the plates, Zad's below his plate.
constexpr engine::Vector3 WestPlateAt = CloneHall(-6.0f, -1.6f);
// Eight cells east of the west plate, x = 42 against 34 in the world. SpawnPadAt and CallPadAt
// differ by the same eight, which is what lets one walk north bring both figures onto their
// plates; move one of the four and its partner must follow.
constexpr engine::Vector3 EastPlateAt = CloneHall(2.0f, -1.6f);
constexpr engine::Vector3 CallPadAt = CloneHall(-6.0f, -3.5f);
constexpr engine::Vector3 SpawnPadAt = CloneHall(2.0f, -3.5f);
// Midway between the two columns, x = -2 between -6 and 2, and north of the pads, so a figure that
// strays inward on the way up meets it.
constexpr engine::Vector3 PitAt = CloneHall(-2.0f, -3.0f);
constexpr engine::Vector3 HomePlateAt = CloneHall(7.0f, -5.0f);
// The 0.5 is the midpoint of the doorway that Hall leaves when split: columns 10 and 11 start from
// an origin of x - 10, so they fall at x + 0 and x + 1.
constexpr engine::Vector3 StageDoorAt = CloneHall(0.5f, 0.0f);
constexpr engine::Vector3 PlinthAt = CloneHall(0.5f, 3.4f);
constexpr engine::Vector3 CrystalOffset{1.6f, -1.0f, 0.0f}; // each crystal stands east of its plate
// Shared by the eyes' positions and by the aim computed in AddPlateCrystal; with two separate
// values the beam would miss its eye.
constexpr float EyeY = -0.6f;                               // on the dividing wall's face

// A stone hall, 19 by 12 cells of floor around (`x`, 0); `split` walls it across at y = 0, leaving
// a doorway two cells wide for the stage door.
art::GroundMap Hall(std::uint32_t seed, float x, bool split) {
    // Rows are listed from north to south while the origin is the south-west corner. There are 16
    // of them, so row r lies at y = -7 + (15 - r): the first floor row, 3, is at y = 5 and the
    // last, 14, at y = -6.
    art::GroundMap map;
    map.origin = {x - 10.0f, -7.0f};
    map.seed = seed;
    map.rows = {std::string(21, '+'), "+" + std::string(19, '^') + "+", std::string(21, '#')};
    for (int row = 3; row < 15; ++row) {
        std::string line = "#" + std::string(19, 'o') + "#";
        // Row 8 is the one at y = 0, since -7 + (15 - 8) = 0. The wall replaces the whole floor
        // row first and the two doorway cells are then cut back out of it.
        if (split && row == 8) {
            line = std::string(21, '#');
            line[10] = line[11] = 'o';
        }
        map.rows.push_back(line);
    }
    map.rows.push_back(std::string(21, '#'));
    return map;
}

// One view per hall, of which one is meant to be active at a time: the first is created on, and
// AddTeleport switches the old one off and the new one on as the hero crosses.
engine::Object& AddStillView(engine::Scene& scene, const std::string& name, engine::Vector3 at, bool on) {
    engine::Object& view = scene.CreateObject(name);
    view.transform.SetPosition(at);
    engine::VirtualCamera& camera = view.AddComponent<engine::VirtualCamera>();
    camera.orthographicSize = 7.4f;
    camera.priority = 15; // over the follow rig, under the rooms' highlight cameras
    view.SetActive(on);
    return view;
}

// A flat piece on the "Ground" layer, where `order` alone decides the stacking. The coloured
// floors use 4, the painted order clues 9, and plates, pads and pits 10, so the things to step on
// stay on top.
engine::Object& AddFloorLook(engine::Scene& scene, const std::string& name, const char* look,
                             engine::Vector3 at, int order) {
    engine::Object& piece = scene.CreateObject(name);
    piece.transform.SetPosition(at);
    engine::SpriteRenderer& renderer = piece.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = art::Art(look);
    renderer.sortingLayerName = "Ground";
    renderer.sortingOrder = order;
    return piece;
}

// A teleport into the other hall: the hero is set down at `to`, and the still views swap.
// With `open`, the plate only works while it says so.
TeleportFloorMinidungeon& AddTeleport(engine::Object& object, engine::Transform& to, engine::Vector2 size,
                                      engine::Object& viewFrom, engine::Object& viewTo,
                                      std::function<bool()> open = {}) {
    TeleportFloorMinidungeon& plate = object.AddComponent<TeleportFloorMinidungeon>();
    // Stored as a plain pointer, so the destination must live as long as the plate. Callers pass
    // transforms made by AddMark, which belong to objects of the same scene.
    plate.destination = &to;
    plate.smokeParticles = SmokeTemplate;
    const engine::Ref<TeleportFloorMinidungeon> plateRef(&plate);
    const engine::Ref<engine::Object> fromRef(&viewFrom);
    const engine::Ref<engine::Object> toRef(&viewTo);
    CollisionListener& area = AddArea(object, "TeleportArea", {}, size);
    area.SetAsTrigger(true);
    // The listener outlives this call, so it captures handles and a copy of `open` rather than the
    // reference parameters. The player's tag is tested because other bodies, such as the clone,
    // must not swap the views.
    area.TriggerEnter.AddListener([plateRef, fromRef, toRef, open](engine::Collider2D& other) {
        if (!plateRef || !other.GetObject().CompareTag("Player")) return;
        // An empty std::function converts to false, so a teleport made without a gate passes
        // straight through. A gate is asked at the moment of entry, not while the hero stands
        // there.
        if (open && !open()) return;
        plateRef->TeleportToDestination();
        // Both views have the same priority, so the one being left is switched off rather than
        // simply outranked by the next.
        if (fromRef) fromRef->SetActive(false);
        if (toRef) toRef->SetActive(true);
    });
    return plate;
}

// An empty object used as a named position. The scene owns it, so the returned transform can be
// kept by address in teleports and controllers.
engine::Transform& AddMark(engine::Scene& scene, const std::string& name, engine::Vector3 at) {
    engine::Object& mark = scene.CreateObject(name);
    mark.transform.SetPosition(at);
    return mark.transform;
}

// ---- The window chambers ----------------------------------------------------------------------

// The boards lie far north of the stage, where only their cameras look.
constexpr float BoardsY = 60.0f;
constexpr float BoardViewSize = 4.5f;
// Separate from BeamLayer, so the board's beams and the clone hall's beams each look for their own
// pieces.
constexpr int BoardPieceLayer = 12; // what the laser board's beams hit, and nothing else
// In each chamber, around its own x: the arrival, the pedestal north of it, the way on to the east.
constexpr engine::Vector3 ChamberArrival{0.0f, -5.0f, 0.0f};
constexpr engine::Vector3 ChamberPedestal{0.0f, -2.0f, 0.0f};
constexpr engine::Vector3 ChamberBeam{5.0f, 1.0f, 0.0f};
constexpr engine::Vector3 ChamberWayOn{5.0f, -2.6f, 0.0f};
// Also gives the rocks their x in AddBirdChamber, which keeps the barrier straight below the
// mirror it guards.
constexpr engine::Vector3 BirdMirrorAt{4.0f, 3.9f, 0.0f};

// A chamber's mirror, hidden and clear until its room fades it in, with the passage through it to
// `arrival` and the camera that shows it appear; the room's mirror fields are set to them.
template <class MirrorRoom>
void AddStageMirror(engine::Scene& scene, engine::Object& roomObject, MirrorRoom& room,
                    const std::string& name, engine::Vector3 at, engine::Transform& arrival,
                    engine::Object& viewFrom, engine::Object& viewTo) {
    // The template fits a room type that has the fields mirror, mirrorSpriteRenderers,
    // mirrorCollider and mirrorHighlightCam; here these are ControllerRoomTuraco and
    // ControllerRoomC. Call it before the room's object is activated, since it fills in fields of
    // the room.
    engine::Object& mirror = scene.CreateObject(name);
    mirror.transform.SetPosition(at);
    mirror.SetActive(false);
    engine::SpriteRenderer& frame = AddLook(mirror, "FinalStage.Mirror.Frame");
    // Both renderers begin at zero alpha, so activating the mirror does not make it pop into view:
    // the fade has to raise them. The two are handed over together below so that frame and glass
    // can fade as one.
    frame.color.a = 0.0f;
    engine::Object& glass = mirror.CreateChild("Glass");
    engine::SpriteRenderer& glassLook = glass.AddComponent<engine::SpriteRenderer>();
    glassLook.sprite = art::Art("Fx.FinalStageMirrorGlass");
    glassLook.sortingOrder = 1;
    glassLook.color.a = 0.0f;
    room.mirror = engine::Ref<engine::Object>(&mirror);
    room.mirrorSpriteRenderers = {engine::Ref<engine::SpriteRenderer>(&frame),
                                  engine::Ref<engine::SpriteRenderer>(&glassLook)};
    // The passage is an object of its own, not a child of the mirror, so the room can show the
    // mirror first and make it passable separately. Until this object is activated its trigger
    // cannot carry anyone across.
    engine::Object& passage = scene.CreateObject(name + "Passage");
    passage.transform.SetPosition(at + engine::Vector3{0.0f, -0.2f, 0.0f});
    passage.SetActive(false);
    AddTeleport(passage, arrival, {1.6f, 0.6f}, viewFrom, viewTo);
    // Despite its name the field receives the whole passage object, with the teleport and its
    // trigger area, not a collider.
    room.mirrorCollider = engine::Ref<engine::Object>(&passage);
    room.mirrorHighlightCam = engine::Ref<engine::Object>(&AddCamera(roomObject, "MirrorCamera", at, 4.5f));
}

// Shifts x alone, because the halls differ only there: In(BirdHallX, BirdMirrorAt) gives (-40 + 4,
// 3.9, 0) = (-36, 3.9, 0).
constexpr engine::Vector3 In(float hallX, engine::Vector3 at) {
    return {hallX + at.x, at.y, at.z};
}

// A board's sheet, its camera (live while the board shows) and its click pointer.
engine::Object& AddBoardSheet(engine::Scene& scene, const std::string& name, float hallX) {
    engine::Object& board = scene.CreateObject(name);
    board.transform.SetPosition({hallX, BoardsY, 0.0f});
    // Order -3 keeps the sheet beneath the pieces callers add later, which use 0, 1 and 5.
    AddFlat(board, "Sheet", "Tangram.Board", {}, -3);
    engine::Object& camera = board.CreateChild("BoardCamera");
    camera.transform.SetLocalPosition({0.0f, 0.0f, -15.0f});
    // As a child of the board the camera is switched on and off with it. Its priority of 20 beats
    // the still views' 15, so showing the board takes over the screen and hiding it gives the
    // hall's view back without touching that view.
    engine::VirtualCamera& view = camera.AddComponent<engine::VirtualCamera>();
    view.orthographicSize = BoardViewSize;
    view.priority = 20;
    AddBoardPointer(board, {0.0f, 3.0f, 0.0f}, 5);
    // The board stays inactive while the caller adds its pieces. The chamber's controller receives
    // it as its puzzle object and the pedestal's interaction asks that controller to open it.
    board.SetActive(false);
    return board;
}

// The stone lectern that opens a chamber's board, with its solved glow faded out.
struct BoardPedestal {
    // A bundle of references into scene objects, used by the builder to wire the room. It owns
    // nothing, and a longer-lived user should take a Ref from it, as the listeners' rooms do.
    engine::Object& front;
    engine::SpriteRenderer& lit;
    InteractionSource& source;
};
BoardPedestal AddBoardPedestal(engine::Scene& scene, const std::string& name, float hallX) {
    const engine::Vector3 at = In(hallX, ChamberPedestal);
    engine::Object& pedestal = scene.CreateObject(name + "Pedestal");
    pedestal.transform.SetPosition(at);
    AddLook(pedestal, "Tangram.Pedestal");
    // The foot is a wall of its own, lower and narrower than the interaction area, so the hero is
    // stopped at the stone while still within reach of it.
    AddWall(scene, name + "PedestalFoot", at + engine::Vector3{0.0f, 0.3f, 0.0f}, {1.2f, 0.6f});
    engine::Object& lit = pedestal.CreateChild("Lit");
    engine::SpriteRenderer& glow = AddLook(lit, "Fx.Tangram.PedestalLit", 0.05f);
    // Starts clear; the room receives this renderer as PedestalComplete and can bring the glow up
    // by raising its alpha.
    glow.color.a = 0.0f;
    engine::Object& front = pedestal.CreateChild("Front");
    front.transform.SetLocalPosition({0.0f, 0.5f, 0.0f});
    // Returning references is sound here because the objects and components belong to the scene,
    // not to this function.
    return {front, glow, AddInteractable(front, {1.6f, 1.6f})};
}

// The beam a solved chamber shows, from its crystal high on the wall down onto the plate on; the
// plate works only while the beam shows.
engine::LineRenderer& AddWayOnBeam(engine::Scene& scene, const std::string& name, float hallX,
                                   engine::Color colour) {
    engine::Object& crystal = scene.CreateObject(name + "Crystal");
    crystal.transform.SetPosition(In(hallX, {ChamberBeam.x, 4.4f, 0.0f}));
    AddLook(crystal, "Blocks.Emitter");
    engine::Object& beam = scene.CreateObject(name + "Beam");
    beam.transform.SetPosition(In(hallX, ChamberBeam));
    engine::LineRenderer& line = beam.AddComponent<engine::LineRenderer>();
    // The points are relative to the beam object at y = 1. The upper one lands at 1 + 3.3 = 4.3,
    // just under the crystal's origin at 4.4.
    line.useWorldSpace = false;
    line.SetPositionCount(2);
    line.SetPosition(0, {0.0f, 3.3f, 0.0f});
    // Derived so that the lower end meets the plate wherever it is moved: -2.6 - 1 = -3.6 locally,
    // which is y = -2.6 in the world, the height of ChamberWayOn.
    line.SetPosition(1, {0.0f, ChamberWayOn.y - ChamberBeam.y, 0.0f});
    line.startWidth = line.endWidth = 0.14f;
    line.startColor = colour;
    line.endColor = {colour.r, colour.g, colour.b, 0.6f};
    line.sortingOrder = 55;
    // This flag is more than a visual state: AddWayOnPlate reads it as the gate of the teleport.
    // The room gets the same renderer as its `laser`, so enabling it both shows the beam and opens
    // the way.
    line.SetEnabled(false);
    return line;
}

// The plate keeps no solved state of its own and asks the beam on each entry, so picture and
// function cannot disagree. A beam that no longer exists counts as closed.
void AddWayOnPlate(engine::Scene& scene, const std::string& name, float hallX, engine::LineRenderer& beam,
                   float nextHallX, engine::Object& viewFrom, engine::Object& viewTo) {
    engine::Object& plate =
        AddFloorLook(scene, name + "WayOn", "FinalStage.Teleport", In(hallX, ChamberWayOn), 10);
    const engine::Ref<engine::LineRenderer> beamRef(&beam);
    AddTeleport(plate, AddMark(scene, name + "Arrival", In(nextHallX, ChamberArrival)), {0.8f, 0.6f},
                viewFrom, viewTo, [beamRef] { return beamRef && beamRef->Enabled(); });
}

// The laser chamber's board: a blue chain below and a red one above, each a lit emitter shooting
// east onto a crystal that must be turned from north to east to reach its goal.
void AddLaserChamber(engine::Scene& scene, engine::Object& view, engine::Object& nextView) {
    engine::Object& roomObject = scene.CreateObject("LaserRoom");
    // Inactive while the board is wired, so that the controller does not start with empty
    // references. The matching SetActive(true) must stay at the end.
    roomObject.SetActive(false);
    ControllerLaserPuzzle& room = roomObject.AddComponent<ControllerLaserPuzzle>();
    const engine::Ref<ControllerLaserPuzzle> roomRef(&room);

    engine::Object& board = AddBoardSheet(scene, "LaserBoard", LaserHallX);
    engine::Object& tiles = board.CreateChild("Tiles");
    // Makes both kinds of piece: a `start` emitter, or a crystal. An angle of 0 faces east and 90
    // north, and the colour and layer are passed on unchanged.
    auto emitter = [&](engine::Vector3 at, float degrees, bool start, engine::Color colour) {
        return engine::Ref<LaserEmitterUnicornPuzzle>(&AddBoardEmitter(
            tiles, start ? "StartEmitter" : "Crystal", at, degrees, start, colour, BoardPieceLayer));
    };
    auto goal = [&](const char* name, engine::Vector3 at) {
        engine::SpriteRenderer& look = AddFlat(tiles, name, "BoardHall.LaserGoal", at, 1);
        engine::Object& object = look.GetObject();
        // Tag and layer let a beam meet the goal and recognise it; the collider below gives it
        // something to hit.
        object.tag = "Finish";
        object.layer = BoardPieceLayer;
        object.AddComponent<engine::BoxCollider2D>().size = {0.9f, 1.0f};
        GoalLaserUnicornPuzzle& target = object.AddComponent<GoalLaserUnicornPuzzle>();
        // A goal does not decide the puzzle. It asks the room to check, and the room holds both
        // goals and both chains, so it does not matter which colour arrives first.
        target.checkFinishEvent.AddListener([roomRef] {
            if (roomRef) roomRef->CheckLasers();
        });
        return engine::Ref<GoalLaserUnicornPuzzle>(&target);
    };
    const engine::Color blue{0.45f, 0.7f, 1.0f, 1.0f};
    const engine::Color red{1.0f, 0.4f, 0.35f, 1.0f};
    // The crystals stand out of each other's line, so neither chain lights the other.
    room.blueLasers = {emitter({-4.0f, -1.5f, 0.0f}, 0.0f, true, blue),
                       emitter({-1.0f, -1.5f, 0.0f}, 90.0f, false, blue)};
    // The red crystal is at x = 1 and the blue one at x = -1. As laid, the blue crystal shoots
    // north along x = -1 and crosses the red row at y = 1.5, where no red piece stands. Turned
    // east it runs along y = -1.5 to the blue goal at x = 4.
    room.redLasers = {emitter({-4.0f, 1.5f, 0.0f}, 0.0f, true, red),
                      emitter({1.0f, 1.5f, 0.0f}, 90.0f, false, red)};
    room.blueGoal = goal("BlueGoal", {4.0f, -1.5f, 0.0f});
    room.redGoal = goal("RedGoal", {4.0f, 1.5f, 0.0f});
    room.puzzleGo = engine::Ref<engine::Object>(&board);
    room.puzzleTiles = engine::Ref<engine::Object>(&tiles);

    const BoardPedestal pedestal = AddBoardPedestal(scene, "Laser", LaserHallX);
    room.pedestal = engine::Ref<engine::Object>(&pedestal.front);
    room.PedestalComplete = engine::Ref<engine::SpriteRenderer>(&pedestal.lit);
    pedestal.source.InteractionReceived.AddListener([roomRef] {
        if (roomRef) roomRef->OpenPuzzle();
    });
    engine::LineRenderer& beam = AddWayOnBeam(scene, "Laser", LaserHallX, red);
    room.laser = engine::Ref<engine::LineRenderer>(&beam);
    // This chamber has no mirror: the field receives a camera looking at the beam above the plate,
    // which is what appears here when the board is solved.
    room.mirrorHighlightCam =
        engine::Ref<engine::Object>(&AddCamera(roomObject, "BeamCamera", In(LaserHallX, ChamberBeam), 4.5f));
    AddWayOnPlate(scene, "Laser", LaserHallX, beam, RuneHallX, view, nextView);
    roomObject.SetActive(true);
}

// The rune chamber: four plates in a wooden panel, whose runes the golden glass finds drawn on the
// north wall.
constexpr int RuneRunes = 4;
// Values are rune indices from 0 to RuneRunes - 1, in plate order from the west, and may repeat,
// as 0 does. The same array feeds the winning combination and the clue pictures, so the answer and
// its hint change together. It needs four entries, because the loops below read it at 0 to 3.
constexpr int RuneCombination[] = {1, 2, 0, 0};
constexpr float RuneSpacing = 1.35f; // the panel's windows

void AddRuneChamber(engine::Scene& scene, engine::Object& view, engine::Object& nextView) {
    engine::Object& roomObject = scene.CreateObject("RuneRoom");
    roomObject.SetActive(false);
    ControllerRoomB& room = roomObject.AddComponent<ControllerRoomB>();
    const engine::Ref<ControllerRoomB> roomRef(&room);

    engine::Object& board = AddBoardSheet(scene, "RuneBoard", RuneHallX);
    engine::Object& plates = board.CreateChild("Plates");
    PuzzleCombinationsLogic& logic = plates.AddComponent<PuzzleCombinationsLogic>();
    AddFlat(plates, "Panel", "Bear.Panel", {}, 5); // over the runes waiting below their windows
    for (int i = 0; i < 4; ++i) {
        engine::Object& plateObject = plates.CreateChild("RunePlate" + std::to_string(i));
        // Subtracting 1.5 centres four plates on the board: x = -2.025, -0.675, 0.675 and 2.025. A
        // change in the number of plates needs a new centre and a panel with matching windows.
        plateObject.transform.SetLocalPosition({RuneSpacing * (static_cast<float>(i) - 1.5f), 0.0f, 0.0f});
        PuzzleCombinationPlate& plate = AddRunePlate(plateObject, RuneRunes);
        const engine::Ref<PuzzleCombinationPlate> plateRef(&plate);
        // A click advances only the plate it belongs to; each listener carries the handle of its
        // own plate.
        AddBoardClickable(plateObject, {1.2f, 1.2f}).eventWhenPointerClicks.AddListener([plateRef] {
            if (plateRef) plateRef->MoveUp();
        });
        // Added from west to east, the same order as RuneCombination and the tablets on the wall.
        logic.plates.emplace_back(&plate);
    }
    logic.winningCombination.assign(std::begin(RuneCombination), std::end(RuneCombination));
    room.puzzleLogic = engine::Ref<PuzzleCombinationsLogic>(&logic);
    room.puzzle = engine::Ref<engine::Object>(&board);
    // The pointer and camera were made inside AddBoardSheet, so they are looked up here instead of
    // being passed back. Both results are dereferenced at once: the board must already have its
    // pointer and camera when these lines run.
    room.pointer = engine::Ref<engine::Object>(
        &board.GetComponentInChildren<PointerBSPuzzleOnlyClick>(true)->GetObject());
    // The field named for a canvas receives the object of the board's camera.
    room.canvasPuzzle =
        engine::Ref<engine::Object>(&board.GetComponentInChildren<engine::VirtualCamera>(true)->GetObject());

    // Four tablets on the north wall, always there; their runes show only under the golden glass.
    engine::Object& clues = scene.CreateObject("RuneClues");
    const engine::Vector3 cluesAt = In(RuneHallX, {-4.5f, 3.6f, 0.0f});
    clues.transform.SetPosition(cluesAt);
    // Each tablet is an object of its own, while its rune is a child of `clues`. Hiding `clues`
    // therefore hides the four runes at once and leaves the blank tablets on the wall. They stand
    // at x = -4.5, -3, -1.5 and 0 from the hall's centre.
    for (int i = 0; i < 4; ++i) {
        const engine::Vector3 offset{1.5f * static_cast<float>(i), 0.0f, 0.0f};
        engine::Object& tablet = scene.CreateObject("RuneTablet" + std::to_string(i));
        tablet.transform.SetPosition(cluesAt + offset);
        AddFlat(tablet, "Look", "Bear.ClueTablet", {}, 8);
        AddFlat(clues, "Clue", "Bear.Clue." + std::to_string(RuneCombination[i]), offset, 9);
    }
    // The room receives this parent, so one SetActive reveals or hides the whole hint.
    clues.SetActive(false);
    room.clues = engine::Ref<engine::Object>(&clues);

    const BoardPedestal pedestal = AddBoardPedestal(scene, "Rune", RuneHallX);
    room.PedestalComplete = engine::Ref<engine::SpriteRenderer>(&pedestal.lit);
    pedestal.source.InteractionReceived.AddListener([roomRef] {
        if (roomRef) roomRef->OpenPuzzle();
    });
    engine::LineRenderer& beam = AddWayOnBeam(scene, "Rune", RuneHallX, {0.6f, 1.0f, 0.7f, 1.0f});
    room.laser = engine::Ref<engine::LineRenderer>(&beam);
    room.vCamHighlight =
        engine::Ref<engine::Object>(&AddCamera(roomObject, "BeamCamera", In(RuneHallX, ChamberBeam), 4.5f));
    AddWayOnPlate(scene, "Rune", RuneHallX, beam, BirdHallX, view, nextView);
    roomObject.SetActive(true);
}

// The bird chamber's board: from its perch the bird flies east onto a token that, as laid, turns it
// south into the rim; flipped, it turns it north onto the nest.
void AddBirdBoard(engine::Scene& scene, ControllerRoomTuraco& room,
                  const engine::Ref<ControllerRoomTuraco>& roomRef) {
    engine::Object& board = AddBoardSheet(scene, "BirdBoard", BirdHallX);
    AddBoardRims(board);
    // Repeats the position AddBoardSheet gives the board, because the bird is made through the
    // scene from a world position while the tokens are placed locally. If one of them moves, the
    // bird no longer lines up with its perch.
    const engine::Vector3 boardAt{BirdHallX, BoardsY, 0.0f};
    TuracoMovement& bird = AddBoardBird(scene, "BoardBird", boardAt);

    // Creates a token with its sprite and its link to the bird. What makes it a start, a turn or a
    // goal is set by the caller afterwards.
    auto token = [&](const char* name, engine::Vector3 at, const char* look) -> TuracoPuzzleToken& {
        engine::SpriteRenderer& sprite = AddFlat(board, name, look, at, 0);
        engine::Object& object = sprite.GetObject();
        TuracoPuzzleToken& piece = object.AddComponent<TuracoPuzzleToken>();
        piece.turaco = engine::Ref<TuracoMovement>(&bird);
        piece.renderer = engine::Ref<engine::SpriteRenderer>(&sprite);
        return piece;
    };
    // The layout relies on shared rows and columns: the perch at (-4, -2) and the turn at (1, -2)
    // are on one row, and the nest at (1, 2) is in the turn's column. A flight east and then north
    // thus ends on the nest.
    TuracoPuzzleToken& start = token("Perch", {-4.0f, -2.0f, 0.0f}, "BoardHall.Token.Start");
    PointerInteractuable& startClick = AddBoardClickable(start.GetObject(), {0.9f, 0.9f});
    start.pointerInteractuable = engine::Ref<PointerInteractuable>(&startClick);
    // The perch has no left and right form, so both sides get the same picture and it looks the
    // same whichever one the token picks.
    start.normalSpriteRight = start.normalSpriteLeft = art::Art("BoardHall.Token.Start");
    start.blueSpriteRight = start.blueSpriteLeft = art::Art("BoardHall.Token.Start.Blue");
    start.isStartToken = true;
    start.direction = Enums::Direction::Right;
    const engine::Ref<TuracoPuzzleToken> startRef(&start);
    startClick.eventWhenPointerClicks.AddListener([startRef] {
        if (startRef) startRef->StartTuraco();
    });
    TuracoPuzzleToken& turn = token("Turn", {1.0f, -2.0f, 0.0f}, "BoardHall.Token.Right");
    PointerInteractuable& turnClick = AddBoardClickable(turn.GetObject(), {0.9f, 0.9f});
    turn.pointerInteractuable = engine::Ref<PointerInteractuable>(&turnClick);
    // Clockwise from east is south, towards the rim; counter-clockwise is north, towards the nest.
    // One click on this token is therefore the whole solution.
    turn.changeDirectionClockWise = true;
    turn.normalSpriteRight = art::Art("BoardHall.Token.Right");
    turn.normalSpriteLeft = art::Art("BoardHall.Token.Left");
    turn.blueSpriteRight = art::Art("BoardHall.Token.Right.Blue");
    turn.blueSpriteLeft = art::Art("BoardHall.Token.Left.Blue");
    const engine::Ref<TuracoPuzzleToken> turnRef(&turn);
    turnClick.eventWhenPointerClicks.AddListener([turnRef] {
        if (turnRef) turnRef->ChangeDirection();
    });
    TuracoPuzzleToken& nest = token("Nest", {1.0f, 2.0f, 0.0f}, "BoardHall.Nest");
    // The nest gets a trigger instead of a clickable: it reacts to the bird's arrival, not to the
    // pointer.
    AddTrigger(nest.GetObject(), {0.9f, 0.9f});
    nest.isFinalToken = true;
    // Reaching the nest does two things in this order: first the way through the rocks is
    // unlocked, then the puzzle is finished.
    bird.eventWhenFinishPuzzle.AddListener([roomRef] {
        if (!roomRef) return;
        roomRef->UnlockPath();
        roomRef->FinishPuzzle();
    });
    room.puzzle = engine::Ref<engine::Object>(&board);
}

void AddBirdChamber(engine::Scene& scene, engine::Object& view, engine::Object& nextView) {
    engine::Object& roomObject = scene.CreateObject("BirdRoom");
    roomObject.SetActive(false);
    ControllerRoomTuraco& room = roomObject.AddComponent<ControllerRoomTuraco>();
    const engine::Ref<ControllerRoomTuraco> roomRef(&room);
    AddBirdBoard(scene, room, roomRef);

    const BoardPedestal pedestal = AddBoardPedestal(scene, "Bird", BirdHallX);
    room.interactionSourcePedestal = engine::Ref<engine::Object>(&pedestal.front);
    room.PedestalComplete = engine::Ref<engine::SpriteRenderer>(&pedestal.lit);
    pedestal.source.InteractionReceived.AddListener([roomRef] {
        if (roomRef) roomRef->OpenPuzzle();
    });
    engine::Object& perched = scene.CreateObject("PerchedBird");
    perched.transform.SetPosition(In(BirdHallX, {-1.4f, -1.2f, 0.0f}));
    AddLook(perched, "BoardHall.Turaco");
    // This is the bird seen in the chamber, an object apart from the TuracoMovement that flies on
    // the board.
    room.turaco = engine::Ref<engine::Object>(&perched);

    // Rocks bar the way to the mirror until the bird is home.
    engine::Object& rocks = scene.CreateObject("BirdPathLocked");
    rocks.transform.SetPosition(In(BirdHallX, {BirdMirrorAt.x, 1.2f, 0.0f}));
    for (float dx : {-1.0f, 0.0f, 1.0f})
        AddFlat(rocks, "Rock", "BoardHall.Rock", {dx, 0.0f, 0.0f}, 3);
    // A static body holds the barrier in place when the hero pushes against it. One box covers all
    // three rocks, reaching from 1.6 west to 1.6 east of the mirror's x, a little past the outer
    // rocks' centres.
    rocks.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    rocks.AddComponent<engine::BoxCollider2D>().size = {3.2f, 0.8f};
    room.pathLocked = engine::Ref<engine::Object>(&rocks);
    engine::Object& open = scene.CreateObject("BirdPathUnlocked"); // the rocks rolled aside
    open.transform.SetPosition(In(BirdHallX, {BirdMirrorAt.x, 1.2f, 0.0f}));
    for (float dx : {-2.4f, 2.4f})
        AddFlat(open, "Rock", "BoardHall.Rock", {dx, 0.0f, 0.0f}, 3);
    // The two arrangements share a position and exactly one of them starts active. The room
    // receives both, so unlocking can be a swap instead of moving rocks.
    open.SetActive(false);
    room.pathUnlocked = engine::Ref<engine::Object>(&open);

    // A pit on either side: a fall sends Zad back on that side.
    room.templateSmoke = SmokeTemplate;
    // World positions, so the hall's x is added by hand: -43 for the west side and -37 for the
    // east. Both are on the arrival row, clear of the pits at x = -47 and -32.5.
    room.posToResetZadLeft = {BirdHallX - 3.0f, -5.0f};
    room.posToResetZadRight = {BirdHallX + 3.0f, -5.0f};
    for (const bool left : {true, false}) {
        engine::Object& pit = AddFloorLook(scene, left ? "BirdPitWest" : "BirdPitEast", "Blocks.Hole",
                                           In(BirdHallX, {left ? -7.0f : 7.5f, -4.0f, 0.0f}), 10);
        CollisionListener& fall = AddArea(pit, "Fall", {}, {0.7f, 0.6f});
        fall.SetAsTrigger(true);
        // `left` is captured by value, since the loop variable is gone long before anyone falls
        // in. It is what ties each pit to the reset point on its own side.
        fall.TriggerEnter.AddListener([roomRef, left](engine::Collider2D& other) {
            if (!roomRef || !other.GetObject().CompareTag("Player")) return;
            if (left)
                roomRef->ResetPlayerLeft();
            else
                roomRef->ResetPlayerRight();
        });
    }

    // The mirror into the torch hall: unseen until the bird is home.
    AddStageMirror(scene, roomObject, room, "BirdMirror", In(BirdHallX, BirdMirrorAt),
                   AddMark(scene, "ArrivalInTorchHall", ArrivalInTorchHall), view, nextView);
    roomObject.SetActive(true);
}

// ---- The torch hall ---------------------------------------------------------------------------

void AddTorchHall(engine::Scene& scene, engine::Object& hallView, engine::Object& cloneView) {
    engine::Object& roomObject = scene.CreateObject("TorchOrderRoom");
    roomObject.SetActive(false); // the scene's references go in before the room starts
    ControllerRoomC& room = roomObject.AddComponent<ControllerRoomC>();
    const engine::Ref<ControllerRoomC> roomRef(&room);

    for (int i = 0; i < 4; ++i) {
        // Bowls are numbered from 1, so i = 0 reports as 1, matching the digits read from the
        // orders below.
        const int number = i + 1;
        Chalice& bowl = AddFireBowl(scene, "OrderBowl" + std::to_string(number), {BowlX[i], BowlY, 0.0f},
                                    false, [](Chalice& chalice) {
                                        // A burning bowl ignores the press, so it cannot be
                                        // entered twice in the order. Interaction is switched off
                                        // before lighting, and the turned-off listener below gives
                                        // it back, so a bowl that goes out can be tried again.
                                        if (chalice.currentState == Enums::OnOffStates::On) return;
                                        chalice.EnableInteraction(false);
                                        chalice.TurnOn();
                                    });
        const engine::Ref<Chalice> bowlRef(&bowl);
        // The number is sent when the bowl has been lit, not when it is pressed, so the room's
        // record follows the flames.
        bowl.OnChaliceTurnedOn.AddListener([roomRef, number] {
            if (roomRef) roomRef->AddTorchOrder(number);
        });
        bowl.OnChaliceTurnedOff.AddListener([bowlRef] {
            if (bowlRef) bowlRef->EnableInteraction(true);
        });
        // Activated once its two listeners are in place, so no change of state can happen unheard.
        bowl.GetObject().SetActive(true);
        room.torches.emplace_back(&bowl);
    }

    engine::Object& flies = scene.CreateObject("ClueFireflies");
    flies.transform.SetPosition(FirefliesAt);
    engine::SpriteRenderer& fliesLook = flies.AddComponent<engine::SpriteRenderer>();
    fliesLook.sprite = art::Art("Fx.FinalStageFireflies");
    fliesLook.sortingOrder = 80;
    engine::Light2D& glow = flies.AddComponent<engine::Light2D>();
    glow.color = {1.0f, 0.9f, 0.5f, 1.0f};
    glow.pointLightOuterRadius = 1.8f;
    room.clueFliesObject = engine::Ref<engine::Object>(&flies);

    for (const char* order : art::FinalStageOrders) {
        CombinationsTorchesFinalPuzzle combination;
        // Each character becomes one bowl number by subtracting '0': an order written "2413" would
        // give 2, 4, 1, 3. The strings must hold digits from 1 to 4 alone, as no other number is
        // ever sent by a bowl.
        for (const char* digit = order; *digit; ++digit)
            combination.torchesCorrectOrder.push_back(*digit - '0');
        engine::Object& clue = AddFloorLook(scene, std::string("OrderClue") + order,
                                            art::FinalStageClueName(order).c_str(), CluesAt, 9);
        // All the clues lie on the same spot, so they start hidden and the room holds each beside
        // its order. The picture shown and the order expected then come from one entry of
        // `combinations`.
        clue.SetActive(false);
        combination.clueObject = engine::Ref<engine::Object>(&clue);
        room.combinations.push_back(std::move(combination));
    }

    // The mirror: unseen until the bowls burn in their order, then faded in and passable.
    AddStageMirror(scene, roomObject, room, "StageMirror", MirrorAt,
                   AddMark(scene, "ArrivalFromMirror", ArrivalFromMirror), hallView, cloneView);
    // By now the bowls, the orders and the mirror are all in the room's lists and fields, so its
    // start can use them.
    roomObject.SetActive(true);
}

// ---- The clone hall ---------------------------------------------------------------------------

engine::Object& AddPad(engine::Scene& scene, const std::string& name, engine::Vector3 at) {
    // A pad is just a look and a trigger; calling the clone is the work of the RabbitMultiplier
    // that AddCloneHall adds to one of the two.
    engine::Object& pad = AddFloorLook(scene, name, "Rabbit.Pad", at, 10);
    engine::BoxCollider2D& area = pad.AddComponent<engine::BoxCollider2D>();
    area.size = {0.8f, 0.6f};
    area.isTrigger = true;
    return pad;
}

CatEyesController& AddEye(engine::Scene& scene, const std::string& name, engine::Vector3 at) {
    engine::Object& eyeObject = scene.CreateObject(name);
    eyeObject.transform.SetPosition(at);
    // The layer lets the beam find the eye and the tag makes it stop there, so both are needed.
    eyeObject.layer = BeamLayer;
    eyeObject.tag = LaserController::StopTag; // the beam ends on the eye it lights
    AddLook(eyeObject, "Blocks.Eye");
    CatEyesController& eye = AddCatEye(eyeObject);
    return eye;
}

// A crystal whose beam reaches its eye while someone (Zad or his clone) stands on its plate; off
// the plate, the crystal's shutter swings down over the beam and the eye closes again.
void AddPlateCrystal(engine::Scene& scene, const std::string& name, engine::Vector3 plateAt) {
    // Positions derive from the plate, so both crystals share one geometry. For the west plate at
    // (34, -1.6) the crystal stands at (35.6, -2.6), its beam starts at (35.6, -2.15) and its eye
    // is at (34, -0.6).
    const engine::Vector3 at = plateAt + CrystalOffset;
    engine::Object& crystal = scene.CreateObject(name + "Crystal");
    crystal.transform.SetPosition(at);
    AddLook(crystal, "Blocks.Emitter");
    AddWall(scene, name + "CrystalFoot", at + engine::Vector3{0.0f, 0.15f, 0.0f}, {0.7f, 0.3f});
    // The shutter stays still; it is the beam that turns. It sits 0.25 below the beam's origin, so
    // a beam at 180 degrees, pointing down, ends on it at once.
    engine::Object& shutter = crystal.CreateChild("Shutter");
    shutter.transform.SetLocalPosition({0.0f, 0.2f, 0.0f});
    shutter.layer = BeamLayer;
    shutter.tag = LaserController::StopTag;
    shutter.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    shutter.AddComponent<engine::BoxCollider2D>().size = {0.2f, 0.2f};
    engine::Object& beam = crystal.CreateChild("Beam");
    beam.transform.SetLocalPosition({0.0f, 0.45f, 0.0f});
    beam.transform.SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 180.0f));
    AddLaserBeam(beam, {0.12f, {1.0f, 0.85f, 0.3f, 0.9f}, {1.0f, 0.95f, 0.6f, 0.9f}, 55, 1, 6.0f, BeamLayer});

    const engine::Vector3 from = at + engine::Vector3{0.0f, 0.45f, 0.0f};
    // Angles are measured counter-clockwise from straight up, hence atan2(-dx, dy) rather than the
    // usual atan2(dy, dx). With dx = -1.6 and dy = 1.55 this gives about 46 degrees, up and to the
    // west; the east crystal has the same offsets and gets the same angle.
    const float aimed = std::atan2(-(plateAt.x - from.x), EyeY - from.y) * 180.0f / 3.14159265f;

    engine::Object& plate = AddFloorLook(scene, name + "Plate", "Crow.Plate.Green", plateAt, 10);
    // Up to the wall: someone stopped against it still stands on the plate.
    CollisionListener& area = AddArea(plate, "PlateArea", {0.0f, 0.3f, 0.0f}, {1.4f, 2.0f});
    area.SetAsTrigger(true);
    area.getAllCollisions = true; // the clone too
    const engine::Ref<engine::Object> beamRef(&beam);
    // Counts the figures on the plate. It is shared because the enter and exit listeners need the
    // same number and both outlive this function.
    const auto standing = std::make_shared<int>(0);
    const auto aim = [beamRef, aimed](bool atEye) {
        if (beamRef)
            beamRef->transform.SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, atEye ? aimed : 180.0f));
    };
    // Other colliders that touch the plate are left out of the count, and the same test serves
    // entering and leaving so that the two stay balanced.
    const auto counts = [](const engine::Collider2D& other) {
        return other.GetObject().CompareTag("Player") || other.GetObject().CompareTag(ZadClone::Tag);
    };
    area.TriggerEnter.AddListener([standing, aim, counts](engine::Collider2D& other) {
        if (!counts(other)) return;
        // Only the first arrival turns the beam. If Zad and the clone are both on the plate the
        // count is 2, and one of them leaving brings it to 1, which keeps the beam on the eye.
        if (++*standing == 1) aim(true);
    });
    area.TriggerExit.AddListener([standing, aim, counts](engine::Collider2D& other) {
        // An exit with nobody counted is ignored, so the number never goes below zero and the next
        // arrival still reads as the first.
        if (!counts(other) || *standing == 0) return;
        if (--*standing == 0) aim(false);
    });
}

void AddCloneHall(engine::Scene& scene, engine::Object& hallView, engine::Object& cloneView) {
    engine::Object& roomObject = scene.CreateObject("CloneRoom");
    roomObject.SetActive(false);
    SavePuzzleController& save = AddRoomRecord(roomObject, FinalStageCloneRoomIndex, "FinalStageCloneDoor");
    save.skipAssignIndexOnStart = true; // the floor in play stays the last floor
    ControllerRoomD& room = roomObject.AddComponent<ControllerRoomD>();
    room.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    room.smokeTemplate = SmokeTemplate;
    room.posToResetPlayer = &AddMark(scene, "CloneHallStart", ArrivalFromMirror);
    const engine::Ref<ControllerRoomD> roomRef(&room);

    room.floorRed = engine::Ref<engine::Object>(
        &AddFloorLook(scene, "CloneFloorRed", "Crow.Floor.Red", CloneHall(0.5f, -3.5f), 4));
    engine::Object& green =
        AddFloorLook(scene, "CloneFloorGreen", "Crow.Floor.Green", CloneHall(0.5f, -3.5f), 4);
    // Red and green lie on the same spot with the same order, so one of them has to be inactive.
    // The green one waits for the door's opened event, connected below.
    green.SetActive(false);
    room.floorGreen = engine::Ref<engine::Object>(&green);

    // Two cells wide, to fill exactly the gap Hall cuts in the dividing wall.
    Door& door = AddStoneDoor(scene, "StageDoor", StageDoorAt, {2.0f, 1.0f});
    room.door = engine::Ref<Door>(&door);
    door.DoorOpenedEvent.AddListener([roomRef] {
        if (roomRef) roomRef->ChangeToFloorGreen();
    });
    room.vCamDoor = engine::Ref<engine::Object>(&AddCamera(roomObject, "DoorCamera", StageDoorAt, 4.5f));

    // The eyes take x from the plates and y from EyeY, the same values AddPlateCrystal aims at.
    CatEyesController& left = AddEye(scene, "WestEye", {WestPlateAt.x, EyeY, 0.0f});
    CatEyesController& right = AddEye(scene, "EastEye", {EastPlateAt.x, EyeY, 0.0f});
    room.leftEye = engine::Ref<CatEyesController>(&left);
    room.rightEye = engine::Ref<CatEyesController>(&right);
    // Either eye turning on asks the room to check, so the plates may be taken in any order. The
    // room knows both eyes and decides whether the door opens.
    for (CatEyesController* eye : {&left, &right})
        eye->eventWhenTurnOn.AddListener([roomRef] {
            if (roomRef) roomRef->CheckIfCanOpenDoor();
        });
    AddPlateCrystal(scene, "West", WestPlateAt);
    AddPlateCrystal(scene, "East", EastPlateAt);

    // The clone: the pad below the west plate calls it onto the pad eight cells east, so that it
    // walks up onto the east plate as Zad walks up onto the west one.
    engine::Object& clone = AddHeroClone(scene);
    // The same clone goes to the room, which has to be able to remove it, and to the call pad's
    // multiplier, which brings it in.
    room.zadClone = engine::Ref<engine::Object>(&clone);
    engine::Object& callPad = AddPad(scene, "ClonePadCall", CallPadAt);
    engine::Object& spawnPad = AddPad(scene, "ClonePadSpawn", SpawnPadAt);
    // Only the call pad carries the multiplier; the other pad is its target. Stepping on at (34,
    // -3.5) pairs with (42, -3.5), and walking 1.9 north from there takes Zad and the clone to
    // their plates at y = -1.6.
    RabbitMultiplier& multiplier = callPad.AddComponent<RabbitMultiplier>();
    multiplier.clone = engine::Ref<engine::Object>(&clone);
    multiplier.multiplierToConnect = &spawnPad.transform;

    // The pit between the plates: Zad falling in starts over, the clone falling in is gone.
    engine::Object& pit = AddFloorLook(scene, "ClonePit", "Blocks.Hole", PitAt, 10);
    CollisionListener& fall = AddArea(pit, "Fall", {}, {0.7f, 0.6f});
    fall.SetAsTrigger(true);
    // Needed for the second test below: the clone's fall has to reach the listener as well as
    // Zad's.
    fall.getAllCollisions = true;
    fall.TriggerEnter.AddListener([roomRef](engine::Collider2D& other) {
        if (!roomRef) return;
        if (other.GetObject().CompareTag("Player")) roomRef->ResetPlayer();
        if (other.GetObject().CompareTag(ZadClone::Tag)) roomRef->ResetClone();
    });

    // The plate home, back to the torch hall and the way down.
    engine::Object& home = AddFloorLook(scene, "PlateHome", "FinalStage.Teleport", HomePlateAt, 10);
    // The views are passed in the opposite order to the mirror's, since this passage leaves the
    // clone hall. No gate is given, so the way back is open even with the stage door still closed.
    AddTeleport(home, AddMark(scene, "BackInTorchHall", BackFromCloneHall), {0.8f, 0.6f}, cloneView,
                hallView);
    roomObject.SetActive(true);
}

// The floor's own record and reward, beyond the stage door: entering the alcove first time pays it.
void AddFloorReward(engine::Scene& scene) {
    engine::Object& rewardObject = scene.CreateObject("FinalStageReward");
    rewardObject.SetActive(false);
    // A record separate from the clone hall's: opening the stage door and collecting the floor's
    // reward are remembered apart.
    SavePuzzleController& save = AddRoomRecord(rewardObject, FinalStageRoomIndex, "FinalStage");
    PuzzleRewardController& reward = rewardObject.AddComponent<PuzzleRewardController>();
    reward.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    reward.gameData = engine::Resources::Load<GameData>(GameDataPath);
    reward.heroKey = "finalstagereward";
    reward.rewardPause = 1.0f;
    reward.releasePause = 0.5f;
    reward.highlightCamera =
        engine::Ref<engine::Object>(&AddCamera(rewardObject, "RewardCamera", PlinthAt, 5.0f));
    AddPaidReward(scene, reward, save, PlinthAt, FinalStageRewardItemId);
    const engine::Ref<SavePuzzleController> saveRef(&save);
    const engine::Ref<PuzzleRewardController> rewardRef(&reward);
    engine::Object& alcove = scene.CreateObject("RewardAlcove");
    alcove.transform.SetPosition(CloneHall(0.5f, 1.4f));
    // Lies just beyond the door, from y = 1.0 to 1.8 and as wide as the doorway, so the hero
    // crosses it on the way in to the plinth.
    CollisionListener& way = AddArea(alcove, "AlcoveArea", {}, {2.0f, 0.8f});
    way.SetAsTrigger(true);
    way.TriggerEnter.AddListener([rewardRef, saveRef](engine::Collider2D& other) {
        // Both handles are needed: the record says whether the floor is already solved and the
        // reward does the paying. The clone is kept out by the tag.
        if (!rewardRef || !saveRef || !other.GetObject().CompareTag("Player")) return;
        // Once the floor is solved the alcove pays nothing more: the restore shows what is left.
        if (saveRef->CheckPuzzleStatus()) return;
        engine::Log::Info("Final stage: the alcove beyond the stage door");
        rewardRef->PuzzleSolved();
    });
    rewardObject.SetActive(true);
}

// PrepareTowerRoom comes first, as the rest is added to the scene it sets up. The views are made
// before the chambers because a chamber's passage needs its own view and the next one's.
void BuildFinalStageScene(engine::Scene& scene) {
    PrepareTowerRoom(scene, FinalStageScene, Entry, engine::Color(0.03f, 0.02f, 0.05f, 1.0f));
    art::BuildGround(scene, Hall(42, LaserHallX, false));
    art::BuildGround(scene, Hall(43, RuneHallX, false));
    art::BuildGround(scene, Hall(44, BirdHallX, false));
    art::BuildGround(scene, Hall(45, 0.0f, false));
    // Only this hall is split; the stage door and the reward alcove depend on the wall it gets.
    art::BuildGround(scene, Hall(46, CloneHallX, true));
    AddHallLight(scene, {0.5f, 0.46f, 0.6f, 1.0f});
    engine::Object& stage = scene.CreateObject("FinalStage");
    stage.AddComponent<ControllerIceRoom>();
    // The single view created active, and it has to be the one for the hall that holds Entry.
    // Starting the hero elsewhere means changing both.
    engine::Object& laserView = AddStillView(scene, "LaserHallView", {LaserHallX, -0.3f, 0.0f}, true);
    engine::Object& runeView = AddStillView(scene, "RuneHallView", {RuneHallX, -0.3f, 0.0f}, false);
    engine::Object& birdView = AddStillView(scene, "BirdHallView", {BirdHallX, -0.3f, 0.0f}, false);
    engine::Object& hallView = AddStillView(scene, "TorchHallView", {0.0f, -0.3f, 0.0f}, false);
    engine::Object& cloneView = AddStillView(scene, "CloneHallView", CloneHall(0.5f, -0.3f), false);
    AddTorchHall(scene, hallView, cloneView);
    AddLaserChamber(scene, laserView, runeView);
    AddRuneChamber(scene, runeView, birdView);
    AddBirdChamber(scene, birdView, hallView);
    // The clone hall starts before the floor's reward, whose start makes the last floor current.
    AddCloneHall(scene, hallView, cloneView);
    AddFloorReward(scene);
    // Placed at x = 45 in the clone hall's north side, beyond the dividing wall, so the way to the
    // father's room is reached through the stage door.
    AddPreFinalBattleDoorway(scene, CloneHall(5.0f, 5.6f));
}

} // namespace

// Hands the builder to the runtime under the floor's scene name; nothing is built at this point.
void RegisterFinalStage(engine::Runtime& runtime) {
    RegisterTowerRoom(runtime, FinalStageScene, BuildFinalStageScene);
}

} // namespace content
