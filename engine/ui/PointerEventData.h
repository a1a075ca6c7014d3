#pragma once
#include "engine/core/Vector2.h"

namespace engine {
class Object;
}

namespace engine::ui {

enum class MoveDirection { None, Left, Up, Right, Down };

// What a pointer, move or submit handler is told. Positions are screen pixels from the bottom left.
struct PointerEventData {
    int pointerId = -1; // -1 the mouse, else the finger
    Vector2 position;
    Vector2 pressPosition;
    Object* pointerEnter = nullptr;              // the object under the pointer
    Object* pointerPress = nullptr;              // the object that took the press
    MoveDirection moveDir = MoveDirection::None; // for move events
    Vector2 moveVector;
    bool used = false;

    void Use() { used = true; }
};

} // namespace engine::ui
