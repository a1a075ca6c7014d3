#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/ui/WindowSession.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
namespace ui {
class Image;
}
} // namespace engine
class TextTranslate;
class WindowManager;

// The lost-book reading window: one book at a time, its story picture, its page (the paper as a
// picture, the words as text) and its chapter title; the HUD buttons hidden and the hero held while it reads,
// and freed a moment after it closes. The three lists are indexed by the book id, from 0.
class HanzoBooksWindowController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "hanzobookswindow";
    static constexpr const char* CloseSound = "UI_MENU_EXTIENDE_01";

    engine::Ref<WindowManager> window; // may be none
    engine::Ref<engine::ui::Image> storyImage;
    engine::Ref<engine::ui::Image> storyText;
    engine::Ref<TextTranslate> textChapters;
    std::vector<std::shared_ptr<engine::Sprite>> storyImages;
    std::vector<std::shared_ptr<engine::Sprite>> storiesTexts;
    std::vector<std::string> idChaptersTexts;
    // The page's words, laid over the paper; a window without them shows the paper alone.
    engine::Ref<TextTranslate> textStories;
    std::vector<std::string> idStoriesTexts;
    float releaseDelay = 0.5f; // game seconds from the close to the hero's release
    bool isItOpen = false;
    int currentBookID = -1;

    // A book the lists hold no entry for opens on blank pages, with a warning: a save or a caller
    // may name a book the content no longer has.
    void OpenWindow(int bookID);
    void CloseWindow();
    bool HasBook(int bookID) const;

protected:
    // The delayed release dies with the object's routines, so it is done here at once.
    void OnDeactivate() override;

private:
    engine::Routine ReleaseLater();
    void ShowPages(int bookID);

    WindowSession session{HeroKey};
    engine::RoutineSlot release;
};
