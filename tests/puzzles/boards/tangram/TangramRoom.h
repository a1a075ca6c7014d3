/*
 * Builds a complete tangram room in a test world and keeps pointers to the parts that the tests
 * look at. The constructor hands the rig a build function that fills the save, creates the objects
 * and wires their references while the room object is hidden, then activates it and steps one
 * frame. Tests then act through the room pointer or through Solve and read the results from the
 * other members. The order of the members matters, because the build writes to them while the
 * fixture is still being constructed.
 */
#pragma once
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzles/boards/tangram/PieceTangramPuzzle.h"
#include "puzzles/boards/tangram/TangramPuzzleController.h"
#include "tests/tower/TowerRig.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <functional>
#include <vector>

// The tangram room as a test needs it: seven boards of one piece each, hidden, far from the room,
// each with a pedestal light, a pointer object, the door, the extra pedestal, the record's save
// component on room 26 and the reward with its coin. Records a test puts in first are in the save
// before the room starts.
struct TangramRoom {
    static constexpr int RoomIndex = 26;

    // With no arguments this is a first visit with seven boards; the battle tests pass 3. The
    // build captures by reference and moves the records into the save, so it can run only once.
    explicit TangramRoom(std::vector<TowerQuestSaveData> records = {}, int boards = 7)
        : rig(world, [&](TowerRig& r) {
              SaveData::current().Dungeonquest = std::move(records);
              // The room object stays hidden until everything below is wired. Were it active from
              // here on, it could start with its references still unset.
              engine::Object& roomObject = r.CreateHidden("TangramRoom");
              save = &TowerRig::AddSaveKeeper(roomObject, RoomIndex, "TangramPuzzle");
              room = &roomObject.AddComponent<TangramPuzzleController>();
              camera = &r.CreateHidden("Camera");
              room->cameraHighlight = engine::Ref<engine::Object>(camera);
              engine::Object& doorObject = r.CreateObject("Door");
              // Door and extra pedestal both stand at y 8 and the boards at y 0, so the camera's
              // height tells a test whether it shows a board.
              doorObject.transform.SetPosition({0, 8, 0});
              shut = &doorObject.CreateChild("Shut");
              door = &doorObject.AddComponent<Door>();
              // The child stands for the closed door: tests read the door as open when this object
              // is inactive.
              door->doorObject = engine::Ref<engine::Object>(shut);
              door->doorObjects = {engine::Ref<engine::Object>(shut)};
              room->door = engine::Ref<Door>(door);
              engine::Object& extra = r.CreateObject("ExtraPedestal");
              extra.transform.SetPosition({5, 8, 0});
              extraPedestal = &extra.AddComponent<engine::SpriteRenderer>();
              extraPedestal->color.a = 0.0f;
              extra.SetActive(false);
              room->extraPedestal = engine::Ref<engine::SpriteRenderer>(extraPedestal);
              r.HandRewardTo(*room, item, coin);
              room->cagePuzzle = engine::Ref<CageItemPuzzles>(&r.CreateCage());
              room->savePuzzleController = engine::Ref<SavePuzzleController>(save);
              for (int b = 0; b < boards; ++b) {
                  engine::Object& board = r.CreateObject("Board");
                  // Board 0 is at x 100 and board 6 at 220, so the camera's x alone tells which
                  // board it shows.
                  board.transform.SetPosition({100.0f + 20.0f * static_cast<float>(b), 0, 0});
                  engine::Object& pieceObject = board.CreateChild("Piece");
                  pieceObject.transform.SetLocalPosition({-2, 0, 0});
                  PieceTangramPuzzle& piece = pieceObject.AddComponent<PieceTangramPuzzle>();
                  // The piece starts 3 units left of this place and 1 below it, so a freshly
                  // opened board is unsolved.
                  piece.rightPosition = {1, 1, 0};
                  pieces.push_back(&piece);
                  engine::Object& pointer = board.CreateChild("Pointer");
                  board.SetActive(false);
                  boardObjects.push_back(&board);
                  // The room's lists run in step: board b has index b in the puzzles, pieces,
                  // pointers and pedestals, and in this fixture's own vectors. Each round must
                  // therefore add exactly one entry to each.
                  room->puzzles.emplace_back(&board);
                  // Each board has its own list of pieces, here with a single piece in it.
                  room->puzzlePieces.push_back({{engine::Ref<PieceTangramPuzzle>(&piece)}});
                  room->pointers.emplace_back(&pointer);
                  engine::Object& pedestal = r.CreateObject("PedestalLight");
                  engine::SpriteRenderer& light = pedestal.AddComponent<engine::SpriteRenderer>();
                  light.color.a = 0.0f;
                  pedestals.push_back(&light);
                  room->PedestalComplete.emplace_back(&light);
              }
              roomObject.SetActive(true);
          }) {
        world.StepFrames(1);
    }

    // Opens the board, puts its piece in place and lets the pointer's two release calls check it.
    void Solve(int board) {
        room->OpenPuzzle(board);
        pieces[static_cast<std::size_t>(board)]->GetTransform().SetLocalPosition({1.05f, 1.0f, 0});
        world.StepFrames(1);
        room->CheckPuzzleCompleted(board);
    }
    // Counts every listener on the close action, including any that a test added itself.
    int CloseListeners() const { return rig.input->ActionClosePuzzle.ListenerCount(); }

    // Declared before the rig, which is built on it; members are destroyed in reverse order, so
    // the world also outlives the rig.
    TestWorld world;
    SavePuzzleController* save = nullptr;
    TangramPuzzleController* room = nullptr;
    engine::Object* camera = nullptr;
    engine::Object* shut = nullptr;
    Door* door = nullptr;
    engine::SpriteRenderer* extraPedestal = nullptr;
    engine::Object* item = nullptr;
    engine::Object* coin = nullptr;
    std::vector<engine::Object*> boardObjects;
    std::vector<PieceTangramPuzzle*> pieces;
    std::vector<engine::SpriteRenderer*> pedestals;
    // Must stay last. Members are initialised in the order of their declaration, so a rig placed
    // higher would run its build first, and the nullptr initialisers below it would then wipe the
    // pointers it had set.
    TowerRig rig;
};
