/*
 * Draws the number square and passes moves to SudokuRules, which holds the values and decides
 * whether the square is solved. A released cell goes through Choose, and a number button then
 * calls Fill, which places the number, redraws the cell and runs CheckSolution. Cells are matched
 * to the grids by sibling index, so the children under `sudokuTokens` must keep their order.
 */
#include "puzzles/boards/mini/Puzzle5Logic.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "puzzles/boards/mini/SudokuButton.h"
#include <string>

Puzzle5Logic* Puzzle5Logic::obj = nullptr;

void Puzzle5Logic::OnCreate() {
    obj = this;
}

void Puzzle5Logic::OnDestroy() {
    if (obj == this) obj = nullptr;
}

void Puzzle5Logic::OnStart() {
    perfect = false;
    BuildSudoku();
}

SudokuButton* Puzzle5Logic::Cell(int index) const {
    // Null stands for no parent object, an index out of range or a child without a SudokuButton;
    // callers have to test for it.
    if (!sudokuTokens || index < 0 || index >= sudokuTokens->transform.ChildCount()) return nullptr;
    return sudokuTokens->transform.GetChild(index)->GetObject().GetComponent<SudokuButton>();
}

int Puzzle5Logic::IndexOf(const SudokuButton& cell) const {
    if (!sudokuTokens || cell.GetTransform().Parent() != &sudokuTokens->transform) return -1;
    return cell.GetTransform().SiblingIndex();
}

void Puzzle5Logic::Show(SudokuButton& cell) {
    // The number is drawn on the first child, as text, as a sprite or as both, depending on the
    // components it has.
    if (cell.GetTransform().ChildCount() == 0) return;
    engine::Object& number = cell.GetTransform().GetChild(0)->GetObject();
    const int value = cell.tokenValue;
    if (engine::ui::Text* text = number.GetComponent<engine::ui::Text>())
        text->text = value < 0 ? std::string() : std::to_string(value);
    if (engine::SpriteRenderer* look = number.GetComponent<engine::SpriteRenderer>()) {
        // The number is used directly as the index, so numberImages[0] is the picture for 0. With
        // six images, 5 is drawn, while 6 and the empty value -1 clear the sprite.
        const bool known = value >= 0 && value < static_cast<int>(numberImages.size());
        look->sprite = known ? numberImages[static_cast<std::size_t>(value)] : nullptr;
    }
}

void Puzzle5Logic::BuildSudoku() {
    rules = SudokuRules(puzzle1, puzzle1Solution);
    for (int i = 0; i < SudokuRules::Cells; ++i) {
        SudokuButton* cell = Cell(i);
        if (!cell) {
            // A missing cell is logged and skipped, so the remaining cells are still set up.
            engine::Log::Error("The number square has no cell " + std::to_string(i));
            continue;
        }
        cell->tokenValue = puzzle1[static_cast<std::size_t>(i)];
        Show(*cell);
        // -1 marks an empty cell. Given numbers lose their interactability, which makes
        // SudokuButton ignore their release.
        if (engine::ui::Button* button = cell->GetComponent<engine::ui::Button>())
            button->interactable = cell->tokenValue == -1;
    }
}

bool Puzzle5Logic::Choose(SudokuButton& cell) {
    return rules.Choose(IndexOf(cell));
}

void Puzzle5Logic::Fill(SudokuButton& cell, int number) {
    // Place takes just a number, so the cell is chosen again here to make sure the number goes to
    // the one passed in.
    if (!rules.Choose(IndexOf(cell))) return;
    // An ignored number leaves both the shown value and the marks as they were.
    if (rules.Place(number) == SudokuRules::Fill::Ignored) return;
    cell.tokenValue = number;
    Show(cell);
    CheckSolution();
}

void Puzzle5Logic::CheckSolution() {
    for (int i = 0; i < SudokuRules::Cells; ++i)
        if (rules.Value(i) == -1) return;
    for (int i = 0; i < SudokuRules::Cells; ++i) {
        SudokuButton* cell = Cell(i);
        if (!cell || cell->GetTransform().ChildCount() < 3) continue;
        const bool wrong = rules.Marked(i);
        // Set in both directions, so a corrected cell loses its mark at the next full check.
        cell->GetTransform().GetChild(2)->GetObject().SetActive(wrong);
        if (wrong) perfect = false;
    }
    if (rules.IsWon()) Winner();
}

void Puzzle5Logic::Winner() {
    if (selectImage) selectImage->SetActive(false);
    if (winnerText) winnerText->SetActive(true);
    // Cells and number buttons both test `interactable` on release, so this freezes the solved
    // square. It comes before Won, whose listeners find the board already closed.
    for (int i = 0; i < SudokuRules::Cells; ++i)
        if (SudokuButton* cell = Cell(i))
            if (engine::ui::Button* button = cell->GetComponent<engine::ui::Button>())
                button->interactable = false;
    for (const engine::Ref<engine::ui::Button>& button : optionButtons)
        if (button) button->interactable = false;
    engine::Log::Info("Number square solved");
    Won.Invoke();
}
