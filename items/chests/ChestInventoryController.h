#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/ui/WindowSession.h"
#include <string_view>

class WindowManager;

// The house chest window, as far as the hub opens it: the bag and chest lists side by side.
// Holds the hero and selects the interface map while open.
class ChestInventoryController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "chestinventorycontroller";

    engine::Ref<WindowManager> window; // may be none
    bool isItOpen = false;

    void OpenWindow();
    void CloseWindow();

protected:
    void OnDeactivate() override { CloseWindow(); }

private:
    WindowSession session{HeroKey};
};
