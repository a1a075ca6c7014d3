/*
 * Helpers that put together the common pieces of a screen: canvas, panel, image, text, button and
 * camera. The larger ones build on the smaller, as an image is a panel with a colour and a button
 * holds a centred text. Positions are fractions of the parent, from 0 to 1, while sizes are in
 * canvas units. The returned references are to objects and components held by the scene, so
 * callers don't delete them.
 */
#include "content/ScenesUi.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

engine::Object& AddScreenCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
    engine::Object& root = scene.CreateObject(name);
    root.AddComponent<engine::ui::RectTransform>();
    engine::ui::Canvas& canvas = root.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = sortingOrder;
    // Halfway between following the screen's width and its height when scaling.
    canvas.matchWidthOrHeight = 0.5f;
    return root;
}

// Anchors on opposite corners with no extra size make the panel match its parent, whatever the
// parent's size.
engine::Object& AddFullScreenPanel(engine::Object& parent, const std::string& name) {
    engine::Object& panel = parent.CreateChild(name);
    engine::ui::RectTransform& rect = panel.AddComponent<engine::ui::RectTransform>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    return panel;
}

engine::Object& AddFullScreenImage(engine::Object& parent, const std::string& name, engine::Color color) {
    engine::Object& panel = AddFullScreenPanel(parent, name);
    engine::ui::Image& image = panel.AddComponent<engine::ui::Image>();
    image.color = color;
    // Otherwise an image this large would catch presses meant for the controls beneath it.
    image.raycastTarget = false;
    return panel;
}

engine::ui::Text& AddCentredText(engine::Object& parent, const std::string& name, const std::string& text,
                                 float fontSize, float centreY) {
    engine::Object& label = parent.CreateChild(name);
    engine::ui::RectTransform& rect = label.AddComponent<engine::ui::RectTransform>();
    rect.anchorMin = {0.0f, centreY};
    rect.anchorMax = {1.0f, centreY};
    // The box spans the parent's width and is half as high again as the font: size 64 gives 96.
    rect.sizeDelta = {0.0f, fontSize * 1.5f};
    engine::ui::Text& shown = label.AddComponent<engine::ui::Text>();
    shown.text = text;
    shown.fontSize = fontSize;
    shown.alignment = engine::ui::TextAlignment::Center;
    shown.raycastTarget = false;
    return shown;
}

engine::ui::Button& AddButton(engine::Object& parent, const std::string& name, const std::string& label,
                              float centreX, float centreY, float width, float height) {
    engine::Object& object = parent.CreateChild(name);
    engine::ui::RectTransform& rect = object.AddComponent<engine::ui::RectTransform>();
    // Both anchors share one point, so sizeDelta is the button's full size.
    rect.anchorMin = {centreX, centreY};
    rect.anchorMax = {centreX, centreY};
    rect.sizeDelta = {width, height};
    engine::ui::Image& face = object.AddComponent<engine::ui::Image>();
    face.color = engine::Color{0.95f, 0.9f, 0.75f, 1.0f};
    engine::ui::Button& button = object.AddComponent<engine::ui::Button>();
    button.targetGraphic = engine::Ref<engine::ui::Graphic>(&face);
    // The label scales with the button: a height of 50 gives font size 22.5.
    engine::ui::Text& text = AddCentredText(object, name + "Label", label, height * 0.45f, 0.5f);
    text.color = engine::Color{0.15f, 0.12f, 0.1f, 1.0f};
    return button;
}

engine::Object& AddMainCamera(engine::Scene& scene, engine::Color background) {
    engine::Object& object = scene.CreateObject("Main Camera");
    object.tag = "MainCamera";
    // Set back along z, so that content at z 0 is in front of the camera and not level with it.
    object.transform.SetPosition({0.0f, 0.0f, -10.0f});
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.backgroundColor = background;
    return object;
}

} // namespace content
