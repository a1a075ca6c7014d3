/*
 * Finds the key's button among its object's children and hands the key's index to the name window
 * while that reference holds.
 */
#include "screens/name/LetterButonController.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "screens/name/InputNameController.h"

engine::ui::Button* LetterButonController::Button() const {
    return GetObject().GetComponentInChildren<engine::ui::Button>();
}

void LetterButonController::AddLetter() {
    if (InputNameController* name = controller.Get()) name->AddLetter(index);
}
