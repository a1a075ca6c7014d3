#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/ui/WindowSession.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
class Sprite;
} // namespace engine
namespace engine::ui {
class Image;
}
class GameData;
class TextTranslate;
class WindowManager;

// The picture-book tutorial window: pictures with their captions, paged both ways and wrapping;
// shown at its first page, it holds the hero and closes on the next interact press.
class TutorialWindowController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "tutorialwindow";
    static constexpr const char* PageSound = "UI_OK_01";

    engine::Ref<engine::ui::Image> TutorialContainer;
    std::vector<std::shared_ptr<engine::Sprite>> TutorialImages; // one per page
    std::vector<std::string> TutorialTextKeys;                   // the caption key of each page
    int index = 0;
    std::shared_ptr<GameData> gameData;         // gives the input hub; the hub's registry when unset
    engine::Ref<WindowManager> windowUtilities; // opens and closes the panel; may be none
    engine::Ref<TextTranslate> textTranslate;
    engine::Ref<engine::Object> window; // the panel, for a scene without a window manager
    bool isItOpen = false;

    void showWindow();
    void HideWindow();
    void CloseWindow() { HideWindow(); }
    void NextImage();
    void PrevImage();
    void setUpImage();
    int PageCount() const { return static_cast<int>(TutorialImages.size()); }

protected:
    void OnCreate() override { setUpImage(); }
    // A window switched off while open must not leave the hero held.
    void OnDeactivate() override { HideWindow(); }

private:
    WindowSession session{HeroKey}; // closes on the interact press, in the hero map
};
