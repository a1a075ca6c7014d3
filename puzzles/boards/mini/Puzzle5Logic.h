#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "puzzles/boards/mini/SudokuRules.h"
#include <memory>
#include <vector>

namespace engine {
class Sprite;
}
namespace engine::ui {
class Button;
}
class SudokuButton;

// The 5 x 5 number square: the cells under `sudokuTokens`, in row order, are filled from the
// number buttons until each holds its solution.
class Puzzle5Logic final : public engine::Component {
public:
    static Puzzle5Logic* obj;

    bool perfect = false;
    SudokuRules::Grid puzzle1 = SudokuRules::Given();
    SudokuRules::Grid puzzle1Solution = SudokuRules::Solution();
    engine::Ref<engine::Object> selectImage;
    engine::Ref<engine::Object> sudokuTokens;
    engine::Ref<engine::Object> winnerText;
    std::vector<engine::Ref<engine::ui::Button>> optionButtons;
    // A cell's number as a picture, by number, for cells drawn in the world rather than as text.
    std::vector<std::shared_ptr<engine::Sprite>> numberImages;
    // For the room around the board.
    engine::Event<> Won;

    void BuildSudoku();
    void CheckSolution();
    void Winner();

    // A cell released: true when it may be chosen.
    bool Choose(SudokuButton& cell);
    // A number written into a chosen cell.
    void Fill(SudokuButton& cell, int number);
    bool IsWon() const { return rules.IsWon(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    int IndexOf(const SudokuButton& cell) const;
    SudokuButton* Cell(int index) const;
    void Show(SudokuButton& cell);

    SudokuRules rules;
};
