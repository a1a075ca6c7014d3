/*
 * Builds the tower hall in which four board puzzles open from their lecterns, and a piano board
 * that another scene can use. Each board is laid far outside the hall and switched off; its clicks
 * and its pedestal's interaction go by listeners to the controller of its room. The controllers
 * report solved boards to one shared progress record, which asks for the reward once all four
 * kinds are in. The turaco's and the unicorn's controllers are each given a door in the passage to
 * the plinth as well. The room objects stay inactive while they are wired, then go on with the
 * puzzles first and the hall last.
 */
#include "content/scenes/boards/ScenesBoardHall.h"
#include "content/art/ArtLibrary.h"
#include "content/art/kit/GroundMap.h"
#include "content/data/Items.h"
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
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameData.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "items/pickups/ItemSource.h"
#include "player/interaction/InteractionSource.h"
#include "puzzles/boards/chameleon/CameleonPuzzleController.h"
#include "puzzles/boards/chameleon/ColorRotationController.h"
#include "puzzles/boards/common/PointerBSPuzzleOnlyClick.h"
#include "puzzles/boards/common/PointerInteractuable.h"
#include "puzzles/boards/piano/DorothyPuzzleController.h"
#include "puzzles/boards/turaco/TuracoMovement.h"
#include "puzzles/boards/turaco/TuracoPuzzleController.h"
#include "puzzles/boards/turaco/TuracoPuzzleToken.h"
#include "puzzles/boards/unicorn/GoalLaserUnicornPuzzle.h"
#include "puzzles/boards/unicorn/LaserEmitterUnicornPuzzle.h"
#include "puzzles/boards/unicorn/RotatingTokenUnicorn.h"
#include "puzzles/boards/unicorn/UnicornPuzzleController.h"
#include "tower/blocks/Door.h"
#include "tower/floors/TowerQuestRecords.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/PuzzleRewardController.h"
#include "tower/rooms/SavePuzzleController.h"
#include <array>
#include <memory>
#include <string>

