/*
 * Slides one tile by a fixed step and reports the click to its board. Initialize stores the board
 * and the sensors found on the first child; without sensors MoveClick leaves the tile in place but
 * still counts the click.
 */
#include "puzzles/boards/slidingtile/TokenLogic.h"
#include "engine/core/Object.h"
#include "puzzles/boards/slidingtile/Puzzle1Block.h"
#include "puzzles/boards/slidingtile/Puzzle1Logic.h"
#include <cmath>

void TokenLogic::Initialize(Puzzle1Logic& puzzleController) {
    puzzleLogic = engine::Ref<Puzzle1Logic>(&puzzleController);
    engine::Transform* first = GetTransform().ChildCount() > 0 ? GetTransform().GetChild(0) : nullptr;
    sensors = engine::Ref<Puzzle1Block>(first ? first->GetObject().GetComponent<Puzzle1Block>() : nullptr);
    const engine::Vector3 at = GetTransform().Position();
    // The amount that brings the world position to whole coordinates: an x of 2.8 rounds to 3 and
    // stores 0.2.
    tokenOffset = engine::Vector3{std::round(at.x), std::round(at.y), std::round(at.z)} - at;
}

void TokenLogic::MoveClick() {
    if (const Puzzle1Block* side = sensors.Get()) {
        engine::Vector3 at = GetTransform().LocalPosition();
        bool moved = true;
        if (!side->busyRight)
            at.x += Step;
        else if (!side->busyLeft)
            at.x -= Step;
        else if (!side->busyDown)
            at.y -= Step;
        else if (!side->busyUp)
            at.y += Step;
        else
            moved = false;
        if (moved) GetTransform().SetLocalPosition(at);
    }
    // The new position is already written here, so the win test follows the slide.
    if (Puzzle1Logic* board = puzzleLogic.Get()) {
        board->MoveCount();
        board->CheckWinner();
    }
    TileMoved.Invoke();
}
