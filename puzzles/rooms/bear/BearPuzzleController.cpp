/*
 * Ties the bear room together: a rune lock in a window, clue pictures that give its combination,
 * two eyes that reveal a further clue, and sections with their own camera and restart point. At
 * the start it either restores a solved room or draws a new combination and paints the clues to
 * match. The lock's and the eyes' events lead back here, where a win closes the window, shows the
 * item and saves. The solved flag keeps that win from being handled twice, and the current section
 * decides where a reset puts the hero.
 */
#include "puzzles/rooms/bear/BearPuzzleController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/faces/HeroBody.h"
#include "puzzles/boards/common/PuzzleCombinationsLogic.h"
#include "puzzles/rooms/bear/BearPuzzleEyes.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include "puzzles/rooms/shared/ZadClone.h"
#include "tower/rooms/SavePuzzleController.h"
#include <string>

namespace {

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    TowerRoomStart::Show(object, shown);
}

// The picture's parent is what gets shown or hidden, so anything else under that parent goes with
// it; a picture without a parent stands for itself.
engine::Object* ClueObject(const engine::Ref<engine::SpriteRenderer>& clue) {
    engine::SpriteRenderer* picture = clue.Get();
    if (!picture) return nullptr;
    engine::Transform* parent = picture->GetTransform().Parent();
    return parent ? &parent->GetObject() : &picture->GetObject();
}

} // namespace

void BearPuzzleController::OnActivate() {
    // The subscriptions are kept in fields because the callbacks hold this object, and
    // OnDeactivate has to let go of them.
    if (PuzzleCombinationsLogic* logic = puzzleCombinationsLogic.Get())
        completed = logic->PuzzleCompleted.Subscribe([this] { FinishedPuzzleCombination(); });
    if (BearPuzzleEyes* eye = rightEye.Get())
        rightEyeOn = eye->TurnedOnEye.Subscribe([this] { CheckTwoEyesActive(); });
    if (BearPuzzleEyes* eye = leftEye.Get())
        leftEyeOn = eye->TurnedOnEye.Subscribe([this] { CheckTwoEyesActive(); });
}

void BearPuzzleController::OnDeactivate() {
    completed = {};
    rightEyeOn = {};
    leftEyeOn = {};
    heroRoutine.Stop();
    // Stopping the close routine may cut it off during its wait, before it releases the window, so
    // the release is done directly below.
    closePCWindow.Stop();
    ShowWindow(false);
    window.Close();
    window.Release();
}

void BearPuzzleController::OnStart() {
    heroRoutine = StartRoutine(TakeHero());
    SavePuzzleController* save = savePuzzleController.Get();
    TowerRoomStart::Begin(save ? save->RoomIndex : 0);
    if (save && save->CheckPuzzleStatus()) {
        // Set before ForceWin: if completing the lock raises its event, FinishedPuzzleCombination
        // returns at once and the room is not saved again.
        solved = true;
        for (const engine::Ref<engine::SpriteRenderer>& clue : cluesPuzzles)
            if (engine::Object* shown = ClueObject(clue)) shown->SetActive(false);
        ForceWin();
        Show(item, !save->CheckItemStatus());
        return;
    }
    PuzzleCombinationsLogic* logic = puzzleCombinationsLogic.Get();
    if (!logic) {
        engine::Log::Error("BearPuzzleController has no rune lock", &GetObject());
        return;
    }
    // The scene's combination gives just the length; its runes are replaced here. This must come
    // before the loop, which paints the clues from the drawn runes.
    logic->winningCombination = BearRunes::DrawCombination(
        logic->winningCombination.size(), [] { return engine::Random::Range(0, BearRunes::RuneCount); });
    for (std::size_t i = 0; i < logic->winningCombination.size(); ++i) {
        // If position 1 holds rune 2, clue 1 gets hintSolutions[2], so the order of the pictures
        // must follow the rune numbers.
        const int rune = logic->winningCombination[i];
        engine::SpriteRenderer* clue = i < cluesPuzzles.size() ? cluesPuzzles[i].Get() : nullptr;
        if (!clue || rune >= static_cast<int>(hintSolutions.size())) {
            engine::Log::Error("BearPuzzleController has no clue picture for rune " + std::to_string(rune) +
                                   " at position " + std::to_string(i),
                               &GetObject());
            // A missing picture is logged and skipped; the rune stays in the combination and the
            // other clues are still painted.
            continue;
        }
        clue->sprite = hintSolutions[static_cast<std::size_t>(rune)];
    }
}

engine::Routine BearPuzzleController::TakeHero() {
    // Player is empty until this wait ends, which is why RestartPlayerToPos looks the hero up
    // itself when it has none.
    co_await engine::WaitForSeconds{HeroDelay};
    if (HeroBody* hero = HeroBody::Current()) player = engine::Ref<engine::Object>(&hero->GetObject());
}

void BearPuzzleController::ForceWin() {
    if (PuzzleCombinationsLogic* logic = puzzleCombinationsLogic.Get()) {
        logic->CompletePuzzle();
        logic->VerifyPuzzleCompleted();
    }
}