namespace content {

namespace {

constexpr engine::Vector3 Entry{-6.0f, -6.0f, 0.0f};
constexpr engine::Vector3 PlinthAt{0.5f, 3.2f, 0.0f};
constexpr engine::Vector3 TuracoDoorAt{0.5f, -0.5f, 0.0f};
// This stands one unit north of the turaco's door in the same passage, so the way to the plinth is
// clear only when both doors are open.
constexpr engine::Vector3 UnicornDoorAt{0.5f, 0.5f, 0.0f};
// Kinds is not a board but the count of them: it sizes the names, the pedestals and the solved
// flags. The order matters too, since each value indexes those tables and sets the board's place
// in BoardAt, so a new kind goes in before Kinds with an entry in each table.
enum Kind { Turaco, Unicorn, Chameleon, Piano, Kinds };
constexpr const char* KindNames[Kinds] = {"Turaco", "Unicorn", "Chameleon", "Piano"};
constexpr engine::Vector3 Pedestals[Kinds] = {
    {-7.0f, -2.6f, 0.0f}, {-3.5f, -2.6f, 0.0f}, {4.5f, -2.6f, 0.0f}, {8.0f, -2.6f, 0.0f}};
// The doorway in the hall's north wall to the alchemist's potion room.
constexpr engine::Vector3 PotionDoorwayAt{-1.7f, -1.9f, 0.0f};
// AddPianoBoard lays one pickup at each place here. The three must match the number of keys it
// takes off the keyboard, those at k = 0, 2 and 4.
constexpr engine::Vector3 LostKeys[] = {{-8.5f, -6.3f, 0.0f}, {8.5f, -6.4f, 0.0f}, {3.0f, -5.8f, 0.0f}};
// The boards lie far east of the hall, where only their cameras look.
constexpr engine::Vector3 FirstBoardAt{80.0f, 0.0f, 0.0f};
// The boards stand in one row along x, one step for each Kind. Extra boards of a kind go 14 north
// or south of its place in the row, so they do not land on a neighbour.
constexpr float BoardSpacing = 16.0f;
constexpr engine::Vector3 SecondChameleonBoard{0.0f, 14.0f, 0.0f};
constexpr engine::Vector3 HintBoardOffset{0.0f, -14.0f, 0.0f};
constexpr engine::Vector3 TuracoHintAt{-9.2f, -4.4f, 0.0f};
constexpr engine::Vector3 TuracoExtraPedestalAt{-8.6f, -2.4f, 0.0f};
constexpr float BoardViewSize = 4.5f;
constexpr int BoardPieceLayer = 12; // what the unicorn's beams hit, and nothing else
constexpr const char* HallKey = "boardhall";

// Turaco stands at x = 80, Unicorn at 96, Chameleon at 112 and Piano at 128, all at y = 0.
engine::Vector3 BoardAt(Kind kind) {
    return FirstBoardAt + engine::Vector3{BoardSpacing * static_cast<float>(kind), 0.0f, 0.0f};
}

// One hall of stone, and behind a thick wall with one doorway, the alcove of the plinth.
art::GroundMap HallGround() {
    art::GroundMap map;
    map.origin = {-10.0f, -7.5f};
    map.seed = 16;
    // The rows read from north to south, so the last one lies at the origin's y of -7.5. The two
    // rows with a gap then fall at y = 0.5 and y = -0.5, and their open columns 10 and 11 at x = 0
    // and 1, which is where the two doors, centred on x = 0.5, have to stand. Adding or removing a
    // row or column shifts the passage away from the doors, the pedestals and the plinth.
    map.rows = {
        "+++++++++++++++++++++", "+^^^^^^^^^^^^^^^^^^^+", "#####################", "#ooooooooooooooooooo#",
        "#ooooooooooooooooooo#", "#ooooooooooooooooooo#", "#ooooooooooooooooooo#", "##########oo#########",
        "##########oo#########", "#ooooooooooooooooooo#", "#ooooooooooooooooooo#", "#ooooooooooooooooooo#",
        "#ooooooooooooooooooo#", "#ooooooooooooooooooo#", "#ooooooooooooooooooo#", "#####################",
    };
    return map;
}

// One pair of lamps lights the hall south of the thick wall, at y = -1.6, and the other the
// plinth's alcove north of it, at y = 4.
void AddLights(engine::Scene& scene) {
    AddHallLight(scene, {0.8f, 0.78f, 0.9f, 1.0f});
    for (engine::Vector3 at : {engine::Vector3{-8.8f, -1.6f, 0}, engine::Vector3{8.8f, -1.6f, 0},
                               engine::Vector3{-5.0f, 4.0f, 0}, engine::Vector3{6.0f, 4.0f, 0}})
        AddHallLamp(scene, at);
}

// A board: its sheet, its camera (live while the board shows) and its click pointer.
engine::Object& AddBoard(engine::Scene& scene, Kind kind, const char* sheet) {
    // The name and place are only defaults by kind: the turaco's hint and the second chameleon
    // board are made here too, then renamed and moved by their callers. The board is left active,
    // so each caller switches it off when its pieces are in.
    engine::Object& board = scene.CreateObject(std::string(KindNames[kind]) + "Board");
    board.transform.SetPosition(BoardAt(kind));
    AddFlat(board, "Sheet", sheet, {}, -3);
    return board;
}

engine::Object& AddBoardCamera(engine::Object& parent) {
    engine::Object& camera = parent.CreateChild("BoardCamera");
    // The camera is a child of what it shows, so hanging it on a board makes it go on and off with
    // that board, with no switching of its own.
    camera.transform.SetLocalPosition({0.0f, 0.0f, -15.0f});
    engine::VirtualCamera& view = camera.AddComponent<engine::VirtualCamera>();
    view.orthographicSize = BoardViewSize;
    view.priority = 20; // over the room's follow camera while on
    return camera;
}

engine::Object& AddPointer(engine::Object& board) {
    return AddBoardPointer(board, {0.0f, 3.0f, 0.0f}, 5).GetObject();
}

// The stone lectern of a board, its kind's emblem over it; talking to it opens the board.
struct Pedestal {
    // These refer to objects the scene holds. The struct itself is often a temporary that ends
    // with the builder's call, so listeners must capture a Ref to what they need and not the
    // Pedestal.
    engine::Object& root;
    engine::SpriteRenderer& lit;
    InteractionSource& source;
};
Pedestal AddPedestal(engine::Scene& scene, Kind kind) {
    engine::Object& pedestal = scene.CreateObject(std::string(KindNames[kind]) + "Pedestal");
    pedestal.transform.SetPosition(Pedestals[kind]);
    AddLook(pedestal, "Tangram.Pedestal");
    engine::Object& emblem = pedestal.CreateChild("Emblem");
    emblem.transform.SetLocalPosition({0.0f, 2.3f, 0.0f});
    AddLook(emblem, std::string("BoardHall.Emblem.") + KindNames[kind], 2.4f);
    // The solid foot is a separate wall in the scene, not a child of the pedestal, and is placed
    // from the same table entry. Moving the pedestal object afterwards would leave the foot
    // behind.
    AddWall(scene, std::string(KindNames[kind]) + "PedestalFoot",
            Pedestals[kind] + engine::Vector3{0.0f, 0.3f, 0.0f}, {1.2f, 0.6f});
    engine::Object& lit = pedestal.CreateChild("Lit");
    engine::SpriteRenderer& glow = AddLook(lit, "Fx.Tangram.PedestalLit", 0.05f);
    // The glow starts fully transparent and is lit by raising its alpha, so the object can stay
    // active all along. The room controllers get this renderer through their PedestalComplete
    // lists; the piano's is lit directly by the scene's builder.
    glow.color.a = 0.0f;
    engine::Object& front = pedestal.CreateChild("Front");
    front.transform.SetLocalPosition({0.0f, 0.5f, 0.0f});
    // The area to talk from is 1.6 by 1.6 against a solid foot of 1.2 by 0.6, so the hero can
    // reach it without having to stand inside the foot.
    return {pedestal, glow, AddInteractable(front, {1.6f, 1.6f})};
}

// The turaco's hint: the same board with its tokens turned the right way, shown from the tablet on
// the west wall.
void AddTuracoHint(engine::Scene& scene, TuracoPuzzleController& room) {
    engine::Object& hint = AddBoard(scene, Turaco, "Tangram.Board");
    hint.name = "TuracoHintBoard";
    // AddBoard has put the hint exactly where the playable board is; this moves it 14 south, to
    // (80, -14), so the two never overlap.
    hint.transform.SetPosition(BoardAt(Turaco) + HintBoardOffset);
    AddBoardRims(hint);
    AddFlat(hint, "Rock", "BoardHall.Rock", {1.0f, -3.2f, 0.0f}, -1);
    AddFlat(hint, "RockWest", "BoardHall.Rock", {-1.5f, 2.0f, 0.0f}, -1);
    AddFlat(hint, "Start", "BoardHall.Token.Start", {-4.0f, -2.0f, 0.0f}, 0);
    AddFlat(hint, "Turn", "BoardHall.Token.Left.Blue", {1.0f, -2.0f, 0.0f}, 0); // east turns north
    AddFlat(hint, "Turn", "BoardHall.Token.Right.Blue", {1.0f, 2.0f, 0.0f}, 0); // north turns east
    AddFlat(hint, "Nest", "BoardHall.Nest", {4.0f, 2.0f, 0.0f}, 0);
    AddFlat(hint, "Bird", "BoardHall.Turaco", {4.0f, 2.0f, 0.0f}, 4);
    hint.SetActive(false);
    // The first entry of puzzlesHints is the one that the tablet's listener asks for with index 0.
    // The hint is made of pictures only, with no clickable pieces and no flying bird.
    room.puzzlesHints.emplace_back(&hint);

    engine::Object& tablet = scene.CreateObject("TuracoHintTablet");
    tablet.transform.SetPosition(TuracoHintAt);
    engine::SpriteRenderer& plaque = tablet.AddComponent<engine::SpriteRenderer>();
    plaque.sprite = art::Art("Bear.ClueTablet");
    plaque.sortingOrder = 50;
    engine::Object& picture = tablet.CreateChild("Picture");
    picture.transform.SetLocalScale({0.7f, 0.7f, 1.0f});
    engine::SpriteRenderer& bird = picture.AddComponent<engine::SpriteRenderer>();
    bird.sprite = art::Art("BoardHall.Turaco");
    bird.sortingOrder = 51;
    const engine::Ref<TuracoPuzzleController> roomRef(&room);
    AddInteractable(tablet, {1.2f, 1.2f}).InteractionReceived.AddListener([roomRef] {
        if (roomRef) roomRef->OpenPuzzleHint(0);
    });
}

// The turaco's board: from its perch the bird flies east; the first token must turn it north and
// the second east again, onto the nest. As the scene lays them, both turn it the wrong way.
void AddTuracoBoard(engine::Scene& scene, TuracoPuzzleController& room, const Pedestal& pedestal,
                    Door& door) {
    engine::Object& board = AddBoard(scene, Turaco, "Tangram.Board");
    AddBoardRims(board);
    AddFlat(board, "Rock", "BoardHall.Rock", {1.0f, -3.2f, 0.0f}, -1);
    AddFlat(board, "RockWest", "BoardHall.Rock", {-1.5f, 2.0f, 0.0f}, -1);

    TuracoMovement& bird = AddBoardBird(scene, "Turaco", BoardAt(Turaco));
    room.turaco = engine::Ref<TuracoMovement>(&bird);

    // The listeners outlive this function, so they hold Refs and test them before each call
    // instead of capturing references to its parameters.
    const engine::Ref<TuracoPuzzleController> roomRef(&room);
    // Makes one clickable token as a child of the board and hands back both the token and its
    // click source, because what a click does differs: the start token launches the bird, the
    // others change direction.
    auto token = [&](const char* name, engine::Vector3 at, bool clockWise, const char* normal,
                     const char* blue) {
        engine::SpriteRenderer& look = AddFlat(board, name, normal, at, 0);
        engine::Object& object = look.GetObject();
        PointerInteractuable& click = AddBoardClickable(object, {0.9f, 0.9f});
        TuracoPuzzleToken& piece = object.AddComponent<TuracoPuzzleToken>();
        piece.changeDirectionClockWise = clockWise;
        piece.turaco = engine::Ref<TuracoMovement>(&bird);
        piece.renderer = engine::Ref<engine::SpriteRenderer>(&look);
        piece.pointerInteractuable = engine::Ref<PointerInteractuable>(&click);
        // A name with Start in it keeps its one picture for both directions, as the start token
        // does not turn. Any other token gets the fixed Right and Left pairs whatever names were
        // passed: the second turn token is drawn with the Left picture at first, yet still
        // receives both. For the turn tokens, then, the blue argument serves only to show that it
        // holds no Start.
        piece.normalSpriteRight = art::Art(
            std::string(normal).find("Start") != std::string::npos ? normal : "BoardHall.Token.Right");
        piece.normalSpriteLeft = art::Art(
            std::string(normal).find("Start") != std::string::npos ? normal : "BoardHall.Token.Left");
        piece.blueSpriteRight = art::Art(
            std::string(blue).find("Start") != std::string::npos ? blue : "BoardHall.Token.Right.Blue");
        piece.blueSpriteLeft = art::Art(
            std::string(blue).find("Start") != std::string::npos ? blue : "BoardHall.Token.Left.Blue");
        return std::pair<TuracoPuzzleToken*, PointerInteractuable*>{&piece, &click};
    };
    auto [start, startClick] =
        token("Start", {-4.0f, -2.0f, 0.0f}, true, "BoardHall.Token.Start", "BoardHall.Token.Start.Blue");
    // Only this token is marked as the start and given a direction outright. The bird's flight
    // begins with a click on it, so the player can set the turn tokens beforehand.
    start->isStartToken = true;
    start->direction = Enums::Direction::Right;
    const engine::Ref<TuracoPuzzleToken> startRef(start);
    startClick->eventWhenPointerClicks.AddListener([startRef] {
        if (startRef) startRef->StartTuraco();
    });
    // Flying east, the bird would be turned south at (1, -2) by a clockwise token, towards the
    // rock at (1, -3.2). Flying north, it would be turned west at (1, 2) by the other, towards the
    // rock at (-1.5, 2). Both flags must end up reversed for the route (-4, -2), (1, -2), (1, 2),
    // (4, 2).
    const struct {
        engine::Vector3 at;
        bool clockWise;
    } turns[] = {{{1.0f, -2.0f, 0.0f}, true}, {{1.0f, 2.0f, 0.0f}, false}};
    for (const auto& [at, clockWise] : turns) {
        auto [turn, click] =
            token("Turn", at, clockWise, clockWise ? "BoardHall.Token.Right" : "BoardHall.Token.Left",
                  "BoardHall.Token.Right.Blue");
        const engine::Ref<TuracoPuzzleToken> turnRef(turn);
        click->eventWhenPointerClicks.AddListener([turnRef] {
            if (turnRef) turnRef->ChangeDirection();
        });
    }
    engine::SpriteRenderer& nestLook = AddFlat(board, "Nest", "BoardHall.Nest", {4.0f, 2.0f, 0.0f}, 0);
    // The nest is a trigger and not a clickable: the bird has to arrive there, and a click on it
    // does nothing. It is a token as well, but with only the final flag and the bird set, since it
    // has no direction to show.
    AddTrigger(nestLook.GetObject(), {0.9f, 0.9f});
    TuracoPuzzleToken& nest = nestLook.GetObject().AddComponent<TuracoPuzzleToken>();
    nest.isFinalToken = true;
    nest.turaco = engine::Ref<TuracoMovement>(&bird);
    // The end of the puzzle is reported by the bird and not by the nest, and passed on to the
    // room, which later raises BoardSolved for the hall.
    bird.eventWhenFinishPuzzle.AddListener([roomRef] {
        if (roomRef) roomRef->FinishPuzzle();
    });

    engine::Object& pointer = AddPointer(board);
    // These lists run side by side: entry 0 of each belongs to this one board, and the pedestal
    // opens it with index 0. A second board would need its entry at the same place in every list.
    room.pointers.emplace_back(&pointer);
    room.puzzles.emplace_back(&board);
    room.finalTokenPuzzle.emplace_back(&nestLook.GetObject());
    room.PedestalComplete.emplace_back(&pedestal.lit);
    room.doorsToActivate.emplace_back(&door);
    board.SetActive(false);

    AddTuracoHint(scene, room);
    // Once the turaco's door is open, the bird's own stone fades in beside its pedestal.
    engine::Object& extra = scene.CreateObject("TuracoExtraPedestal");
    extra.transform.SetPosition(TuracoExtraPedestalAt);
    engine::SpriteRenderer& extraLook = AddLook(extra, "BoardHall.Emblem.Turaco", 0.0f);
    extraLook.color.a = 0.0f;
    // The stone is both transparent and inactive until the door's opened event calls for the fade.
    // It waits for the door, not for the solved board.
    extra.SetActive(false);
    room.extraPedestal = engine::Ref<engine::SpriteRenderer>(&extraLook);
    door.DoorOpenedEvent.AddListener([roomRef] {
        if (roomRef) roomRef->FadeInExtraPedestal();
    });

    engine::Object& view = scene.CreateObject("TuracoView");
    // The turaco's camera hangs on a holder of its own instead of on the board, and the depth
    // offset AddBoardCamera gave it is cleared. The room switches the view through canvasPuzzle,
    // separately from the board and its hint.
    AddBoardCamera(view).transform.SetLocalPosition({});
    view.SetActive(false);
    room.canvasPuzzle = engine::Ref<engine::Object>(&view);
    pedestal.source.InteractionReceived.AddListener([roomRef] {
        if (roomRef) roomRef->OpenPuzzleWindow(0);
    });
}

// A row of gems along the unicorn board's foot, clear of the beams: a click turns a gem over
// between blue and purple, and its neighbours after it. The room's check reads only its emitters.
void AddRotatingTokens(engine::Object& board) {
    constexpr float Spacing = 1.5f;
    const bool startsBlue[] = {true, false, true};
    for (int i = 0; i < 3; ++i) {
        // The centres fall at x = -3.5, -2 and -0.5. With click boxes 1.0 wide and a step of 1.5,
        // a gap of 0.5 stays between neighbours, so no click can land on two gems.
        const engine::Vector3 at{Spacing * static_cast<float>(i - 1) - 2.0f, -3.3f, 0.0f};
        engine::SpriteRenderer& look =
            AddFlat(board, "Gem" + std::to_string(i + 1),
                    startsBlue[i] ? "BoardHall.Gem.Blue" : "BoardHall.Gem.Purple", at, 1);
        engine::Object& gem = look.GetObject();
        PointerInteractuable& click = AddBoardClickable(gem, {1.0f, 1.0f});
        TweenUtilities& press = gem.AddComponent<TweenUtilities>();
        press.tweens.emplace_back();
        TweenSettings& squeeze = press.tweens.back();
        // A click makes the gem spring from 0.8 back to its size. The end value is read from the
        // gem itself, so it finishes at the scale it was laid with; OutBack carries it slightly
        // past that before it settles.
        squeeze.tweenType = TweenType::Scale;
        squeeze.initialValue = {0.8f, 0.8f, 1.0f};
        squeeze.endValue = look.GetTransform().LocalScale();
        squeeze.tweenDuration = 0.2f;
        squeeze.ease = engine::Ease::OutBack;
        RotatingTokenUnicorn& token = gem.AddComponent<RotatingTokenUnicorn>();
        token.blueSprite = art::Art("BoardHall.Gem.Blue");
        token.purpleSprite = art::Art("BoardHall.Gem.Purple");
        token.correctColor = RotatingTokenUnicorn::CorrectColor::Blue;
        token.centerOffset = 0.55f; // just past its own box
        // The gem's box reaches 0.5 from its centre and the next gem's box begins at 1.5 - 0.5 =
        // 1.0. A ray from 0.55 to 1.55 therefore misses the gem itself, meets the neighbour and
        // stops well short of the gem after that, whose box begins at 2.5. Changing the spacing or
        // the box size means working these two values out again.
        token.rayRange = 1.0f;
        click.eventWhenPointerClicks.Bind(engine::Ref<RotatingTokenUnicorn>(&token),
                                          &RotatingTokenUnicorn::RotateNeighboursAndSelf);
    }
}

// The unicorn's board: the start emitter shoots east onto a crystal that must face north, onto a
// second that must face east, onto the horn.
void AddUnicornBoard(engine::Scene& scene, UnicornPuzzleController& room, const Pedestal& pedestal,
                     Door& door) {
    engine::Object& board = AddBoard(scene, Unicorn, "Tangram.Board");
    TokensLasers tokens;
    // Each emitter made here is also entered in tokens, so the order of the calls below is the
    // order of the room's list.
    auto emitter = [&](engine::Vector3 at, float degrees, bool start) -> LaserEmitterUnicornPuzzle& {
        LaserEmitterUnicornPuzzle& laser =
            AddBoardEmitter(board, start ? "StartEmitter" : "Emitter", at, degrees, start,
                            {1.0f, 0.55f, 0.85f, 1.0f}, BoardPieceLayer);
        tokens.laserEmitters.emplace_back(&laser);
        return laser;
    };
    // The beam's route is (-4, -2) east to (0, -2), north to (0, 2), then east to the horn at (4,
    // 2). An angle of 0 faces east, as the start emitter shows; the last crystal needs that
    // heading but is laid at 90, so the board is never solved from the outset.
    emitter({-4.0f, -2.0f, 0.0f}, 0.0f, true);
    emitter({0.0f, -2.0f, 0.0f}, 270.0f, false);
    emitter({0.0f, 2.0f, 0.0f}, 90.0f, false);
    engine::SpriteRenderer& goalLook = AddFlat(board, "Horn", "BoardHall.LaserGoal", {4.0f, 2.0f, 0.0f}, 1);
    engine::Object& goalObject = goalLook.GetObject();
    goalObject.tag = "Finish";
    // The emitters are given this same layer to look on, so without it the beam would pass the
    // horn by.
    goalObject.layer = BoardPieceLayer;
    goalObject.AddComponent<engine::BoxCollider2D>().size = {0.9f, 1.0f};
    GoalLaserUnicornPuzzle& goal = goalObject.AddComponent<GoalLaserUnicornPuzzle>();
    const engine::Ref<UnicornPuzzleController> roomRef(&room);
    // A hit on the horn only prompts the check; the room's controller decides whether the board
    // counts as completed.
    goal.checkFinishEvent.AddListener([roomRef] {
        if (roomRef) roomRef->CheckCurrentPuzzleCompleted();
    });

    AddRotatingTokens(board);

    engine::Object& pointer = AddPointer(board);
    room.pointers.emplace_back(&pointer);
    room.puzzles.emplace_back(&board);
    // The struct is copied into the list here, so all three emitters must have been added before
    // this line; one added later would not reach the room.
    room.tokensPuzzles.push_back(tokens);
    room.goalPuzzles.emplace_back(&goal);
    room.camerasPuzzles.emplace_back(&AddBoardCamera(board));
    room.PedestalComplete.emplace_back(&pedestal.lit);
    room.doorsToActivate.emplace_back(&door);
    board.SetActive(false);
    pedestal.source.InteractionReceived.AddListener([roomRef] {
        if (roomRef) roomRef->OpenPuzzleWindow(0);
    });
}

// The chameleon's two boards: three rings round its eye, and a button of each colour beside them;
// the second board, mirrored, lies north of the first and opens from the same pedestal once the
// first is solved. The hall counts the chameleon solved with both.
void AddChameleonBoard(engine::Scene& scene, CameleonPuzzleController& room, const Pedestal& pedestal) {
    const engine::Ref<CameleonPuzzleController> roomRef(&room);
    // The index c ties four things together: the colour's name, its list of rings, its button and
    // the number passed to RotateInspector. These two arrays must keep the same order.
    const char* colours[] = {"Green", "Red", "Blue"};
    std::vector<engine::Ref<ColorRotationController>>* lists[] = {&room.greenPieces, &room.redPieces,
                                                                  &room.bluePieces};
    for (int b = 0; b < 2; ++b) {
        // Multiplying x by side mirrors the layout: the first board has its rings at -1.5 and its
        // buttons at 3.6, the second its rings at 1.5 and its buttons at -3.6.
        const float side = b == 0 ? 1.0f : -1.0f; // the second board has its buttons on the left
        engine::Object& board = AddBoard(scene, Chameleon, "Tangram.Board");
        if (b == 1) {
            board.name = "ChameleonBoard2";
            board.transform.SetPosition(BoardAt(Chameleon) + SecondChameleonBoard);
        }
        const engine::Vector3 middle{-1.5f * side, 0.0f, 0.0f};
        for (int c = 0; c < 3; ++c) {
            engine::SpriteRenderer& look = AddFlat(board, std::string(colours[c]) + "Ring",
                                                   std::string("BoardHall.Ring.") + colours[c], middle, c);
            // Each colour's list ends with two rings, entry 0 from the first board and entry 1
            // from the second, the same numbering as in puzzles and OpenPuzzle.
            lists[c]->emplace_back(&look.GetObject().AddComponent<ColorRotationController>());
        }
        AddFlat(board, "Eye", "BoardHall.ChameleonEye", middle, 4);
        for (int c = 0; c < 3; ++c) {
            engine::SpriteRenderer& look = AddFlat(
                board, std::string(colours[c]) + "Button", std::string("BoardHall.Button.") + colours[c],
                {3.6f * side, 2.2f - 2.2f * static_cast<float>(c), 0.0f}, 1);
            AddBoardClickable(look.GetObject(), {1.1f, 1.1f})
                .eventWhenPointerClicks.AddListener([roomRef, c] {
                    if (roomRef) roomRef->RotateInspector(c);
                });
        }
        AddBoardCamera(board);
        room.puzzles.emplace_back(&board);
        // One pedestal serves two boards, so its light is entered twice, which keeps this list in
        // step with puzzles.
        room.PedestalComplete.emplace_back(&pedestal.lit);
        board.SetActive(false);
    }
    // One pointer for both boards, on neither: it keeps itself inside whichever board's view is on.
    engine::Object& home = scene.CreateObject("ChameleonPointerHome");
    home.transform.SetPosition(BoardAt(Chameleon));
    engine::Object& shared = AddPointer(home);
    shared.SetActive(false);
    room.punteroPuzzle = engine::Ref<engine::Object>(&shared);
    room.interactablePuzzleOne = engine::Ref<engine::Object>(&pedestal.source.GetObject());
    pedestal.source.InteractionReceived.AddListener([roomRef] {
        if (roomRef) roomRef->OpenPuzzle(0);
    });
    // This second area has the same place and size as the first. The room holds both objects, as
    // interactablePuzzleOne and interactablePuzzleTwo, because the one lectern opens board 0
    // through the first and board 1 through the second.
    engine::Object& secondFront = pedestal.root.CreateChild("FrontSecond");
    secondFront.transform.SetLocalPosition({0.0f, 0.5f, 0.0f});
    AddInteractable(secondFront, {1.6f, 1.6f}).InteractionReceived.AddListener([roomRef] {
        if (roomRef) roomRef->OpenPuzzle(1);
    });
    secondFront.SetActive(false); // offered once the first board is solved
    room.interactablePuzzleTwo = engine::Ref<engine::Object>(&secondFront);
    const engine::Ref<engine::Object> secondRef(&secondFront);
    room.BoardSolved.AddListener([secondRef, roomRef](int board) {
        // Solving board 0 reveals the second area only while board 1 is still open, so a chameleon
        // already finished does not offer its second board again.
        if (board == 0 && roomRef && !roomRef->puzzleTwoDone)
            if (engine::Object* second = secondRef.Get()) second->SetActive(true);
    });
    engine::Object& hallView = scene.CreateObject("ChameleonSolvedView");
    hallView.transform.SetPosition({Pedestals[Chameleon].x, Pedestals[Chameleon].y + 1.0f, -15.0f});
    engine::VirtualCamera& view = hallView.AddComponent<engine::VirtualCamera>();
    view.orthographicSize = 5.0f;
    view.priority = 20;
    hallView.SetActive(false);
    room.CameraPizzleone = engine::Ref<engine::Object>(&hallView);
    // Both boards hand back to the same view of the pedestal, so the two fields name one object.
    room.CameraPizzleTwo = engine::Ref<engine::Object>(&hallView);
}

// The piano: five keys on its keyboard, three of them lost about the hall, and its melodies.
void AddPianoBoard(engine::Scene& scene, DorothyPuzzleController& room, const Pedestal& pedestal) {
    engine::Object& board = AddBoard(scene, Piano, "Tangram.Board");
    AddFlat(board, "Keyboard", "BoardHall.Keyboard", {0.0f, -0.3f, 0.0f}, -2);
    const engine::Ref<DorothyPuzzleController> roomRef(&room);
    int missing = 0;
    for (int k = 0; k < 5; ++k) {
        // The keys lie at x = -3, -1.5, 0, 1.5 and 3. A lost key is sent below the board first, so
        // this place is kept as the end of its flight.
        const engine::Vector3 place{-3.0f + 1.5f * static_cast<float>(k), 0.0f, 0.0f};
        engine::SpriteRenderer& look =
            AddFlat(board, "Key" + std::to_string(k + 1), "BoardHall.PianoKey", place, 1);
        engine::Object& key = look.GetObject();
        AddBoardClickable(key, {1.3f, 3.4f}).eventWhenPointerClicks.AddListener([roomRef, k] {
            // Clicks count the keys from 1 to 5, while the melodies further down name them from 0
            // to 4. Keep the two numberings apart when changing either.
            if (roomRef) roomRef->CheckIndexKeyPressed(k + 1);
        });
        room.keysSimonSays.emplace_back(&look);
        // Keys 2 and 4 stay on the keyboard; the even values 0, 2 and 4 of k are the three lost
        // ones.
        if (k % 2 != 0) continue;
        // A lost key: off the keyboard until found, then it flies into its place.
        key.transform.SetLocalPosition({place.x, -5.5f, 0.0f});
        TweenUtilities& tween = key.AddComponent<TweenUtilities>();
        tween.tweens.emplace_back();
        TweenSettings& fly = tween.tweens.back();
        fly.tweenType = TweenType::Position;
        // The flight begins wherever the key lies when the tween starts, 5.5 below the board's
        // middle, so only its end has to be given.
        fly.useTransformValuesAsInitial = true;
        fly.endValue = place;
        fly.tweenDuration = 0.8f;
        fly.ease = engine::Ease::OutBack;
        key.SetActive(false);
        // Only the lost keys are entered, from left to right, whereas keysSimonSays holds all
        // five. An index into one list does not fit the other: entry 1 here is key 3.
        room.keysToActivate.emplace_back(&tween);
        ++missing;
    }
    (void)missing;
    room.keyOrderPhase1 = {0, 2, 4};
    room.keyOrderPhase2 = {4, 1, 3};
    room.keyOrderPhase3 = {2, 0, 3, 4};
    engine::Object& pointer = AddPointer(board);
    room.pointer = engine::Ref<engine::Object>(&pointer);
    AddBoardCamera(board);
    room.puzzle = engine::Ref<engine::Object>(&board);
    board.SetActive(false);
    (void)pedestal;

    const std::shared_ptr<ItemData> keyItem = FindItem(PianoKeyItemId);
    // The room and the three pickups share this one item, so what is collected in the hall is the
    // same item the room knows as its key.
    room.keysItemData = keyItem;
    for (const engine::Vector3& at : LostKeys) {
        engine::Object& lost = scene.CreateObject("LostPianoKey");
        lost.transform.SetPosition(at);
        AddLook(lost, "BoardHall.LostKey", 0.1f);
        engine::CircleCollider2D& area = lost.AddComponent<engine::CircleCollider2D>();
        area.radius = 0.8f;
        area.isTrigger = true;
        ItemSource& source = lost.AddComponent<ItemSource>();
        source.SetItem(keyItem);
        source.isItQuestItem = true;
        // Each pickup reports to the room without saying which place it came from, so the keys may
        // be gathered in any order.
        source.ItemCollected.AddListener([roomRef] {
            if (roomRef) roomRef->PickedKeyboardKey();
        });
        room.missingKeys.emplace_back(&lost);
        // The hall's first visit shows where each lost key lies, the view kept inside the hall.
        engine::Object& view = AddCamera(room.GetObject(), "LostKeyCamera", at, 4.0f);
        ConfineView(*view.GetComponent<engine::VirtualCamera>(), HallGround());
        // Pickup and view are entered in the same pass, so the same index in missingKeys and
        // cameraMissingKeys means the same key.
        room.cameraMissingKeys.emplace_back(&view);
    }
    pedestal.source.InteractionReceived.AddListener([roomRef] {
        if (roomRef) roomRef->OpenPuzzle();
    });
}

// What the hall pays for: each board kind solved once; the four bring the reward down.
struct HallProgress {
    std::array<bool, Kinds> solved{};
    engine::Ref<PuzzleRewardController> reward;

