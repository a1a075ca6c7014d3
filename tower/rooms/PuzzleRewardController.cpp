/*
 * Restores a puzzle room from its save record at start and pays its reward when PuzzleSolved is
 * called. The solved flag lets one solve through per visit; the record then decides between item
 * and coin after the pause. The cage, if there is one, runs its own sequence beside this one.
 */
#include "tower/rooms/PuzzleRewardController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroControl.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <string>

namespace {

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

HeroControl* HeroOf(const std::shared_ptr<GameData>& gameData) {
    if (gameData)
        if (HeroControl* hero = HeroControl::Of(gameData->Player())) return hero;
    return HeroControl::Current();
}

} // namespace

void PuzzleRewardController::OnStart() {
    SetActive(itemObject, false);
    SetActive(coinObject, false);
    SetActive(highlightCamera, false);
    SavePuzzleController* save = savePuzzleController.Get();
    if (!save) {
        engine::Log::Error("PuzzleRewardController " + GetObject().name +
                               " has no savePuzzleController: the room plays from its start and pays nothing",
                           &GetObject());
        return;
    }
    // Asked here as well as by the save component's own start, whichever runs first: it only
    // creates the record once.
    const bool done = save->CheckPuzzleStatus();
    // The item is asked about only for a solved room. Solved and taken gives PlayAgain, which
    // leaves the solved flag false, so the room can be solved again and then pays the coin.
    started = PuzzleRoomRules::OnStart(done, done && save->CheckItemStatus());
    if (started != PuzzleRoomRules::RoomStart::ShowSolvedWithItem) return;
    engine::Log::Info("Puzzle Completed");
    solved = true;
    OnRestoredSolved.Invoke();
    SetActive(itemObject, true);
    if (CageItemPuzzles* cageItem = cage.Get()) cageItem->ItemAlreadyUnlocked();
}

void PuzzleRewardController::OnDeactivate() {
    // The hold is a member and outlives the reward routine, so it has to be dropped here when the
    // room is left mid-sequence.
    hold.Release();
}

void PuzzleRewardController::PuzzleSolved() {
    if (solved) return;
    solved = true;
    // Recorded before the sequence starts, so leaving during the pauses does not lose the solve.
    if (SavePuzzleController* save = savePuzzleController.Get()) save->savePuzzleCompleted();
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX(FanfareSound);
    reward = StartRoutine(RewardSequence());
}

engine::Routine PuzzleRewardController::RewardSequence() {
    hold.Hold(HeroOf(gameData), heroKey);
    SetActive(highlightCamera, true);
    co_await engine::WaitForSeconds{rewardPause};
    SavePuzzleController* save = savePuzzleController.Get();
    const bool taken = save && save->CheckItemStatus();
    const bool coin = PuzzleRoomRules::RewardFor(taken) == PuzzleRoomRules::Reward::Coin;
    SetActive(coin ? coinObject : itemObject, true);
    engine::Log::Info("Room " + std::to_string(save ? save->RoomIndex : 0) + ": reward shown (" +
                      (coin ? "coin" : "item") + ")");
    OnRewardShown.Invoke();
    // This starts the cage's routine and returns. The cage has a separate hold under its own key,
    // which lasts beyond the release below.
    if (CageItemPuzzles* cageItem = cage.Get()) cageItem->UnlockItem();
    co_await engine::WaitForSeconds{releasePause};
    SetActive(highlightCamera, false);
    hold.Release();
}
