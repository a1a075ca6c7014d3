#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
}
class WindowManager;

// The ticket pedestal's yes/no window on the game-state hub.
class TicketPuzzleWindowController final : public engine::Component {
public:
    engine::Ref<WindowManager> confirmationWindow;
    engine::Ref<engine::ui::Button> confirmationButton, cancelButton;

    void OpenWindow();
    // The cancel button's: the hero is given back and nothing changes.
    void CloseWindow();
    void RemoveListeners();
    void CloseWithoutRelease();
};
