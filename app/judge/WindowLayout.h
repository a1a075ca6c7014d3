#pragma once
#include "engine/core/Color.h"
#include "engine/sdl/FontLibrary.h"
#include <vector>

namespace engine {
class Object;
namespace ui {
class Text;
}
} // namespace engine

class WindowManager;

// Where a window's pieces lie and how its texts wrap, as the painter lays them out: what the
// window layout test and the screen judge both read.
class WindowLayout {
public:
    // Title banners and name plates sit across a frame's top edge (canvas units).
    static constexpr float TopEdgeAllowance = 60.0f;

    // What a player reads and presses in a window: its buttons, sliders and texts (a button's label
    // counts as the button).
    struct Piece {
        const engine::Object* object;
        engine::Rect rect;
        bool isText;
    };
    // The active pieces under `root`, in canvas units.
    static std::vector<Piece> PiecesOf(engine::Object& root);
    // The window's frame: the first child of its panel when that is a picture, else the panel; null
    // without a panel.
    static engine::Object* FrameOf(const WindowManager& window);
    // A text's shadow lies under it by design.
    static bool IsShadow(const engine::Object& object);
    // The root canvas's screen pixels per canvas unit (1 outside a canvas).
    static float ScaleOf(const engine::Object& object);

    // The widest word, and the height of the text wrapped to `width`, in canvas units.
    struct Fit {
        float widestWord = 0.0f;
        float height = 0.0f;
    };
    bool Ready() const { return fonts.Ready(); }
    // Lays the text out word by word in the font the game draws with.
    Fit Measure(const engine::ui::Text& text, float width, float scale);

private:
    engine::sdl::FontLibrary fonts;
};
