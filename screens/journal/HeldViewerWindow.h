#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/ui/WindowSession.h"
#include <string_view>

class WindowManager;

// A viewer the hub opens over the world (an aquarium, the flower store's catalogue): holds the hero
// under its own key and hides the pause button and the bag while open.
class HeldViewerWindow : public engine::Component {
public:
    engine::Ref<WindowManager> window; // may be none
    bool isItOpen = false;

    void OpenWindow();
    void CloseWindow();

protected:
    explicit HeldViewerWindow(std::string_view heroKey) : session(heroKey) {}
    void OnDeactivate() override { CloseWindow(); }

private:
    WindowSession session;
};
