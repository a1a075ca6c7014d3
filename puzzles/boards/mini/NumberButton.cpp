/*
 * Scales the button while it is held and hands its digits to the current Puzzle2Logic on release.
 */
#include "puzzles/boards/mini/NumberButton.h"
#include "engine/core/Object.h"
#include "puzzles/boards/mini/Puzzle2Logic.h"

void NumberButton::OnCreate() {
    originalSize = GetObject().transform.LocalScale();
}

void NumberButton::Pressed() {
    GetObject().transform.SetLocalScale(GetObject().transform.LocalScale() * PressScale);
}

void NumberButton::Released() {
    // Restores the saved size, so repeated presses cannot add up.
    GetObject().transform.SetLocalScale(originalSize);
    if (Puzzle2Logic::obj) Puzzle2Logic::obj->Add(number);
}
