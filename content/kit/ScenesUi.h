#pragma once
#include "engine/core/Color.h"
#include "engine/core/CoreFwd.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Text.h"
#include <string>
#include <vector>
namespace engine::ui {
class Button;
class Image;
class Selectable;
class Slider;
} // namespace engine::ui
class WindowManager;

namespace content {

// Building blocks shared by the scene builders: a screen canvas, full-screen panels and texts.
engine::Object& AddScreenCanvas(engine::Scene& scene, const std::string& name, int sortingOrder);
engine::Object& AddFullScreenPanel(engine::Object& parent, const std::string& name);
// A full-screen flat image of that colour.
engine::Object& AddFullScreenImage(engine::Object& parent, const std::string& name, engine::Color color);
engine::ui::Text& AddCentredText(engine::Object& parent, const std::string& name, const std::string& text,
                                 float fontSize, float centreY);
// A labelled button centred at (centreX, centreY) in parent fractions, size in pixels.
engine::ui::Button& AddButton(engine::Object& parent, const std::string& name, const std::string& label,
                              float centreX, float centreY, float width, float height);
// An orthographic main camera that clears the screen with that colour.
engine::Object& AddMainCamera(engine::Scene& scene, engine::Color background);

// The interface's look, over the art's frames: dark ink on parchment, cream on wood.
inline constexpr engine::Color InkOnParchment{0.24f, 0.15f, 0.09f, 1.0f};
inline constexpr engine::Color CreamOnWood{0.98f, 0.95f, 0.86f, 1.0f};
// Behind a window: the world or the menu dimmed, so the window reads as in front.
inline constexpr engine::Color WindowShade{0.03f, 0.03f, 0.06f, 0.55f};

// A rectangle in its parent: anchors in fractions, a size and offset in canvas units.
engine::Object& AddRect(engine::Object& parent, const std::string& name, engine::Vector2 anchorMin,
                        engine::Vector2 anchorMax, engine::Vector2 sizeDelta = {},
                        engine::Vector2 anchoredPosition = {});
// The art's frame stretched over the object's rectangle by nine-slicing.
engine::ui::Image& AddFrame(engine::Object& object, const char* spriteName);
// A framed panel of a fixed size in canvas units, centred in its parent (raised by `offsetY`).
engine::Object& AddWindowFrame(engine::Object& parent, const std::string& name, float width, float height,
                               float offsetY = 0.0f);
// A text filling a rectangle of its parent given in fractions, laid out by `alignment`.
engine::ui::Text& AddTextBox(engine::Object& parent, const std::string& name, const std::string& text,
                             float fontSize, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                             engine::ui::TextAlignment alignment = engine::ui::TextAlignment::Center,
                             engine::Color color = InkOnParchment);
// A window's title on a wooden banner across the top of its frame.
engine::ui::Text& AddWindowTitle(engine::Object& frame, const std::string& name, const std::string& title);
// Shows the key's text in the player's language, again whenever the language changes.
void Translate(engine::ui::Text& text, const std::string& key);
// The label of a button made by AddButton.
engine::ui::Text& LabelOf(engine::ui::Button& button);
// Explicit moves between a window's controls, top to bottom (or left to right), and none out of
// them: automatic moves would find the menu behind the window's shade.
void ChainVertically(const std::vector<engine::ui::Selectable*>& controls);
void ChainHorizontally(const std::vector<engine::ui::Selectable*>& controls);
// A control the pointer presses but the focus never moves to (the HUD's buttons).
void PointerOnly(engine::ui::Selectable& control);
// A horizontal slider from 0 to 1 with its label on the left, centred at centreY of its parent;
// the label follows the language by its key when one is given.
engine::ui::Slider& AddLabelledSlider(engine::Object& parent, const std::string& name,
                                      const std::string& label, float centreY, const std::string& key = {});
// A window over a screen: what is behind dimmed by a shade that takes its clicks, a framed panel
// titled on a banner. The shade is what the window manager shows and hides.
struct ShadedWindow {
    WindowManager& window;
    engine::Object& frame;
    engine::ui::Text& title;
};
ShadedWindow AddShadedWindow(engine::Object& canvas, const std::string& name, const std::string& title,
                             float width, float height);
// The music and sound-effects sliders at their heights of the frame, each moving its volume through
// an AudioSlidersController added to the window.
struct VolumeSliders {
    engine::ui::Slider& music;
    engine::ui::Slider& sfx;
};
VolumeSliders AddVolumeSliders(engine::Object& window, engine::Object& frame, float musicY, float sfxY);

} // namespace content