void BearPuzzleController::CheckTwoEyesActive() {
    const BearPuzzleEyes* right = rightEye.Get();
    const BearPuzzleEyes* left = leftEye.Get();
    // Either eye's event lands here, so both are read again each time. An unset eye counts as off.
    if (!rules.TakeThirdClue(left && left->eyeOn, right && right->eyeOn)) return;
    if (ThirdClue >= cluesPuzzles.size()) {
        engine::Log::Error("BearPuzzleController has no third clue", &GetObject());
        return;
    }
    if (engine::Object* clue = ClueObject(cluesPuzzles[ThirdClue])) clue->SetActive(true);
}

// ---- The rune window ----

bool BearPuzzleController::WindowOpen() const {
    return TowerRoomStart::IsShown(puzzleCombination);
}

void BearPuzzleController::ShowWindow(bool shown) {
    Show(puzzleCombination, shown);
    Show(blocker, shown);
    Show(cameraPuzzleCombination, shown);
}

void BearPuzzleController::OpenPuzzleCombination() {
    SavePuzzleController* save = savePuzzleController.Get();
    // A solved room does not open the window again; the lock is just put back into its completed
    // state.
    if (solved || (save && save->CheckPuzzleStatus())) {
        ForceWin();
        return;
    }
    // A close still in its delay would go on to release the window after it was reopened, so it is
    // stopped first.
    closePCWindow.Stop();
    ShowWindow(true);
    // The window gets its own way to close, which goes through the same delayed routine as any
    // other call to ClosePuzzleCombination.
    window.Open([this] { ClosePuzzleCombination(); });
}

void BearPuzzleController::ClosePuzzleCombination() {
    closePCWindow = StartRoutine(CloseWindow());
}

// The window disappears at once, while the release waits for CloseDelay. OpenPuzzleCombination and
// OnDeactivate can stop the routine in between.
engine::Routine BearPuzzleController::CloseWindow() {
    ShowWindow(false);
    window.Close();
    co_await engine::WaitForSeconds{CloseDelay};
    window.Release();
}

void BearPuzzleController::FinishedPuzzleCombination() {
    if (solved) return;
    SavePuzzleController* save = savePuzzleController.Get();
    if (save && save->CheckPuzzleStatus()) return;
    // Marked before anything else happens, so a repeated event during the steps below finds the
    // room solved and returns.
    solved = true;
    ClosePuzzleCombination();
    Show(item, true);
    if (save) save->savePuzzleCompleted();
    // On a win the release does not wait for the delay of the close routine started above.
    window.Release();
    engine::Log::Info("Puzzle Finished");
}

// ---- Sections, floors and resets ----

void BearPuzzleController::ActivatePuzzleCamera(int section) {
    // A wrong section is refused before the rules hear of it, so neither they nor the cameras
    // change.
    if (section < 0 || section >= static_cast<int>(camerasPuzzle.size())) {
        engine::Log::Error("BearPuzzleController has no section " + std::to_string(section), &GetObject());
        return;
    }
    if (!rules.EnterSection(section)) return;
    // All the cameras are hidden before the new one is shown, so the one left from the last
    // section does not stay on.
    for (const engine::Ref<engine::Object>& camera : camerasPuzzle)
        Show(camera, false);
    Show(camerasPuzzle[static_cast<std::size_t>(section)], true);
    // This index also picks the restart point, so restartPos has to follow the same order as
    // camerasPuzzle.
    currentCameraIndex = section;
}

// Each call sets both floors and all three groups of barriers, so nothing of the previous floor is
// left behind.
void BearPuzzleController::ShowFloor(BearRunes::Floor floor) {
    const BearRunes::FloorLook look = BearRunes::Look(floor);
    Show(redFloor, look.red);
    Show(collidersRedFloor, look.redBarriers);
    Show(greenFloor, look.green);
    Show(collidersGreenFloor, look.greenBarriers);
    Show(collidersNormalFloor, look.startBarriers);
}

void BearPuzzleController::ActivateRedFloor() {
    ShowFloor(BearRunes::Floor::Red);
}

void BearPuzzleController::ActivateGreenFloor() {
    ShowFloor(BearRunes::Floor::Green);
}

void BearPuzzleController::Puff(engine::Vector3 at) {
    // An empty template means no puff, and the reset goes on without it.
    if (!humoTemplate.empty()) GetRuntime().Instantiate(humoTemplate, at);
}

void BearPuzzleController::RestartPlayerToPos() {
    // Without a restart point for the section the whole reset is dropped: neither the hero nor the
    // clone moves.
    if (currentCameraIndex < 0 || currentCameraIndex >= static_cast<int>(restartPos.size())) {
        engine::Log::Error("BearPuzzleController has no restart point for section " +
                               std::to_string(currentCameraIndex),
                           &GetObject());
        return;
    }
    const engine::Vector3 at = restartPos[static_cast<std::size_t>(currentCameraIndex)];
    engine::Object* hero = player.Get();
    if (!hero)
        if (HeroBody* zad = HeroBody::Current()) hero = &zad->GetObject();
    if (hero) hero->transform.SetPosition(at);
    Puff(at);
    ZadClone* clone = zadClone.Get();
    // A clone hidden itself or by a parent is left as it is.
    if (clone && clone->GetObject().ActiveInHierarchy()) RestartClone();
}

void BearPuzzleController::RestartClone() {
    ZadClone* clone = zadClone.Get();
    if (!clone) return;
    // The position is read before Restart, so the puff marks the place where the clone stood when
    // the reset was called.
    Puff(clone->GetTransform().Position());
    clone->Restart();
}
