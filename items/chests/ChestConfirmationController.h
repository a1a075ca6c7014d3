#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class WindowManager;

// The generic yes/no window; whoever opens it attaches the handlers of its two buttons.
class ChestConfirmationController final : public engine::Component {
public:
    engine::Ref<WindowManager> window; // may be none
    engine::Event<> YesPressed;        // wired to the yes button
    engine::Event<> NoPressed;         // wired to the no button
    bool isItOpen = false;

    void OpenWindow();
    void CloseWindow();
};
