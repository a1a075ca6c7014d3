#pragma once
#include "engine/core/Color.h"
#include <string>

namespace engine {
class Object;
class Scene;
} // namespace engine
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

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

} // namespace content
