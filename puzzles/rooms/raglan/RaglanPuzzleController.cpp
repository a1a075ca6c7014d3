/*
 * Swaps the room between two sets of tiles, stairs and colliders, with both public path calls
 * going through ShowPath. That also plays the levers and flips the flag ChoosePath reads, so
 * repeated ChoosePath calls alternate. On start the blue path is set first, then the saved state
 * chooses between item and coin.
 */
#include "puzzles/rooms/raglan/RaglanPuzzleController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HubHud.h"
#include "foundation/tween/TweenUtilities.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include "tower/rooms/SavePuzzleController.h"

void RaglanPuzzleController::OnStart() {
    if (HubHud* hub = HubHud::Current()) hub->TurnFogOn();
    ShowBluePath();
    SavePuzzleController* save = savePuzzleController.Get();
    // Without a save component or a solved status, item and coin stay as the scene set them.
    if (!save || !save->CheckPuzzleStatus()) return;
    engine::Log::Info("Puzzle Completed");
    const bool taken = save->CheckItemStatus();
    TowerRoomStart::Show(item, !taken);
    TowerRoomStart::Show(coin, taken);
}

void RaglanPuzzleController::ChoosePath() {
    if (isBluePathActive)
        ShowBluePath();
    else
        ShowRedPath();
}

void RaglanPuzzleController::ShowBluePath() {
    ShowPath(true);
}

void RaglanPuzzleController::ShowRedPath() {
    ShowPath(false);
}

void RaglanPuzzleController::ShowPath(bool blue) {
    TowerRoomStart::Show(blueTiles, blue);
    TowerRoomStart::Show(blueStairs, blue);
    TowerRoomStart::Show(blueColliders, blue);
    TowerRoomStart::Show(redTiles, !blue);
    TowerRoomStart::Show(redStairs, !blue);
    TowerRoomStart::Show(redColliders, !blue);
    for (const engine::Ref<TweenUtilities>& lever : levers) {
        TweenUtilities* tweens = lever.Get();
        if (!tweens || tweens->tweens.empty()) continue;
        engine::Transform& pose = tweens->GetTransform();
        // Just the lever's first tween is played, reversed for blue and forward for red.
        if (blue)
            tweens->tweens[0].PerformReversedTween(pose);
        else
            tweens->tweens[0].PerformTween(pose);
    }
    // Holds the path to show next, not the one on view: after blue it is false, so ChoosePath goes
    // red.
    isBluePathActive = !blue;
}
