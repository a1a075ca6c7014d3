#include "puzzles/rooms/duck/DuckPuzzleController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/core/GameController.h"
#include "player/PlayerController.h"
#include "tower/rooms/SavePuzzleController.h"

namespace {

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

} // namespace

void DuckPuzzleController::OnStart() {
    maze = DuckMaze(dirToCompletePuzzle);
    PlaceHero();
    SavePuzzleController* save = savePuzzleController.Get();
    if (GameController* hub = GameController::Instance(); hub && save) hub->RoomSaveIndex = save->RoomIndex;
    if (save && save->CheckPuzzleStatus()) {
        if (save->CheckItemStatus()) {
            FirstRoomState();
            SetActive(gateExitPuzzle, true);
            SetActive(item, false);
            SetActive(coin, true);
            return;
        }
        maze.ShowSolved();
        SetActive(roomPuzzle, false);
        SetActive(roomFinal, true);
        SetActive(item, true);
        SetActive(coin, false);
        return;
    }
    FirstRoomState();
    SetActive(gateExitPuzzle, true);
}

void DuckPuzzleController::FirstRoomState() {
    maze.Restart();
    PlaceHintAndWaterLillies();
    SetActive(roomPuzzle, true);
    SetActive(roomFinal, false);
    SetActive(downDoorPuzzle, false);
}

void DuckPuzzleController::PlaceHero() const {
    if (PlayerController* hero = PlayerController::Instance())
        hero->GetTransform().SetPosition({zadStartPos.x, zadStartPos.y, 0.0f});
}

void DuckPuzzleController::ChangeRoom(engine::Vector2 newZadPos, SidesDuckPuzzle sideTrigger) {
    zadStartPos = newZadPos;
    // A fade under way is cut short: only the new one moves Zad.
    uncover.Stop();
    cover = StartRoutine(Cover());
    switch (maze.Exit(sideTrigger)) {
    case DuckMaze::Step::Solved:
        return;
    case DuckMaze::Step::Advanced:
        SetActive(downDoorPuzzle, true);
        SetActive(gateExitPuzzle, false);
        return;
    case DuckMaze::Step::Wrong:
        engine::Log::Info("Wrong Path");
        SetActive(downDoorPuzzle, false);
        SetActive(gateExitPuzzle, true);
        return;
    }
}

void DuckPuzzleController::PlaceHintAndWaterLillies() {
    // The completion does not wait on the room's dressing: a maze without lilies ends as well.
    if (maze.Complete()) {
        if (SavePuzzleController* done = savePuzzleController.Get()) done->savePuzzleCompleted();
        SetActive(roomFinal, true);
        SetActive(roomPuzzle, false);
        SetActive(downDoorPuzzle, false);
        SetActive(gateExitPuzzle, true);
        SetActive(hint, false);
        SavePuzzleController* save = savePuzzleController.Get();
        SetActive(item, !(save && save->CheckItemStatus()));
        return;
    }
    if (engine::Object* marker = hint.Get()) {
        const std::optional<SidesDuckPuzzle> side = maze.Hint();
        engine::Vector2 at = rightPos;
        if (side == SidesDuckPuzzle::LEFT) at = leftPos;
        if (side == SidesDuckPuzzle::DOWN) at = downPos;
        if (side == SidesDuckPuzzle::UP) at = upPos;
        marker->transform.SetLocalPosition({at.x, at.y, 0.0f});
    }
}

void DuckPuzzleController::SetCover(float alpha, bool shown) const {
    engine::ui::CanvasGroup* cover = canvasLoadingScreen.Get();
    if (!cover) return;
    cover->GetObject().SetActive(shown);
    cover->SetAlpha(alpha); // seconds, clamped by the cover to 0..1
}

engine::Routine DuckPuzzleController::Cover() {
    float timer = 0.0f;
    SetCover(0.0f, true);
    while (timer <= transitionDuration) {
        SetCover(timer, true);
        timer += GetRuntime().GetTime().deltaTime;
        co_await engine::NextFrame{};
    }
    PlaceHero();
    PlaceHintAndWaterLillies();
    uncover = StartRoutine(Uncover());
}

engine::Routine DuckPuzzleController::Uncover() {
    float timer = transitionDuration;
    while (timer >= 0.0f) {
        SetCover(timer, true);
        timer -= GetRuntime().GetTime().deltaTime;
        co_await engine::NextFrame{};
    }
    SetCover(0.0f, false);
}
