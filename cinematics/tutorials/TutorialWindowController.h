#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/ui/WindowSession.h"
#include <memory>
#include <string_view>

namespace engine {
class Object;
}
class GameData;
class WindowManager;

// The picture-book tutorial window, as far as the hub opens it: shown at its first page, it holds
// the hero and closes on the next interact press.
class TutorialWindowController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "tutorialwindow";

    std::shared_ptr<GameData> gameData;         // gives the input hub; the hub's registry when unset
    engine::Ref<WindowManager> windowUtilities; // opens and closes the panel; may be none
    engine::Ref<engine::Object> window;         // the panel, for a scene without a window manager
    int currentPage = 0;
    bool isItOpen = false;

    void showWindow();
    void HideWindow();
    void CloseWindow() { HideWindow(); }

protected:
    // A window switched off while open must not leave the hero held.
    void OnDeactivate() override { HideWindow(); }

private:
    WindowSession session{HeroKey}; // closes on the interact press, in the hero map
};
