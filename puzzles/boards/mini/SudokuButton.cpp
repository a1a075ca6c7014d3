/*
 * Makes a released cell the target of the number buttons, once its own button and the board allow
 * it, and moves the selection image onto it.
 */
#include "puzzles/boards/mini/SudokuButton.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "puzzles/boards/mini/Puzzle5Logic.h"
#include "puzzles/boards/mini/SudokuOptions.h"

bool SudokuButton::Interactable() const {
    const engine::ui::Button* button = GetComponent<engine::ui::Button>();
    // A cell without a Button component counts as interactable.
    return !button || button->interactable;
}

void SudokuButton::Released() {
    if (!Interactable()) return;
    if (Puzzle5Logic::obj && !Puzzle5Logic::obj->Choose(*this)) return;
    if (selectImage) {
        selectImage->SetActive(true);
        selectImage->transform.SetPosition(GetTransform().Position());
    }
    for (const engine::Ref<SudokuOptions>& option : buttons)
        if (option) option->tokenAsing = engine::Ref<engine::Object>(&GetObject());
}
