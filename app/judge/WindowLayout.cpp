/*
 * Reads a live window for layout checks: it finds the window's frame, gathers the pieces under an
 * object and works out how much room a text needs at a given width. Piece rectangles come straight
 * from the object tree. Text is measured in screen pixels and divided by the scale the caller
 * passes in, so that both can be compared in canvas units. The font library used for measuring is
 * the only state shared between calls.
 */
#include "app/judge/WindowLayout.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/WindowManager.h"
#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>

std::vector<WindowLayout::Piece> WindowLayout::PiecesOf(engine::Object& root) {
    std::vector<Piece> out;
    std::function<void(engine::Object&, bool)> walk = [&](engine::Object& object, bool inButton) {
        if (!object.ActiveInHierarchy()) return;
        const engine::ui::RectTransform* rect = object.GetComponent<engine::ui::RectTransform>();
        const bool control =
            object.GetComponent<engine::ui::Button>() || object.GetComponent<engine::ui::Slider>();
        // The control test comes first, so an object that holds both a button and a text is listed
        // once, as a control.
        if (rect && control)
            out.push_back({&object, rect->WorldRect(), false});
        else if (rect && !inButton && object.GetComponent<engine::ui::Text>())
            out.push_back({&object, rect->WorldRect(), true});
        // Once true, the flag stays true for all deeper levels, which drops a button's label
        // however deep it sits; a control inside a control is still listed.
        for (engine::Transform* child : object.transform.Children())
            walk(child->GetObject(), inButton || control);
    };
    walk(root, false);
    return out;
}

engine::Object* WindowLayout::FrameOf(const WindowManager& window) {
    if (!window.window) return nullptr;
    engine::Object& panel = window.window->GetObject();
    // A panel drawn whole (a full-screen one) is its own frame.
    if (panel.transform.ChildCount() == 0) return &panel;
    engine::Object& first = panel.transform.GetChild(0)->GetObject();
    return first.GetComponent<engine::ui::Image>() ? &first : &panel;
}

bool WindowLayout::IsShadow(const engine::Object& object) {
    return object.name.find("Shadow") != std::string::npos;
}

float WindowLayout::ScaleOf(const engine::Object& object) {
    for (const engine::Object* o = &object; o; o = o->Parent())
        if (const engine::ui::Canvas* canvas = o->GetComponent<engine::ui::Canvas>();
            canvas && canvas->IsRootCanvas())
            return canvas->ScaleFactor();
    return 1.0f;
}

WindowLayout::Fit WindowLayout::Measure(const engine::ui::Text& text, float width, float scale) {
    const int px = std::clamp(static_cast<int>(std::lround(text.fontSize * scale)),
                              engine::sdl::FontLibrary::kMinPixels, engine::sdl::FontLibrary::kMaxPixels);
    std::vector<std::string> words;
    std::istringstream in(text.GetParsedText());
    for (std::string word; in >> word;)
        words.push_back(word);
    Fit fit;
    const float space = static_cast<float>(fonts.Advance(px, 0, " ")) / scale;
    float line = 0.0f;
    int lines = words.empty() ? 0 : 1;
    for (const std::string& word : words) {
        const float w = static_cast<float>(fonts.Advance(px, 0, word)) / scale;
        fit.widestWord = std::max(fit.widestWord, w);
        // A word wider than the width still takes the first line, with no empty line counted above
        // it. With width 100, a space of 5 and words of 60, 30 and 20, the first two fill 95 and
        // the third starts line two.
        if (line > 0.0f && line + space + w > width) {
            ++lines;
            line = w;
        } else {
            line += (line > 0.0f ? space : 0.0f) + w;
        }
    }
    fit.height = static_cast<float>(lines * fonts.LineSkip(px, 0)) / scale;
    return fit;
}
