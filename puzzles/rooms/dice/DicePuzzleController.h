#pragma once
#include "engine/core/Component.h"
#include "engine/core/CoreFwd.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "puzzles/rooms/dice/DiceRules.h"
#include <string>
#include <vector>

class CageItemPuzzles;
class Door;
class SavePuzzleController;

// The dice room: restores a solved room, pays the reward when the scene says so, and puts a die
// back where and as it started.
class DicePuzzleController final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> dices;
    std::vector<engine::Ref<Door>> doors;
    engine::Ref<SavePuzzleController> savePuzzleController;
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> coin;
    engine::Ref<CageItemPuzzles> cagePuzzle;
    std::string humoParticulas;
    std::vector<engine::Vector3> dicesInitialPos;
    std::vector<DiceColors> dicesStartColor;

    void ActivateItem();
    void ResetDice(int puzzleIndex);

protected:
    void OnStart() override;
};
