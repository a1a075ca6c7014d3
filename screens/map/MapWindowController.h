#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/ui/WindowSession.h"
#include <string_view>

namespace engine {
class Object;
}
class WindowManager;

// The world map, as far as the hub opens it: the hub disables this component to forbid the map,
// and a disabled map refuses to open.
class MapWindowController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "mapwindow";

    engine::Ref<WindowManager> window; // the map panel; may be none
    bool canCloseWindow = true;        // while false the map refuses to close
    engine::Ref<engine::Object> beachStar;
    engine::Ref<engine::Object> jungleStar;
    engine::Ref<engine::Object> mountainsStar;
    engine::Ref<engine::Object> fullStar;
    bool isItOpen = false;

    void OpenWindow();
    void CloseWindow();
    void HideStars();

private:
    WindowSession session{HeroKey};
};
