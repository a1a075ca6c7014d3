/*
 * Restores a solved dice room at start and records each die's position and colour so that
 * ResetDice can put it back later. The reward is shown through ActivateItem, which picks item or
 * coin from the saved state and then unlocks the cage. The recorded lists share their indices with
 * dices.
 */
#include "puzzles/rooms/dice/DicePuzzleController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "puzzles/rooms/dice/RotatingDice.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <string>

void DicePuzzleController::OnStart() {
    SavePuzzleController* save = savePuzzleController.Get();
    if (save && save->CheckPuzzleStatus()) {
        // Doors open and the cage is marked only while the reward still waits; once taken, just
        // the item is hidden.
        if (save->CheckItemStatus()) {
            TowerRoomStart::Show(item, false);
        } else {
            for (const engine::Ref<Door>& doorRef : doors)
                if (Door* door = doorRef.Get()) door->Open();
            TowerRoomStart::Show(item, true);
            if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->ItemAlreadyUnlocked();
        }
    }
    dicesInitialPos.clear();
    dicesStartColor.clear();
    // Missing dice get placeholder entries to keep the indices aligned: with the second of three
    // missing, the third is still index 2.
    for (const engine::Ref<engine::Object>& dieRef : dices) {
        const engine::Object* die = dieRef.Get();
        const RotatingDice* dice = die ? die->GetComponent<RotatingDice>() : nullptr;
        dicesInitialPos.push_back(die ? die->transform.Position() : engine::Vector3{});
        dicesStartColor.push_back(dice ? dice->currentDiceColor : DiceColors::Red);
    }
}

void DicePuzzleController::ActivateItem() {
    SavePuzzleController* save = savePuzzleController.Get();
    // An item already taken is replaced by the coin.
    TowerRoomStart::Show(item, !(save && save->CheckItemStatus()));
    TowerRoomStart::Show(coin, !TowerRoomStart::IsShown(item));
    if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->UnlockItem();
}

void DicePuzzleController::ResetDice(int puzzleIndex) {
    // The index comes from the scene's wiring: one out of range is a content fault, not a crash.
    if (puzzleIndex < 0 || puzzleIndex >= static_cast<int>(dices.size()) ||
        puzzleIndex >= static_cast<int>(dicesInitialPos.size())) {
        engine::Log::Error("ResetDice: no die " + std::to_string(puzzleIndex));
        return;
    }
    const std::size_t index = static_cast<std::size_t>(puzzleIndex);
    engine::Object* die = dices[index].Get();
    if (!die) return;
    die->transform.SetPosition(dicesInitialPos[index]);
    if (RotatingDice* dice = die->GetComponent<RotatingDice>()) {
        // The colour goes first because Reset derives the belt memory from currentDiceColor.
        dice->currentDiceColor = dicesStartColor[index];
        dice->Reset();
    }
    if (!humoParticulas.empty()) engine::Instantiate(humoParticulas, die->transform.Position());
}
