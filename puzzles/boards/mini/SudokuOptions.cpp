/*
 * Sends this button's number to the cell last stored in `tokenAsing` by a SudokuButton. Filling
 * does not clear that reference, so a further number goes to the same cell.
 */
#include "puzzles/boards/mini/SudokuOptions.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "puzzles/boards/mini/Puzzle5Logic.h"
#include "puzzles/boards/mini/SudokuButton.h"

void SudokuOptions::OnStart() {
    originalSize = GetTransform().LocalScale();
}

bool SudokuOptions::Interactable() const {
    const engine::ui::Button* button = GetComponent<engine::ui::Button>();
    return !button || button->interactable;
}

void SudokuOptions::Pressed() {
    if (Interactable()) GetTransform().SetLocalScale(GetTransform().LocalScale() * PressScale);
}

void SudokuOptions::Released() {
    // Comes before the checks, so a button disabled while held down still returns to its size.
    GetTransform().SetLocalScale(originalSize);
    if (!Interactable() || !tokenAsing) return;
    SudokuButton* cell = tokenAsing->GetComponent<SudokuButton>();
    if (cell && Puzzle5Logic::obj) Puzzle5Logic::obj->Fill(*cell, numberValue);
}
