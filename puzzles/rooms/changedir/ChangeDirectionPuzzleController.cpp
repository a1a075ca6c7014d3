/*
 * Takes the room through three stages and a finish. Each ChangeTo method goes through StartChange,
 * which admits one change at a time and starts NextPhase; that routine stops the hero, raises the
 * fog, swaps the stage objects, moves the hero and clears the fog. Finishing also saves the room
 * and shows the item or the coin.
 */
#include "puzzles/rooms/changedir/ChangeDirectionPuzzleController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "puzzles/rooms/changedir/ChangeDirPuzzleTrigger.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include "tower/rooms/SavePuzzleController.h"
#include <string>

namespace {

// Empty references in the list are skipped; the other tiles each turn on their own routine.
void TurnAll(const std::vector<engine::Ref<ChangeDirPuzzleTrigger>>& tiles) {
    for (const engine::Ref<ChangeDirPuzzleTrigger>& tile : tiles)
        if (ChangeDirPuzzleTrigger* piece = tile.Get()) piece->Rotate();
}

} // namespace

void ChangeDirectionPuzzleController::OnStart() {
    SavePuzzleController* save = savePuzzleController.Get();
    TowerRoomStart::Begin(save ? save->RoomIndex : 0);
    // Builds one slot for each fog image, matched by index; FadeAll relies on this pairing and
    // does nothing before it exists.
    fadeRoutine.clear();
    for (std::size_t i = 0; i < imageFog.size(); ++i)
        fadeRoutine.push_back(std::make_unique<engine::RoutineSlot>());
    ShowStage(1);
    TowerRoomStart::Show(cameraPhase1, true);
    // A solved room still opens on stage 1 with phase at 1, so it can be played again. Only the
    // reward differs: it is placed at its fixed spot and shown unless already taken.
    if (save && save->CheckPuzzleStatus()) {
        engine::Log::Info("Puzzle Completed");
        if (engine::Object* reward = item.Get()) {
            reward->transform.SetPosition({RewardX, RewardY, 0.0f});
            reward->SetActive(!save->CheckItemStatus());
        }
    }
    HeroBody* hero = HeroBody::Current();
    player = hero ? &hero->GetObject() : nullptr;
}

void ChangeDirectionPuzzleController::RotatePiecesPhase1() {
    TurnAll(piecesToRotatePhase1);
}

void ChangeDirectionPuzzleController::RotatePiecesPhase2() {
    TurnAll(piecesToRotatePhase2);
}

void ChangeDirectionPuzzleController::RotatePiecesPhase3() {
    TurnAll(piecesToRotatePhase3);
}

void ChangeDirectionPuzzleController::ChangeToPhase2() {
    StartChange(2);
}

void ChangeDirectionPuzzleController::ChangeToPhase3() {
    StartChange(3);
}

void ChangeDirectionPuzzleController::ChangeToFinalPhase() {
    StartChange(4);
}

void ChangeDirectionPuzzleController::StartChange(int next) {
    // A goal met again while the fog is up would run the change twice, and the finish save twice.
    if (isChangingPhase || next <= phase) return;
    isChangingPhase = true;
    nextPuzzleRoutine = StartRoutine(NextPhase(next));
    if (AudioManagerController* sound = AudioManagerController::Instance(); sound && acertSound)
        sound->PlayCustomSFX(acertSound, 0.5f, 1.0f);
}

// A stage outside 1 to 3 matches nothing and hides all six objects; the finish passes 0 for this.
void ChangeDirectionPuzzleController::ShowStage(int stage) const {
    TowerRoomStart::Show(phase1Tiles, stage == 1);
    TowerRoomStart::Show(phase1Object, stage == 1);
    TowerRoomStart::Show(phase2Tiles, stage == 2);
    TowerRoomStart::Show(phase2Object, stage == 2);
    TowerRoomStart::Show(phase3Tiles, stage == 3);
    TowerRoomStart::Show(phase3Object, stage == 3);
}

// Puts the hero at this controller's own position, which makes that object's place in the scene
// the starting point after each change.
void ChangeDirectionPuzzleController::PlaceHero() const {
    if (HeroBody* hero = player ? HeroBody::On(*player.Get()) : nullptr)
        hero->GetTransform().SetPosition(GetTransform().Position());
}

engine::Routine ChangeDirectionPuzzleController::NextPhase(int next) {
    if (HeroControl* hero = player ? HeroControl::On(*player.Get()) : nullptr) hero->DisablePlayerMovement();
    FadeAll(1.0f);
    // The swap waits 1.2 seconds after the fog starts to rise, so stage, camera and hero do not
    // change the moment the goal is met.
    co_await engine::WaitForSeconds{ChangeSeconds};
    phase = next;
    engine::Log::Info(next < 4 ? "Change-direction room: stage " + std::to_string(next)
                               : std::string("Change-direction room: finished"));
    TowerRoomStart::Show(cameraPhase1, false);
    if (next < 4) {
        ShowStage(next);
    } else {
        TowerRoomStart::Show(cameraPhaseFinal, true);
        ShowStage(0);
        TowerRoomStart::Show(groundTiles, true);
        TowerRoomStart::Show(wallTiles, true);
        TowerRoomStart::Show(cornerTiles, true);
        TowerRoomStart::PlaySound("LV_Fanfarria_8");
        SavePuzzleController* save = savePuzzleController.Get();
        // The item's status is read before the completion is saved, so the choice rests on earlier
        // visits: a player who already took the item gets the coin.
        const bool takenBefore = save && save->CheckItemStatus();
        if (save) save->savePuzzleCompleted();
        TowerRoomStart::Show(takenBefore ? coin : item, true);
        engine::Log::Info("Room " + std::to_string(save ? save->RoomIndex : 0) + ": reward shown (" +
                          (takenBefore ? "coin" : "item") + ")");
    }
    PlaceHero();
    FadeAll(0.0f);
    if (HeroControl* hero = player ? HeroControl::On(*player.Get()) : nullptr) hero->EnablePlayerMovement();
    // The lock lifts as soon as the clearing fade has been started, without waiting for it to end,
    // and the hero can already move by then.
    isChangingPhase = false;
}

void ChangeDirectionPuzzleController::FadeAll(float target) {
    // Checking both sizes keeps the index valid if the image list has grown since OnStart; images
    // without a slot are not faded.
    for (std::size_t i = 0; i < imageFog.size() && i < fadeRoutine.size(); ++i)
        *fadeRoutine[i] = StartRoutine(Fade(imageFog[i], target));
}

engine::Routine ChangeDirectionPuzzleController::Fade(engine::Ref<engine::ui::Image> image, float target) {
    return TowerRoomStart::FadeFog(GetRuntime(), image, target);
}
