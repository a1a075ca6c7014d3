/*
 * Builds the potion room: a hall with three pedestals, each opening a board of pipes laid far
 * outside the hall, where water runs from spouts through turnable pieces into flasks. The builder
 * lays the hall, makes a switched-off controller object, then adds the cage, the inner door, the
 * boards and the gutter, handing the controller a reference to each part it works with. It
 * switches that object on as its last step. On a board, clicks on pieces go to their tube
 * components, and a click on the valve starts all of that board's columns together.
 */
#include "content/scenes/rooms/ScenesPotionRoom.h"
#include "content/art/ArtLibrary.h"
#include "content/art/kit/GroundMap.h"
#include "content/kit/RoomKit.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/TowerWays.h"
#include "content/kit/WorldPieces.h"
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
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "items/pickups/ItemSource.h"
#include "player/interaction/InteractionSource.h"
#include "puzzles/boards/common/PointerBSPuzzleOnlyClick.h"
#include "puzzles/boards/common/PointerInteractuable.h"
#include "puzzles/rooms/potion/PipeDoor.h"
#include "puzzles/rooms/potion/PipesController.h"
#include "puzzles/rooms/potion/PotionContainer.h"
#include "puzzles/rooms/potion/PotionDrop.h"
#include "puzzles/rooms/potion/PotionPuzzleController.h"
#include "puzzles/rooms/potion/TubePiecePuzzle.h"
#include "puzzles/rooms/potion/WaterSimulation.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include "world/gates/Gate.h"
#include "world/gates/GateConnector.h"
#include "world/gates/GateData.h"
#include <array>
#include <string>
#include <vector>

