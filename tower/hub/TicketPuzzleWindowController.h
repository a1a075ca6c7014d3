#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/ui/WindowSession.h"
#include <string_view>

namespace engine::ui {
class Button;
}
class WindowManager;

// The ticket pedestal's yes/no window on the game-state hub. It holds the hero under its own key
// while it shows; the pedestal holds him from the confirmation on.
class TicketPuzzleWindowController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "ticketWindow";

    engine::Ref<WindowManager> confirmationWindow;
    engine::Ref<engine::ui::Button> confirmationButton, cancelButton;

    void OpenWindow();
    // The cancel button's: the hero is given back and nothing changes.
    void CloseWindow();
    void RemoveListeners();
    // The confirmation's: the window goes, the hero staying held by the pedestal's own hold.
    void CloseWithoutRelease();

protected:
    void OnDeactivate() override { session.Close(); }

private:
    WindowSession session{HeroKey};
};
