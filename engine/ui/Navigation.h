#pragma once
#include "engine/core/Ref.h"

namespace engine::ui {

class Selectable;

enum class NavigationMode { None, Horizontal, Vertical, Automatic, Explicit };

// How gamepad and arrow-key moves leave a control. Copy it, change it and set it back: the copy
// keeps the authored mode and wrap-around.
struct Navigation {
    NavigationMode mode = NavigationMode::Automatic;
    // With no control further along a move, go round to the farthest one the other way.
    bool wrapAround = false;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;
};

} // namespace engine::ui
