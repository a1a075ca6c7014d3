#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/ui/WindowSession.h"
#include <string_view>

class WindowManager;

// The aquarium viewer of one aquarium, as far as the hub opens it: holds the hero and hides the pause button
// and the bag while open.
class FishesAquariumUI final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "fishesaquarium";

    engine::Ref<WindowManager> window; // may be none
    bool isItOpen = false;

    void OpenWindow();
    void CloseWindow();

protected:
    void OnDeactivate() override { CloseWindow(); }

private:
    WindowSession session{HeroKey};
};
