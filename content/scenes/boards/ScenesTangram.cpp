#include "content/scenes/boards/ScenesTangram.h"
#include "content/art/ArtLibrary.h"
#include "content/art/TangramArt.h"
#include "content/art/kit/GroundMap.h"
#include "content/kit/BattleBoards.h"
#include "content/kit/RoomKit.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/WorldPieces.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/GameController.h"
#include "foundation/core/RoomData.h"
#include "items/pickups/ItemSource.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "puzzles/boards/common/OutlineCreator.h"
#include "puzzles/boards/common/PointerTangramPuzzle.h"
#include "puzzles/boards/common/UILineRenderer.h"
#include "puzzles/boards/tangram/PieceTangramPuzzle.h"
#include "puzzles/boards/tangram/TangramPuzzleController.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <memory>
#include <string>
#include <vector>

namespace content {

namespace {

constexpr engine::Vector3 Entry{-6.0f, -6.0f, 0.0f};
constexpr engine::Vector3 DoorAt{0.5f, -0.5f, 0.0f};
constexpr engine::Vector3 PlinthAt{0.5f, 3.2f, 0.0f};
constexpr engine::Vector3 Pedestals[TangramBoards] = {
    {-6.0f, -3.2f, 0.0f}, {-2.5f, -3.2f, 0.0f}, {4.0f, -3.2f, 0.0f}, {-6.5f, 2.2f, 0.0f},
    {-3.0f, 2.2f, 0.0f},  {4.0f, 2.2f, 0.0f},   {7.5f, 2.2f, 0.0f}, // the last is the extra pedestal
};
// The boards lie far east of the hall, where only the board camera looks.
constexpr engine::Vector3 FirstBoardAt{60.0f, 0.0f, 0.0f};
constexpr float BoardSpacing = 16.0f;
constexpr engine::Vector3 ExitButtonAt{4.9f, -3.5f, 0.0f}; // the HUD covers the top corners
constexpr engine::Vector2 PointerLimit{5.0f, 3.7f};
// Slower than a pointer's own 6 a second, so a piece can be put down to a tenth of a unit.
constexpr float PointerSpeed = 3.0f;
constexpr float ReleaseDelay = 0.3f;
constexpr float BoardViewSize = 4.6f;

// The outlines of the places are drawn on a canvas over the board, which its camera shows whole in
// the screen's height: so many canvas units to a board unit.
constexpr float OutlineUnits = 1080.0f / (2.0f * BoardViewSize);
constexpr float OutlineThickness = 5.0f;

struct PiecePlace {
    const char* shape;
    engine::Vector3 start;
    engine::Vector3 target;
};
// Each board's picture, piece by piece: where it lies and where it goes.
const std::vector<PiecePlace> BoardPieces[TangramBoards] = {
    {{"Square", {-3.5f, -2.0f, 0}, {0, -0.5f, 0}}, {"Roof", {3.5f, -2.0f, 0}, {0, 1.25f, 0}}},
    {{"Diamond", {-3.5f, 1.5f, 0}, {0, 1.0f, 0}}, {"Post", {3.5f, -2.0f, 0}, {0, -1.0f, 0}}},
    {{"Roof", {-3.5f, 2.0f, 0}, {0, 0.75f, 0}}, {"Hull", {3.0f, -2.5f, 0}, {0, -0.5f, 0}}},
    {{"Square", {-3.5f, 2.0f, 0}, {0, -1.5f, 0}},
     {"Post", {3.5f, 2.0f, 0}, {0, 0.5f, 0}},
     {"Roof", {3.5f, -2.5f, 0}, {0, 2.25f, 0}}},
    {{"Roof", {-3.5f, -2.5f, 0}, {0, 1.75f, 0}},
     {"Square", {3.5f, 2.0f, 0}, {0, 0, 0}},
     {"Bar", {-3.0f, 2.5f, 0}, {0, -1.5f, 0}}},
    {{"Bar", {-3.0f, 2.8f, 0}, {0, 0.5f, 0}},
     {"Post", {3.5f, -2.3f, 0}, {-1.0f, -1.0f, 0}},
     {"Wedge", {-3.5f, -2.3f, 0}, {1.0f, -1.0f, 0}}},
    {{"Diamond", {-3.5f, -2.3f, 0}, {0, 0.25f, 0}},
     {"Roof", {3.5f, -2.5f, 0}, {0, 2.0f, 0}},
     {"Hull", {-3.0f, 2.7f, 0}, {0, -1.25f, 0}}},
};

// Two halls of stone, one over the other, with a doorway between them.
art::GroundMap TangramGround() {
    return SplitHall({-10.0f, -7.5f}, 19);
}

void AddLights(engine::Scene& scene) {
    AddHallLight(scene, {0.78f, 0.76f, 0.92f, 1.0f});
    for (engine::Vector3 at : {engine::Vector3{-8.8f, -1.8f, 0}, engine::Vector3{8.8f, -1.8f, 0},
                               engine::Vector3{-8.8f, 3.6f, 0}, engine::Vector3{8.8f, 3.6f, 0}})
        AddHallLamp(scene, at);
}

// A gold line round each place, so the picture to make reads at a glance: each place's outline is
// the first physics shape of a picture of it, which the outline creator hands to its line.
void AddPlaceOutlines(engine::Object& board, const std::vector<PiecePlace>& places) {
    engine::Object& canvasObject = board.CreateChild("OutlineCanvas");
    canvasObject.AddComponent<engine::ui::RectTransform>();
    engine::ui::Canvas& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    canvas.matchWidthOrHeight = 1.0f;
    canvas.sortingOrder = -1; // under the hub's screens
    for (const PiecePlace& place : places) {
        const art::TangramShape* shape = art::FindTangramShape(place.shape);
        if (!shape) continue;
        engine::Object& outlineObject = canvasObject.CreateChild(std::string("Outline") + place.shape);
        engine::ui::RectTransform& rect = outlineObject.AddComponent<engine::ui::RectTransform>();
        // The camera looks at the board from a little below its middle.
        rect.anchoredPosition = {place.target.x * OutlineUnits,
                                 (place.target.y + TangramPuzzleController::BoardCameraDrop) * OutlineUnits};
        rect.sizeDelta = {OutlineUnits, OutlineUnits};
        engine::ui::Image& picture = outlineObject.AddComponent<engine::ui::Image>();
        std::shared_ptr<engine::Sprite> sprite =
            std::make_shared<engine::Sprite>(*art::Art("Tangram.Slot." + std::string(place.shape)));
        std::vector<engine::Vector2> outline;
        for (const art::Point& corner : shape->corners)
            outline.push_back({corner.x, corner.y});
        sprite->physicsShape = {outline};
        picture.sprite = sprite;
        picture.SetEnabled(false); // the place itself is on the board; only its outline is drawn here
        UILineRenderer& line = outlineObject.AddComponent<UILineRenderer>();
        line.thickness = OutlineThickness;
        line.color = {1.0f, 0.84f, 0.36f, 0.9f};
        line.raycastTarget = false;
        outlineObject.AddComponent<OutlineCreator>().image = engine::Ref<engine::ui::Image>(&picture);
    }
}

// One board: its sheet, the places of its pieces, the pieces, the exit button and the pointer.
void AddBoard(engine::Scene& scene, TangramPuzzleController& room, int index, bool battle = false) {
    engine::Object& board = scene.CreateObject("TangramBoard" + std::to_string(index + 1));
    board.transform.SetPosition(FirstBoardAt +
                                engine::Vector3{BoardSpacing * static_cast<float>(index), 0, 0});
    AddFlat(board, "Sheet", "Tangram.Board", {}, -3);
    PuzzlePieces pieces;
    for (const PiecePlace& place : BoardPieces[index]) {
        const std::string shape = place.shape;
        AddFlat(board, "Place" + shape, "Tangram.Slot." + shape, place.target, -2);
        engine::SpriteRenderer& look =
            AddFlat(board, "Piece" + shape, "Tangram.Piece." + shape, place.start, 0);
        engine::Object& pieceObject = look.GetObject();
        pieceObject.tag = "Token";
        const art::TangramShape* outline = art::FindTangramShape(shape);
        AddTrigger(pieceObject,
                   outline ? engine::Vector2{outline->width, outline->height} : engine::Vector2{1, 1});
        PieceTangramPuzzle& piece = pieceObject.AddComponent<PieceTangramPuzzle>();
        piece.rightPosition = place.target;
        pieces.pieces.emplace_back(&piece);
    }
    room.puzzlePieces.push_back(std::move(pieces));
    AddPlaceOutlines(board, BoardPieces[index]);

    engine::SpriteRenderer& exitLook = AddFlat(board, "ExitButton", "Tangram.Exit", ExitButtonAt, 2);
    exitLook.GetObject().tag = "PuzzleController";
    AddTrigger(exitLook.GetObject(), {0.9f, 0.9f});

    engine::SpriteRenderer& pointerLook = AddFlat(board, "Pointer", "Tangram.Pointer", {}, 3);
    engine::Object& pointerObject = pointerLook.GetObject();
    pointerObject.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    AddTrigger(pointerObject, {0.2f, 0.2f});
    PointerTangramPuzzle& pointer = pointerObject.AddComponent<PointerTangramPuzzle>();
    pointer.limit = PointerLimit;
    pointer.speed = PointerSpeed;
    pointer.delayWhenReleased = ReleaseDelay;
    pointer.renderer = engine::Ref<engine::SpriteRenderer>(&pointerLook);
    const engine::Ref<TangramPuzzleController> roomRef(&room);
    pointer.eventToInvokeWhenReleased.AddListener([roomRef, index, battle] {
        if (!roomRef) return;
        if (battle)
            roomRef->CheckRandomPuzzleCompleted(index);
        else
            roomRef->CheckPuzzleCompleted(index);
    });
    pointer.onExitButtonPressedEvent.AddListener([roomRef] {
        if (roomRef) roomRef->ClosePuzzle();
    });
    room.pointers.emplace_back(&pointerObject);
    room.puzzles.emplace_back(&board);
    board.SetActive(false);
}

// A stone lectern in the hall; talking to it opens its board, and its carving lights once solved.
engine::Object& AddPedestal(engine::Scene& scene, TangramPuzzleController& room, int index) {
    engine::Object& pedestal = scene.CreateObject("TangramPedestal" + std::to_string(index + 1));
    pedestal.transform.SetPosition(Pedestals[index]);
    AddLook(pedestal, "Tangram.Pedestal");
    // Its foot goes with it: the extra pedestal blocks nobody while it is not there.
    engine::SpriteRenderer& glow = AddPedestalGlow(pedestal);
    room.PedestalComplete.emplace_back(&glow);
    engine::Object& front = pedestal.CreateChild("Front");
    front.transform.SetLocalPosition({0.0f, 0.5f, 0.0f});
    const engine::Ref<TangramPuzzleController> roomRef(&room);
    AddInteractable(front, {1.6f, 1.6f}).InteractionReceived.AddListener([roomRef, index] {
        if (roomRef) roomRef->OpenPuzzle(index);
    });
    return pedestal;
}

void BuildTangramPuzzleScene(engine::Scene& scene) {
    engine::VirtualCamera& followView =
        PrepareTowerRoom(scene, TangramPuzzleScene, Entry, engine::Color(0.05f, 0.04f, 0.08f, 1.0f));
    const art::GroundMap ground = TangramGround();
    art::BuildGround(scene, ground);
    ConfineView(followView, ground);
    AddLights(scene);

    engine::Object& roomObject = scene.CreateObject("TangramPuzzleRoom");
    roomObject.SetActive(false); // the scene's references go in before the room starts
    SavePuzzleController& save = AddRoomRecord(roomObject, TangramPuzzleRoomIndex, "TangramPuzzle");
    TangramPuzzleController& room = roomObject.AddComponent<TangramPuzzleController>();
    room.savePuzzleController = engine::Ref<SavePuzzleController>(&save);

    const RewardCage reward = AddRecordedReward(scene, save, PlinthAt, TangramPuzzleRewardItemId);
    room.item = engine::Ref<engine::Object>(&reward.item);
    room.coin = engine::Ref<engine::Object>(&reward.coin);
    room.cagePuzzle = engine::Ref<CageItemPuzzles>(&reward.cage);

    room.door = engine::Ref<Door>(&AddStoneDoor(scene, "TangramDoor", DoorAt, {2.0f, 1.0f}));
    engine::Object& camera = roomObject.CreateChild("CameraHighlight");
    engine::VirtualCamera& view = camera.AddComponent<engine::VirtualCamera>();
    view.orthographicSize = BoardViewSize;
    view.priority = 20; // over the room's follow camera while on
    camera.SetActive(false);
    room.cameraHighlight = engine::Ref<engine::Object>(&camera);

    for (int index = 0; index < TangramBoards; ++index) {
        AddBoard(scene, room, index);
        engine::Object& pedestal = AddPedestal(scene, room, index);
        if (index != TangramBoards - 1) continue;
        // The extra pedestal stands hidden and clear until the sixth board is solved.
        engine::SpriteRenderer* look = pedestal.GetComponent<engine::SpriteRenderer>();
        if (look) look->color.a = 0.0f;
        room.extraPedestal = engine::Ref<engine::SpriteRenderer>(look);
        pedestal.SetActive(false);
    }
    roomObject.SetActive(true);
}

} // namespace

TangramPuzzleController& AddBattleTangram(engine::Scene& scene, engine::Object& holder) {
    TangramPuzzleController& room = holder.AddComponent<TangramPuzzleController>();
    engine::Object& camera = holder.CreateChild("CameraHighlight");
    engine::VirtualCamera& view = camera.AddComponent<engine::VirtualCamera>();
    view.orthographicSize = BoardViewSize;
    view.priority = 20;
    camera.SetActive(false);
    room.cameraHighlight = engine::Ref<engine::Object>(&camera);
    for (int index = 0; index < TangramPuzzleController::RandomBoards; ++index)
        AddBoard(scene, room, index, true);
    return room;
}

void RegisterTangramRoom(engine::Runtime& runtime) {
    RegisterTowerRoom(runtime, TangramPuzzleScene, BuildTangramPuzzleScene);
}

} // namespace content