namespace content {

namespace {

constexpr engine::Vector3 Entry{-4.0f, -5.6f, 0.0f};
constexpr engine::Vector3 HallDoorwayAt{-7.0f, -2.4f, 0.0f};
constexpr engine::Vector3 WayOutAt{7.5f, 3.6f, 0.0f};
// Shares its x with WayOutAt so that the gutter lies straight before the way out. The barrier of 4
// by 2 centred here covers x 5.5 to 9.5 and y 0.5 to 2.5.
constexpr engine::Vector3 GutterAt{7.5f, 1.5f, 0.0f};
constexpr engine::Vector3 ThirdDoorAt{0.5f, -0.5f, 0.0f};
constexpr engine::Vector3 PlinthAt{7.8f, -3.6f, 0.0f};
// Indexed by board from 0, in step with BoardColumns. The compiler accepts a list that is too
// short, so a new board needs an entry added in both tables.
constexpr engine::Vector3 Pedestals[PotionBoards::Boards] = {
    {-4.5f, -3.6f, 0.0f}, {3.5f, -3.6f, 0.0f}, {-3.5f, 2.6f, 0.0f}};
constexpr float RecipeStandOffset = 1.5f;
// The boards lie far east of the room, where only their cameras look.
constexpr engine::Vector3 FirstBoardAt{100.0f, 0.0f, 0.0f};
// Puts the boards at x 100, 124 and 148. A board's parts reach from the valve at -5.5 to a column
// at 4, which leaves 14.5 between the nearest parts of two neighbours.
constexpr float BoardSpacing = 24.0f;
constexpr float BoardViewSize = 4.5f;

// Where a column's pieces lie on a board: the spout's mouth at the top, pieces a step apart below it,
// the outlet into the flask under them.
constexpr float Step = 1.2f;
constexpr float SpoutY = 2.7f;
// The three pieces stand at y 1.5, 0.3 and -0.9, which puts the outlet at -2.1 and the flask at
// -3.3. Pipes are also Step long, so upright neighbours touch end to end; a gap or overlap appears
// if one of these is changed alone.
constexpr float FirstPieceY = 1.5f;
constexpr float OutletY = FirstPieceY - 3.0f * Step; // under three pieces
constexpr float FlaskY = OutletY - Step;
// The clear bore is 0.54 across, enough for three drops of 0.14 side by side.
constexpr float BoreHalfWidth = 0.27f;
constexpr float WallThickness = 0.06f;
constexpr int DropsPerSpout = 16;
constexpr float DropRadius = 0.07f;

// One column of a board: its place, and the angle each of its three pieces is laid at (0 and 180
// stand the right way).
struct Column {
    float x;
    // In degrees, from the top piece down. The count of three is repeated in the loops that lay
    // the pieces and in OutletY.
    std::array<float, 3> angles;
};
// Each column starts with two of its three pieces lying across the flow, so none is open at the
// outset. On the first board 90, 0, 270 means the top and bottom pieces need turning while the
// middle one already stands right.
const std::vector<Column> BoardColumns[PotionBoards::Boards] = {
    {{0.0f, {90.0f, 0.0f, 270.0f}}},
    {{-2.5f, {0.0f, 90.0f, 90.0f}}, {2.5f, {270.0f, 180.0f, 90.0f}}},
    {{-4.0f, {90.0f, 90.0f, 0.0f}}, {0.0f, {0.0f, 270.0f, 90.0f}}, {4.0f, {90.0f, 0.0f, 270.0f}}},
};

engine::Vector3 BoardAt(int board) {
    return FirstBoardAt + engine::Vector3{BoardSpacing * static_cast<float>(board), 0.0f, 0.0f};
}

// One floor of stone: the south chamber with the entry, two pedestals and the plinth; the north one,
// behind a stone door, with the third pedestal and the alcove of the way out beyond the gutter.
art::GroundMap PotionGround() {
    art::GroundMap map;
    map.origin = {-10.0f, -7.0f};
    map.seed = 50;
    // The rows run from north to south, 21 characters each. The gap of two cells through the
    // middle wall is filled by the door at ThirdDoorAt, 2 wide, and the four cells closed off in
    // the north-east are the alcove, as wide as the gutter's barrier. Nothing links the map to
    // those constants, so a change to either gap has to be made in both places.
    map.rows = {
        "+++++++++++++++++++++", "+^^^^^^^^^^^^^^^^^^^+", "#####################", "#______________#____#",
        "#______________#____#", "#___________________#", "#___________________#", "##########__#########",
        "##########__#########", "#___________________#", "#___________________#", "#___________________#",
        "#___________________#", "#___________________#", "#####################",
    };
    return map;
}

void AddLights(engine::Scene& scene) {
    AddHallLight(scene, {0.78f, 0.86f, 0.8f, 1.0f});
    for (engine::Vector3 at : {engine::Vector3{-8.5f, -5.5f, 0}, engine::Vector3{8.8f, -5.5f, 0},
                               engine::Vector3{-8.5f, 1.2f, 0}, engine::Vector3{3.5f, 3.4f, 0}})
        AddHallLamp(scene, at);
}

void AddPointer(engine::Object& board) {
    AddBoardPointer(board, {0.0f, 3.6f, 0.0f}, 8);
}

// A solid strip under `parent`, for the water to run against.
void AddSolid(engine::Object& parent, const std::string& name, engine::Vector3 at, engine::Vector2 size) {
    engine::Object& strip = parent.CreateChild(name);
    // The place is local to the parent, so the walls of a tube turn with it.
    strip.transform.SetLocalPosition(at);
    strip.AddComponent<engine::BoxCollider2D>().size = size;
}

// An open end across a bore: its collider stops the water until the end meets another.
PipeDoor& AddEnd(engine::Object& piece, const std::string& name, float y, bool forceOpen = false) {
    engine::Object& end = piece.CreateChild(name);
    end.transform.SetLocalPosition({0.0f, y, 0.0f});
    // The bar spans exactly the clear bore, 0.54 wide, and so fits between the inner faces of the
    // two walls.
    end.AddComponent<engine::BoxCollider2D>().size = {2.0f * BoreHalfWidth, WallThickness};
    PipeDoor& door = end.AddComponent<PipeDoor>();
    door.forceOpen = forceOpen;
    return door;
}

// The wall centres lie half a thickness outside the bore, at x -0.3 and 0.3, so that the inner
// faces stand at 0.27 and the walls take nothing from the width the water has.
void AddBoreWalls(engine::Object& piece, float length) {
    for (float side : {-1.0f, 1.0f})
        AddSolid(piece, side < 0 ? "WallWest" : "WallEast",
                 {side * (BoreHalfWidth + WallThickness / 2), 0.0f, 0.0f}, {WallThickness, length});
}

// A flask on its shelf: the glass, the potion that rises in it, and the water it counts.
PotionContainer& AddFlask(engine::Object& column, PotionPuzzleController& room, PipesController& pipes,
                          int board, int place) {
    engine::Object& flask = column.CreateChild("Flask");
    flask.transform.SetLocalPosition({0.0f, FlaskY, 0.0f});
    // The drawing orders place the water inside the glass: back glass 1, potion 2, the drops 3
    // from AddColumn, front glass 4, shelf 5.
    AddFlat(flask, "Glass", "Fx.Potion.Flask.Back", {0.0f, 0.1f, 0.0f}, 1);
    engine::SpriteRenderer& liquid = AddFlat(flask, "Potion", "Fx.Potion.Liquid", {0.0f, -0.17f, 0.0f}, 2);
    AddFlat(flask, "GlassFront", "Fx.Potion.Flask.Front", {0.0f, 0.1f, 0.0f}, 4);
    AddFlat(flask, "Shelf", "Potion.Shelf", {0.0f, -0.62f, 0.0f}, 5);
    for (float side : {-1.0f, 1.0f})
        AddSolid(flask, side < 0 ? "GlassWest" : "GlassEast", {side * 0.42f, 0.0f, 0.0f},
                 {WallThickness, 1.2f});
    // There are walls and a bottom but no top, since the water falls in from above. The glass
    // reaches up to y -2.7 on the board, just where the outlet's walls end, and is wider than the
    // bore, so drops leaving the outlet fall inside it.
    AddSolid(flask, "GlassBottom", {0.0f, -0.6f, 0.0f}, {0.9f, 0.08f});
    engine::BoxCollider2D& inside = flask.AddComponent<engine::BoxCollider2D>();
    // The trigger fills the space between the glass walls: their inner faces are at 0.42 - 0.03 =
    // 0.39 on either side, which gives 0.78. Being a trigger, it notices drops without holding
    // them up; the solid strips do that.
    inside.size = {0.78f, 1.1f};
    inside.isTrigger = true;
    engine::ParticleSystem& steam =
        AddParticles(flask, "Steam", {0.0f, 0.7f, 0.0f}, {0.75f, 1.0f, 0.7f, 0.8f}, 14.0f, 0.8f, 1.2f, false);
    // The steam is a single burst of two seconds, not a steady plume.
    steam.duration = 2.0f;
    steam.looping = false;
    PotionContainer& container = flask.AddComponent<PotionContainer>();
    container.controller = engine::Ref<PotionPuzzleController>(&room);
    container.pipes = engine::Ref<PipesController>(&pipes);
    container.evaporationParticles = engine::Ref<engine::ParticleSystem>(&steam);
    // Boards count from 0 in the tables here but from 1 in the container, while place already
    // starts at 1. The middle flask of the last board is therefore puzzle 3, subsection 2.
    container.puzzleNumber = board + 1;
    container.subsectionNumber = place;
    container.filledLiquidTransform = engine::Ref<engine::Object>(&liquid.GetObject());
    container.animationHeight = 1.1f;
    return container;
}

// One column: spout, three turnable pieces, the outlet and the flask, as one pipe network; and the
// drops its spout lets go, which lie loose on the board.
WaterSimulation& AddColumn(engine::Object& board, PotionPuzzleController& room, int boardIndex, int place,
                           const Column& layout) {
    const std::string tag = std::to_string(place);
    engine::Object& column = board.CreateChild("Pipes" + tag);
    column.transform.SetLocalPosition({layout.x, 0.0f, 0.0f});
    PipesController& pipes = column.AddComponent<PipesController>();

    engine::Object& spout = column.CreateChild("Spout");
    spout.transform.SetLocalPosition({0.0f, SpoutY, 0.0f});
    AddFlat(spout, "Tank", "Potion.Spout", {}, 1);
    AddBoreWalls(spout, Step);
    // The lid shuts the spout above the drops, which leaves the mouth as their way out.
    AddSolid(spout, "Lid", {0.0f, 0.6f, 0.0f}, {0.7f, WallThickness});
    // The mouth lies at y 2.7 - 0.6 = 2.1, the same height as the upper end of the first piece,
    // 1.5 + 0.6, once that piece stands upright.
    pipes.firstDoor = engine::Ref<PipeDoor>(&AddEnd(spout, "Mouth", -0.6f));

    for (int k = 0; k < 3; ++k) {
        engine::SpriteRenderer& look = AddFlat(column, "Tube" + std::to_string(k), "Potion.Pipe",
                                               {0.0f, FirstPieceY - Step * static_cast<float>(k), 0.0f}, 1);
        engine::Object& piece = look.GetObject();
        piece.transform.SetLocalEulerAngles({0.0f, 0.0f, layout.angles[static_cast<std::size_t>(k)]});
        // A kinematic body is not moved by gravity or by the weight of the drops, so a piece holds
        // its place and angle under the water.
        piece.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        AddBoreWalls(piece, Step);
        // The end names fit only a piece at angle 0. At 180 EndTop is the lower one, and at 90 or
        // 270 both ends point sideways, away from the pieces above and below.
        AddEnd(piece, "EndTop", Step / 2);
        AddEnd(piece, "EndBottom", -Step / 2);
        TubePiecePuzzle& tube = piece.AddComponent<TubePiecePuzzle>();
        // A straight pipe carries water either way up, so both angles count as right.
        tube.rightRotation = {0, 180};
        const engine::Ref<TubePiecePuzzle> tubeRef(&tube);
        // The clickable area stays under the Step of 1.2 whichever way the piece is turned, 1.15
        // or 1.0 high, so the areas of stacked pieces do not overlap. The listener keeps its own
        // Ref because the locals of this pass are gone by the time a click comes.
        AddBoardClickable(piece, {1.0f, 1.15f}).eventWhenPointerClicks.AddListener([tubeRef] {
            if (tubeRef) tubeRef->Interact();
        });
    }

    engine::SpriteRenderer& outletLook = AddFlat(column, "Outlet", "Potion.Outlet", {0.0f, OutletY, 0.0f}, 1);
    engine::Object& outlet = outletLook.GetObject();
    // Only the upper end gets a PipeDoor, at y -1.5, where the lower end of an upright third piece
    // meets it. The lower end stays open to the flask.
    AddBoreWalls(outlet, Step);
    pipes.lastDoor = engine::Ref<PipeDoor>(&AddEnd(outlet, "Inlet", 0.6f));
    AddFlask(column, room, pipes, boardIndex, place);

    WaterSimulation& water = column.AddComponent<WaterSimulation>();
    // This is the point where the drops are created too, in the board's space and not the
    // column's, hence the repeated x. At y 3.0 it lies inside the spout, between the lid at 3.3
    // and the mouth at 2.1.
    water.initialPosition = {layout.x, SpoutY + 0.3f};
    for (int d = 0; d < DropsPerSpout; ++d) {
        // The drops are children of the board, so turning a piece does not carry them along. Their
        // names join column and number, as in Drop2_5, to stay distinct among all the columns of
        // one board.
        engine::SpriteRenderer& dropLook = AddFlat(board, "Drop" + tag + "_" + std::to_string(d),
                                                   "Fx.Potion.Drop", {layout.x, SpoutY + 0.3f, 0.0f}, 3);
        engine::Object& drop = dropLook.GetObject();
        engine::Rigidbody2D& body = drop.AddComponent<engine::Rigidbody2D>();
        body.SetBodyType(engine::RigidbodyType2D::Dynamic);
        body.SetGravityScale(1.0f);
        drop.AddComponent<engine::CircleCollider2D>().radius = DropRadius;
        drop.AddComponent<engine::ParticleSystem>(); // the water whose hits the flasks hear of
        drop.AddComponent<PotionDrop>();
        // Drops are made ahead and left switched off; the simulation is handed the list of them
        // just below.
        drop.SetActive(false);
        water.particles.emplace_back(&drop);
    }
    return water;
}

// The same column drawn the right way, faded, for the recipe book's view of the board.
void AddRecipeColumn(engine::Object& ghost, const Column& layout) {
    // These are pictures without colliders or clickables, set straight in the board's space. The
    // places repeat those of AddColumn, so a part moved there must be moved here too, or the
    // recipe no longer lies over the board.
    auto faded = [&ghost](const std::string& name, const char* art, engine::Vector3 at, int order) {
        AddFlat(ghost, name, art, at, order).color.a = 0.6f;
    };
    faded("Spout", "Potion.Spout", {layout.x, SpoutY, 0.0f}, 1);
    // The angles of the layout are left unread, which is what shows each pipe in its solved,
    // upright position.
    for (int k = 0; k < 3; ++k)
        faded("Tube" + std::to_string(k), "Potion.Pipe",
              {layout.x, FirstPieceY - Step * static_cast<float>(k), 0.0f}, 1);
    faded("Outlet", "Potion.Outlet", {layout.x, OutletY, 0.0f}, 1);
    faded("Flask", "Fx.Potion.Flask.Front", {layout.x, FlaskY + 0.1f, 0.0f}, 4);
}

// Carries the parts that AddBoard wires to the controller. The members are plain references, so
// the struct is meant for passing on at once and not for keeping; what lasts is stored as Refs.
struct Pedestal {
    engine::SpriteRenderer& lit;
    InteractionSource& board;
    InteractionSource& recipe;
};

// The stone lectern of a board with the flask emblem over it, and the recipe stand beside it.
Pedestal AddPedestal(engine::Scene& scene, int board) {
    const std::string tag = std::to_string(board + 1);
    engine::Object& pedestal = scene.CreateObject("PotionPedestal" + tag);
    pedestal.transform.SetPosition(Pedestals[board]);
    AddLook(pedestal, "Tangram.Pedestal");
    engine::Object& emblem = pedestal.CreateChild("Emblem");
    emblem.transform.SetLocalPosition({0.0f, 2.3f, 0.0f});
    AddLook(emblem, "Potion.Emblem", 2.4f);
    // The foot is 0.6 high and centred 0.3 up, so its lower edge is level with the pedestal's own
    // position. The stand's foot is set the same way with 0.4 and 0.2.
    AddWall(scene, "PotionPedestalFoot" + tag, Pedestals[board] + engine::Vector3{0.0f, 0.3f, 0.0f},
            {1.2f, 0.6f});
    engine::Object& lit = pedestal.CreateChild("Lit");
    engine::SpriteRenderer& glow = AddLook(lit, "Fx.Tangram.PedestalLit", 0.05f);
    // The glow starts invisible through its alpha while its object stays on. The controller
    // receives this renderer through PedestalComplete.
    glow.color.a = 0.0f;
    engine::Object& front = pedestal.CreateChild("Front");
    front.transform.SetLocalPosition({0.0f, 0.5f, 0.0f});

    const engine::Vector3 standAt = Pedestals[board] + engine::Vector3{RecipeStandOffset, 0.0f, 0.0f};
    engine::Object& stand = scene.CreateObject("RecipeStand" + tag);
    stand.transform.SetPosition(standAt);
    AddLook(stand, "Potion.RecipeStand");
    AddWall(scene, "RecipeStandFoot" + tag, standAt + engine::Vector3{0.0f, 0.2f, 0.0f}, {0.6f, 0.4f});
    engine::Object& standFront = stand.CreateChild("Front");
    standFront.transform.SetLocalPosition({0.0f, 0.4f, 0.0f});
    // The two interaction areas keep apart: the pedestal's ends 0.8 east of its centre, and the
    // stand's begins at 1.5 - 0.4 = 1.1. A smaller RecipeStandOffset or wider areas could make
    // them overlap.
    return {glow, AddInteractable(front, {1.6f, 1.6f}), AddInteractable(standFront, {0.8f, 1.2f})};
}

engine::Object& AddBoardCamera(engine::Object& parent) {
    engine::Object& camera = parent.CreateChild("BoardCamera");
    camera.transform.SetLocalPosition({0.0f, 0.0f, -15.0f});
    engine::VirtualCamera& view = camera.AddComponent<engine::VirtualCamera>();
    view.orthographicSize = BoardViewSize;
    view.priority = 20; // over the room's still camera while on
    return camera;
}

// Lays three objects on the same spot: the backdrop with the camera, the playable board and the
// faded recipe. They are separate and start switched off, so the controller can show the backdrop
// with either of the other two.
void AddBoard(engine::Scene& scene, PotionPuzzleController& room, int board, const Pedestal& pedestal) {
    const std::string tag = std::to_string(board + 1);
    engine::Object& backdrop = scene.CreateObject("PotionBoardBackdrop" + tag);
    backdrop.transform.SetPosition(BoardAt(board));
    AddFlat(backdrop, "Bricks", "Fx.Potion.Backdrop", {}, -5);
    // The camera is a child of the backdrop, so it comes on and goes off with it, whether the
    // board or its recipe is shown.
    AddBoardCamera(backdrop);
    backdrop.SetActive(false);

    engine::Object& view = scene.CreateObject("PotionBoard" + tag);
    view.transform.SetPosition(BoardAt(board));
    std::vector<engine::Ref<WaterSimulation>> sources;
    int place = 1;
    for (const Column& column : BoardColumns[board]) {
        WaterSimulation& water = AddColumn(view, room, board, place++, column);
        sources.emplace_back(&water);
        // This list runs on through all the boards: entry 0 belongs to the first, 1 and 2 to the
        // second, 3 to 5 to the third. It cannot be indexed by board, unlike the lists filled
        // further down.
        room.waterSims.emplace_back(&water);
    }
    engine::SpriteRenderer& valveLook = AddFlat(view, "Valve", "Potion.Valve", {-5.5f, 3.0f, 0.0f}, 2);
    // The listener takes a copy of the list, since the local one ends with this function. One
    // click goes to every column of this board and to no other board's.
    AddBoardClickable(valveLook.GetObject(), {1.0f, 1.0f}).eventWhenPointerClicks.AddListener([sources] {
        for (const engine::Ref<WaterSimulation>& source : sources)
            if (source) source->StartSimulation();
    });
    AddPointer(view);
    view.SetActive(false);

    engine::Object& ghost = scene.CreateObject("PotionBoardRecipe" + tag);
    ghost.transform.SetPosition(BoardAt(board));
    for (const Column& column : BoardColumns[board])
        AddRecipeColumn(ghost, column);
    ghost.SetActive(false);

    // One entry goes into each of these four lists per call, so a board's index is its place in
    // the order of calls.
    room.puzzles.emplace_back(&view);
    room.puzzlesGhosts.emplace_back(&ghost);
    room.puzzlesTiles.emplace_back(&backdrop);
    room.PedestalComplete.emplace_back(&pedestal.lit);
    const engine::Ref<PotionPuzzleController> roomRef(&room);
    // The board is passed on counted from 0, matching the lists above and not the puzzleNumber of
    // the flasks.
    pedestal.board.InteractionReceived.AddListener([roomRef, board] {
        if (roomRef) roomRef->OpenPuzzle(board);
    });
    pedestal.recipe.InteractionReceived.AddListener([roomRef, board] {
        if (roomRef) roomRef->OpenGhostPuzzle(board);
    });
}

// The gutter of spilt potion before the way out, its barrier, and the planks laid over it when the
// room is solved.
void AddGutter(engine::Scene& scene, PotionPuzzleController& room) {
    engine::Object& gutter = scene.CreateObject("PotionGutter");
    gutter.transform.SetPosition(GutterAt);
    AddFlat(gutter, "Spill", "Fx.Potion.Gutter", {}, -8);
    engine::Object& barrier = scene.CreateObject("GutterBarrier");
    barrier.transform.SetPosition(GutterAt);
    barrier.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    barrier.AddComponent<engine::BoxCollider2D>().size = {4.0f, 2.0f};
    engine::Object& walkway = scene.CreateObject("GutterWalkway");
    walkway.transform.SetPosition(GutterAt);
    // Order -7 draws the planks over the spill, which has -8.
    AddFlat(walkway, "Planks", "Potion.Walkway", {}, -7);
    walkway.SetActive(false);
    room.floorToExit = engine::Ref<engine::Object>(&walkway);
    // The controller needs both objects: planks shown while the barrier is still on could not be
    // walked over.
    room.colliderFloorToExit = engine::Ref<engine::Object>(&barrier);
}

void BuildPotionRoomScene(engine::Scene& scene) {
    PrepareTowerRoom(scene, PotionPuzzleScene, Entry, engine::Color(0.04f, 0.06f, 0.05f, 1.0f));
    art::BuildGround(scene, PotionGround());
    AddLights(scene);
    // The whole room in view, still, under the room's own cameras.
    engine::Object& hallView =
        AddCamera(scene.CreateObject("HallViewRig"), "HallView", {0.0f, -1.0f, 0.0f}, 7.6f);
    // At 15 this view gives way to a board's camera at 20 and takes over again when that camera
    // goes off.
    hallView.GetComponent<engine::VirtualCamera>()->priority = 15;
    hallView.SetActive(true);

    engine::Object& roomObject = scene.CreateObject("PotionRoom");
    roomObject.SetActive(false); // the scene's references go in before the room starts
    SavePuzzleController& save = AddRoomRecord(roomObject, PotionPuzzleRoomIndex, "PotionPuzzle");
    PotionPuzzleController& room = roomObject.AddComponent<PotionPuzzleController>();
    room.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    // The three figures equal the number of columns, and so of flasks, on each board: 1, 2 and 3.
    // Look at them again whenever BoardColumns gains or loses a column.
    room.puzzle1WaterDropsRequired = 1;
    room.puzzle2WaterDropsRequired = 2;
    room.puzzle3WaterDropsRequired = 3;

    const RewardCage cage = AddRewardCage(scene, PlinthAt, PotionPuzzleRewardItemId);
    room.cagePuzzle = engine::Ref<CageItemPuzzles>(&cage.cage);
    room.item = engine::Ref<engine::Object>(&cage.item);
    room.coin = engine::Ref<engine::Object>(&cage.coin);
    // Both rewards start hidden, and the controller holds a reference to each.
    cage.item.SetActive(false);
    cage.coin.SetActive(false);
    const engine::Ref<SavePuzzleController> saveRef(&save);
    // Picking up the reward is passed on to the room's save record, not to the puzzle controller.
    cage.source.ItemCollected.AddListener([saveRef] {
        if (saveRef) saveRef->saveItemColected();
    });

    Door& thirdDoor = AddStoneDoor(scene, "DoorToThirdBoard", ThirdDoorAt, {2.0f, 1.0f});
    // This listener only logs the event; the controller reaches the door through doorTo3rdPuzzle.
    thirdDoor.DoorOpenedEvent.AddListener(
        [] { engine::Log::Info("Potion room: the door to the third board opens"); });
    room.doorTo3rdPuzzle = engine::Ref<Door>(&thirdDoor);
    // The boards must be added in rising order, because the controller's lists are filled by
    // appending. Each pedestal is built first, as an argument, and its struct lives until AddBoard
    // returns.
    for (int board = 0; board < PotionBoards::Boards; ++board)
        AddBoard(scene, room, board, AddPedestal(scene, board));
    AddGutter(scene, room);
    AddNorthDoorway(scene, "DoorToBoardHall", HallDoorwayAt, PotionToBoardHallGate, BoardHallToPotionGate);
    // Both doorways lead to the same gate in the board hall and differ only in their own gate. The
    // hall's doorway names PotionToBoardHallGate, so Zad enters from there by HallDoorwayAt and
    // not by the way out.
    AddNorthDoorway(scene, "WayOutToBoardHall", WayOutAt, PotionWayOutGate, BoardHallToPotionGate);
    // This has to stay the last step: the lists of boards, the door, the cage and the gutter are
    // all filled by now.
    roomObject.SetActive(true);
}

} // namespace

// The board hall's side of the passage, with the two gate names the other way round from
// HallDoorwayAt's doorway.
void AddPotionRoomDoorway(engine::Scene& scene, engine::Vector3 at) {
    AddNorthDoorway(scene, "DoorToPotionRoom", at, BoardHallToPotionGate, PotionToBoardHallGate);
}

void RegisterPotionRoom(engine::Runtime& runtime) {
    RegisterTowerRoom(runtime, PotionPuzzleScene, BuildPotionRoomScene);
    engine::ResourceStore& store = runtime.GetResources();
    // Each gate is stored with the path of the room it stands in, which is why both gates of the
    // potion room carry the same path.
    AddGateData(store, BoardHallToPotionGate, RoomPath(BoardHallScene).c_str());
    AddGateData(store, PotionToBoardHallGate, RoomPath(PotionPuzzleScene).c_str());
    AddGateData(store, PotionWayOutGate, RoomPath(PotionPuzzleScene).c_str());
}

} // namespace content
