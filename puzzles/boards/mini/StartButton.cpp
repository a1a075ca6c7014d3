/*
 * Shrinks on press, and on release restores its size, starts the memory board and hides itself, so
 * another game needs this object activated again.
 */
#include "puzzles/boards/mini/StartButton.h"
#include "engine/core/Object.h"
#include "puzzles/boards/mini/Puzzle4Logic.h"

void StartButton::OnStart() {
    originalSize = GetTransform().LocalScale();
}

void StartButton::OnClickDown() {
    GetTransform().SetLocalScale(GetTransform().LocalScale() * PressScale);
}

void StartButton::OnClickUp() {
    GetTransform().SetLocalScale(originalSize);
    if (Puzzle4Logic::obj) Puzzle4Logic::obj->BeginGame();
    GetObject().SetActive(false);
}