    void Solved(Kind kind) {
        // A kind may be reported more than once, for instance by an earlier record and again by
        // the puzzle, and only the first report counts. This also keeps the reward from being
        // asked for twice, since after the fourth kind every further call ends here.
        if (solved[kind]) return;
        solved[kind] = true;
        engine::Log::Info(std::string("Board hall: the ") + KindNames[kind] + " board is solved");
        // With the piano counted from an earlier visit, the flags start as no, no, no, yes; the
        // loop stops at the first unsolved kind until the other three have come in, in whatever
        // order.
        for (bool done : solved)
            if (!done) return;
        if (PuzzleRewardController* pay = reward.Get()) pay->PuzzleSolved();
    }
};

void BuildBoardHallScene(engine::Scene& scene) {
    engine::VirtualCamera& followView =
        PrepareTowerRoom(scene, BoardHallScene, Entry, engine::Color(0.05f, 0.04f, 0.08f, 1.0f));
    const art::GroundMap ground = HallGround();
    art::BuildGround(scene, ground);
    ConfineView(followView, ground);
    AddLights(scene);

    engine::Object& hallObject = scene.CreateObject("BoardHall");
    hallObject.SetActive(false); // the scene's references go in before the hall starts
    SavePuzzleController& save = AddRoomRecord(hallObject, BoardHallRoomIndex, "BoardHall");
    PuzzleRewardController& reward = hallObject.AddComponent<PuzzleRewardController>();
    // The record and the reward sit on the same inactive object, so both start together once the
    // hall is switched on at the end.
    reward.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    reward.gameData = engine::Resources::Load<GameData>(GameDataPath);
    reward.heroKey = HallKey;
    reward.rewardPause = 1.5f;
    reward.highlightCamera =
        engine::Ref<engine::Object>(&AddCamera(hallObject, "PlinthCamera", PlinthAt, 6.0f));
    AddPaidReward(scene, reward, save, PlinthAt, BoardHallRewardItemId);
    // The record is shared because the listeners below keep it after this function returns. It
    // starts empty each time the scene is built, and only the piano is filled in from the save
    // here.
    auto progress = std::make_shared<HallProgress>();
    progress->reward = engine::Ref<PuzzleRewardController>(&reward);

    Door& turacoDoor = AddStoneDoor(scene, "TuracoDoor", TuracoDoorAt, {2.0f, 1.0f});
    Door& unicornDoor = AddStoneDoor(scene, "UnicornDoor", UnicornDoorAt, {2.0f, 1.0f});
    // The two doors fill one doorway through the thick wall: it shows one frame, laid with the wall's
    // floor, so that neither frame stands over the hero in the doorway or at the plinth beyond it.
    for (Door* door : {&turacoDoor, &unicornDoor})
        if (engine::Transform* frame = door->GetTransform().Find("Frame")) {
            engine::SpriteRenderer* look = frame->GetObject().GetComponent<engine::SpriteRenderer>();
            look->sortingLayerName = "Ground";
            look->sortingOrder = 20;
            frame->GetObject().SetActive(door == &turacoDoor);
        }
    // The turaco's and the unicorn's rooms are both given this one camera for showing their doors.
    // It stays off until one of them needs it.
    engine::Object& doorView = scene.CreateObject("DoorView");
    engine::VirtualCamera& doorCamera = doorView.AddComponent<engine::VirtualCamera>();
    doorCamera.orthographicSize = 5.0f;
    doorCamera.priority = 20;
    doorView.SetActive(false);

    engine::Object& turacoObject = scene.CreateObject("TuracoRoom");
    turacoObject.SetActive(false);
    TuracoPuzzleController& turaco = turacoObject.AddComponent<TuracoPuzzleController>();
    turaco.cameraHighlightDoor = engine::Ref<engine::Object>(&doorView);
    AddTuracoBoard(scene, turaco, AddPedestal(scene, Turaco), turacoDoor);
    // This room has a single board, so the board number is ignored and any solved report counts
    // for the kind. The unicorn's listener below does the same.
    turaco.BoardSolved.AddListener([progress](int) { progress->Solved(Turaco); });

    engine::Object& unicornObject = scene.CreateObject("UnicornRoom");
    unicornObject.SetActive(false);
    UnicornPuzzleController& unicorn = unicornObject.AddComponent<UnicornPuzzleController>();
    unicorn.cameraHighlightDoor = engine::Ref<engine::Object>(&doorView);
    AddUnicornBoard(scene, unicorn, AddPedestal(scene, Unicorn), unicornDoor);
    unicorn.BoardSolved.AddListener([progress](int) { progress->Solved(Unicorn); });

    engine::Object& chameleonObject = scene.CreateObject("ChameleonRoom");
    chameleonObject.SetActive(false);
    CameleonPuzzleController& chameleon = chameleonObject.AddComponent<CameleonPuzzleController>();
    AddChameleonBoard(scene, chameleon, AddPedestal(scene, Chameleon));
    const engine::Ref<CameleonPuzzleController> chameleonRef(&chameleon);
    // The event comes for each board, and the kind counts only when both flags are set. After the
    // first board alone, puzzleTwoDone is still false and nothing is recorded. The controller
    // therefore has to raise its flag before it raises the event, or the last board would go
    // uncounted.
    chameleon.BoardSolved.AddListener([progress, chameleonRef](int) {
        if (chameleonRef && chameleonRef->puzzleOneDone && chameleonRef->puzzleTwoDone)
            progress->Solved(Chameleon);
    });

    engine::Object& pianoObject = scene.CreateObject("PianoRoom");
    pianoObject.SetActive(false);
    // The piano's own record, beside the hall's floor record: it starts before the hall's, whose start
    // makes the hall's floor current.
    SavePuzzleController& pianoSave = AddRoomRecord(pianoObject, BoardHallPianoRoomIndex, "BoardHallPiano");
    // Without this the piano's record would make its own index the current floor when it starts,
    // although it only stands for the melodies and not for a floor.
    pianoSave.skipAssignIndexOnStart = true;
    DorothyPuzzleController& piano = pianoObject.AddComponent<DorothyPuzzleController>();
    piano.savePuzzleController = engine::Ref<SavePuzzleController>(&pianoSave);
    const Pedestal pianoPedestal = AddPedestal(scene, Piano);
    AddPianoBoard(scene, piano, pianoPedestal);
    // The pedestal struct is local to this function, so the listener takes a Ref to the light
    // itself.
    const engine::Ref<engine::SpriteRenderer> pianoLit(&pianoPedestal.lit);
    piano.MelodiesPlayed.AddListener([progress, pianoLit] {
        if (pianoLit) pianoLit->color.a = 1.0f;
        progress->Solved(Piano);
    });
    // Melodies played on an earlier visit still count: the piano plays them only once.
    if (TowerQuestRecords::IsDone(SaveData::current().Dungeonquest, BoardHallPianoRoomIndex)) {
        pianoPedestal.lit.color.a = 1.0f;
        progress->Solved(Piano);
    }

    AddPotionRoomDoorway(scene, PotionDoorwayAt);

    turacoObject.SetActive(true);
    unicornObject.SetActive(true);
    chameleonObject.SetActive(true);
    // The piano has to go on before the hall: this order is what makes its record start first.
    // Listeners and references are all in place by now, so nothing raised during a start is
    // missed.
    pianoObject.SetActive(true);
    hallObject.SetActive(true);
}

} // namespace

// Puts a piano controller on the caller's holder and builds its board at the piano's usual far
// place, wherever the holder stands. Unlike the hall's piano it has no pedestal, save record, lost
// keys or reward. The board is returned closed, so the caller must open it through the controller
// and listen for its result.
DorothyPuzzleController& AddBattlePiano(engine::Scene& scene, engine::Object& holder) {
    DorothyPuzzleController& room = holder.AddComponent<DorothyPuzzleController>();
    const engine::Ref<DorothyPuzzleController> roomRef(&room);
    // Every key in its place: the battle's melody is played at once, one attempt.
    engine::Object& board = AddBoard(scene, Piano, "Tangram.Board");
    AddFlat(board, "Keyboard", "BoardHall.Keyboard", {0.0f, -0.3f, 0.0f}, -2);
    for (int k = 0; k < 5; ++k) {
        const engine::Vector3 place{-3.0f + 1.5f * static_cast<float>(k), 0.0f, 0.0f};
        engine::SpriteRenderer& look =
            AddFlat(board, "Key" + std::to_string(k + 1), "BoardHall.PianoKey", place, 1);
        AddBoardClickable(look.GetObject(), {1.3f, 3.4f}).eventWhenPointerClicks.AddListener([roomRef, k] {
            // These clicks go to a different check from the hall's, the one for the random puzzle,
            // but with the same numbering from 1 to 5.
            if (roomRef) roomRef->CheckIndexKeyPressedRandomPuzzle(k + 1);
        });
        room.keysSimonSays.emplace_back(&look);
    }
    // The three orders repeat those of the hall's piano as separate copies, so a melody changed
    // there has to be changed here as well.
    room.keyOrderPhase1 = {0, 2, 4};
    room.keyOrderPhase2 = {4, 1, 3};
    room.keyOrderPhase3 = {2, 0, 3, 4};
    room.pointer = engine::Ref<engine::Object>(&AddPointer(board));
    AddBoardCamera(board);
    // The camera is a child of the board, so switching this one object shows or hides the keys,
    // the pointer and the view together.
    room.puzzle = engine::Ref<engine::Object>(&board);
    board.SetActive(false);
    return room;
}

void RegisterBoardHall(engine::Runtime& runtime) {
    // Only the function is handed over here, under the scene's name; none of the hall's objects
    // are made by this call itself.
    RegisterTowerRoom(runtime, BoardHallScene, BuildBoardHallScene);
}

} // namespace content
