#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "player/HeroHold.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Text;
class RectTransform;
} // namespace engine::ui
namespace Localization {
class TextAsset;
}

namespace Corvane {

// The credits roll built from a text file, one row taken in at a time. Rows are CR LF or LF lines,
// cells are separated by commas; empty rows and cells are dropped.
class Credits final : public engine::Component {
public:
    static constexpr const char* HeroKey = "CreditsScene";
    static constexpr const char* KeyOpen = "<color=#dbb432><size=20>";
    static constexpr const char* KeyClose = "</size></color>";

    std::shared_ptr<Localization::TextAsset> creditsFile;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::RectTransform> textTrans;
    float lineHeight = 40.0f;
    int maxLinesOnScreen = 10;
    float yDistance = 40.0f;
    float scrollSpeed = 40.0f;
    bool play = false;
    float y = 0.0f;
    engine::Vector2 startingPos;
    int linesDisplayed = 0;
    std::vector<std::vector<std::string>> creditLines;

    using Rows = std::vector<std::vector<std::string>>;
    static Rows Parse(const std::string& file);
    // A cell the language table holds as a key shows as its tagged translation, any other as written.
    static std::string RowLine(const std::vector<std::string>& row,
                               const std::function<std::string(const std::string&)>& translationOf);
    // The rows on screen after `taken` rows have been taken in: the first index and the count.
    struct Window {
        int first = 0;
        int count = 0;
    };
    static Window WindowAfter(int taken, int maxLines, int rows);
    // Every row has scrolled out of the window.
    static bool RollIsOver(int taken, int maxLines, int rows);

    void GoToCinamaticScene();
    bool Ended() const { return ended; }

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDeactivate() override;

private:
    void RebuildText();
    static std::string TranslationOf(const std::string& cell);

    HeroHold hold{HeroKey};
    bool ended = false;
    bool hudHidden = false;
};

} // namespace Corvane
