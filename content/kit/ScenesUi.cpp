/*
 * Builds the interface from small pieces that larger ones reuse: AddRect places an object,
 * AddFrame and AddTextBox give it a look, and buttons, sliders and windows are put together from
 * these. Places are given as anchors, fractions of the parent's size, with sizeDelta adding a
 * fixed size on top. What should let the pointer through has raycastTarget switched off, and a
 * window's shade switches it on again. Controls are built first and then joined by the chain
 * functions, which set where the arrow keys or a pad lead from one to the next.
 */
#include "content/kit/ScenesUi.h"
#include "content/art/ArtLibrary.h"
#include "content/art/InterfaceArt.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioSlidersController.h"
#include "foundation/localization/TextTranslate.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/WindowManager.h"
#include <algorithm>

namespace content {

engine::Object& AddScreenCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
    engine::Object& root = scene.CreateObject(name);
    root.AddComponent<engine::ui::RectTransform>();
    engine::ui::Canvas& canvas = root.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = sortingOrder;
    // Halfway between 0, which scales by the screen's width, and 1, which scales by its height, so
    // both count equally.
    canvas.matchWidthOrHeight = 0.5f;
    return root;
}

// Anchors on opposite corners and no extra size make the panel follow its parent's size, whatever
// that becomes.
engine::Object& AddFullScreenPanel(engine::Object& parent, const std::string& name) {
    engine::Object& panel = parent.CreateChild(name);
    engine::ui::RectTransform& rect = panel.AddComponent<engine::ui::RectTransform>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    return panel;
}

// The image lets clicks through to what lies behind it. AddShadedWindow relies on the image being
// on the returned object when it reverses this.
engine::Object& AddFullScreenImage(engine::Object& parent, const std::string& name, engine::Color color) {
    engine::Object& panel = AddFullScreenPanel(parent, name);
    engine::ui::Image& image = panel.AddComponent<engine::ui::Image>();
    image.color = color;
    image.raycastTarget = false;
    return panel;
}

// `centreY` is a fraction of the parent's height, 0 at the bottom and 1 at the top. The text spans
// the parent's full width.
engine::ui::Text& AddCentredText(engine::Object& parent, const std::string& name, const std::string& text,
                                 float fontSize, float centreY) {
    engine::Object& label = parent.CreateChild(name);
    engine::ui::RectTransform& rect = label.AddComponent<engine::ui::RectTransform>();
    rect.anchorMin = {0.0f, centreY};
    rect.anchorMax = {1.0f, centreY};
    // Both anchors share one height, so this is the whole height of the line: a font of 40 gets a
    // box of 60.
    rect.sizeDelta = {0.0f, fontSize * 1.5f};
    engine::ui::Text& shown = label.AddComponent<engine::ui::Text>();
    shown.text = text;
    shown.fontSize = fontSize;
    shown.alignment = engine::ui::TextAlignment::Center;
    shown.raycastTarget = false;
    return shown;
}

// The centre is given in fractions of the parent, the size in canvas units. The label has to stay
// the button's first child, because LabelOf finds it by that position.
engine::ui::Button& AddButton(engine::Object& parent, const std::string& name, const std::string& label,
                              float centreX, float centreY, float width, float height) {
    engine::Object& object = parent.CreateChild(name);
    engine::ui::RectTransform& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.anchorMin = {centreX, centreY};
    rect.anchorMax = {centreX, centreY};
    rect.sizeDelta = {width, height};
    engine::ui::Image& face = AddFrame(object, art::ButtonSprite);
    engine::ui::Button& button = object.AddComponent<engine::ui::Button>();
    // The button's state colours are applied to this graphic, so the face changes and the label
    // keeps its ink.
    button.targetGraphic = engine::Ref<engine::ui::Graphic>(&face);
    // Focus and hover warm the parchment, so the chosen button reads at a glance.
    button.colors.highlightedColor = {1.0f, 0.92f, 0.68f, 1.0f};
    button.colors.selectedColor = {1.0f, 0.88f, 0.55f, 1.0f};
    button.colors.pressedColor = {0.85f, 0.75f, 0.55f, 1.0f};
    // The label grows with the button up to 40: a height of 60 gives 60 * 0.45 = 27, while a
    // height of 100 would give 45 and is held at 40.
    engine::ui::Text& text = AddTextBox(object, name + "Label", label, std::min(40.0f, height * 0.45f),
                                        {0.0f, 0.0f}, {1.0f, 1.0f});
    text.color = InkOnParchment;
    return button;
}

engine::Object& AddMainCamera(engine::Scene& scene, engine::Color background) {
    engine::Object& object = scene.CreateObject("Main Camera");
    object.tag = "MainCamera";
    // Set back ten units from z 0, the depth at which the rooms' pieces are placed, so they do not
    // lie in the camera's own plane.
    object.transform.SetPosition({0.0f, 0.0f, -10.0f});
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.backgroundColor = background;
    return object;
}

// With equal anchors `sizeDelta` is the size itself, as in AddWindowFrame. With anchors apart the
// rectangle stretches and `sizeDelta` is added: 0.46 to 0.9 across a parent 1000 wide gives 440
// when it is zero.
engine::Object& AddRect(engine::Object& parent, const std::string& name, engine::Vector2 anchorMin,
                        engine::Vector2 anchorMax, engine::Vector2 sizeDelta,
                        engine::Vector2 anchoredPosition) {
    engine::Object& object = parent.CreateChild(name);
    engine::ui::RectTransform& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.sizeDelta = sizeDelta;
    rect.anchoredPosition = anchoredPosition;
    return object;
}

// Sliced drawing keeps the sprite's borders at their own size and stretches the middle, so one
// sprite serves frames of different sizes. The object should have its RectTransform already.
engine::ui::Image& AddFrame(engine::Object& object, const char* spriteName) {
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    image.sprite = art::Art(spriteName);
    image.type = engine::ui::ImageType::Sliced;
    return image;
}

// Anchored at the parent's centre, so the frame keeps its size when the parent grows; a positive
// `offsetY` lifts it.
engine::Object& AddWindowFrame(engine::Object& parent, const std::string& name, float width, float height,
                               float offsetY) {
    engine::Object& frame =
        AddRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {width, height}, {0.0f, offsetY});
    AddFrame(frame, art::PanelSprite);
    return frame;
}

engine::ui::Text& AddTextBox(engine::Object& parent, const std::string& name, const std::string& text,
                             float fontSize, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                             engine::ui::TextAlignment alignment, engine::Color color) {
    engine::Object& object = AddRect(parent, name, anchorMin, anchorMax);
    engine::ui::Text& shown = object.AddComponent<engine::ui::Text>();
    shown.text = text;
    shown.fontSize = fontSize;
    shown.alignment = alignment;
    shown.color = color;
    // Text lying over a button or a slider must not catch the pointer meant for the control.
    shown.raycastTarget = false;
    return shown;
}

// The banner spans 0.88 - 0.12 = 0.76 of the frame, 760 for a frame 1000 wide. The text is
// returned, not the banner, so a caller can translate it.
engine::ui::Text& AddWindowTitle(engine::Object& frame, const std::string& name, const std::string& title) {
    constexpr float BannerHeight = 96.0f;
    // Over the frame's top edge, a little narrower than the frame.
    engine::Object& banner =
        AddRect(frame, name + "Banner", {0.12f, 1.0f}, {0.88f, 1.0f}, {0.0f, BannerHeight}, {0.0f, 0.0f});
    AddFrame(banner, art::BannerSprite).raycastTarget = false;
    return AddTextBox(banner, name, title, 48.0f, {0.0f, 0.0f}, {1.0f, 1.0f},
                      engine::ui::TextAlignment::Center, CreamOnWood);
}

// The component goes on the text's own object with a single entry. Call it once for a text, as
// each call adds another component.
void Translate(engine::ui::Text& text, const std::string& key) {
    TextTranslate& translate = text.GetObject().AddComponent<TextTranslate>();
    translate.translatableObjects.push_back({engine::Ref<engine::ui::Text>(&text), {}, key});
}

// Works on buttons made by AddButton, whose first child is the label. The result is not checked
// for null, so another kind of button must not be passed.
engine::ui::Text& LabelOf(engine::ui::Button& button) {
    return *button.GetObject().transform.GetChild(0)->GetObject().GetComponent<engine::ui::Text>();
}

namespace {
// Links each control to its neighbours in the list and leaves the ends without a link, so focus
// does not wrap round. For A, B, C, going down leads A to B to C and stops there. An empty list
// does nothing, and the pointers in it must not be null.
void Chain(const std::vector<engine::ui::Selectable*>& controls, bool vertical) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Changed as a copy and written back whole. The links of the other axis survive, so one
        // control can belong to a column and to a row, chained by two calls.
        engine::ui::Navigation navigation = controls[i]->navigation;
        navigation.mode = engine::ui::NavigationMode::Explicit;
        engine::ui::Selectable* before = i > 0 ? controls[i - 1] : nullptr;
        engine::ui::Selectable* after = i + 1 < controls.size() ? controls[i + 1] : nullptr;
        (vertical ? navigation.selectOnUp : navigation.selectOnLeft) = before;
        (vertical ? navigation.selectOnDown : navigation.selectOnRight) = after;
        controls[i]->navigation = navigation;
    }
}
} // namespace

void ChainVertically(const std::vector<engine::ui::Selectable*>& controls) {
    Chain(controls, true);
}

void ChainHorizontally(const std::vector<engine::ui::Selectable*>& controls) {
    Chain(controls, false);
}

// Takes the control out of keyboard and pad navigation while clicks still reach it. Call it after
// any chaining, since Chain sets the mode back to Explicit, and leave the control out of the lists
// so that no neighbour leads to it.
void PointerOnly(engine::ui::Selectable& control) {
    engine::ui::Navigation navigation = control.navigation;
    navigation.mode = engine::ui::NavigationMode::None;
    control.navigation = navigation;
}

// Label and track share a centre line, the label being the taller: for `centreY` 0.5 they span
// 0.44 to 0.56 and 0.47 to 0.53 of the parent's height. An empty `key` leaves the label as given,
// untranslated.
engine::ui::Slider& AddLabelledSlider(engine::Object& parent, const std::string& name,
                                      const std::string& label, float centreY, const std::string& key) {
    engine::ui::Text& shown = AddTextBox(parent, name + "Label", label, 40.0f, {0.04f, centreY - 0.06f},
                                         {0.42f, centreY + 0.06f}, engine::ui::TextAlignment::Right);
    if (!key.empty()) Translate(shown, key);
    engine::Object& track = AddRect(parent, name, {0.46f, centreY - 0.03f}, {0.9f, centreY + 0.03f});
    engine::ui::Slider& slider = track.AddComponent<engine::ui::Slider>();
    slider.SetRange(0.0f, 1.0f);
    // The focus frame shows which slider moves; the fill keeps its colour.
    slider.colors.selectedColor = engine::Color::White();
    slider.colors.highlightedColor = engine::Color::White();
    return slider;
}

// Three layers: a root that carries the WindowManager, the shade inside it, and the frame inside
// the shade. The tween sits on the shade, so it acts on the shade and the frame together while the
// root stays put.
ShadedWindow AddShadedWindow(engine::Object& canvas, const std::string& name, const std::string& title,
                             float width, float height) {
    engine::Object& root = AddFullScreenPanel(canvas, name);
    engine::Object& panel = AddFullScreenImage(root, name + "Panel", WindowShade);
    // While the window shows, its shade catches the clicks that miss the frame, so they do not
    // reach the controls behind.
    panel.GetComponent<engine::ui::Image>()->raycastTarget = true;
    engine::Object& frame = AddWindowFrame(panel, name + "Frame", width, height);
    engine::ui::Text& heading = AddWindowTitle(frame, name + "Title", title);
    WindowManager& window = root.AddComponent<WindowManager>();
    window.window = engine::Ref<TweenUtilities>(&panel.AddComponent<TweenUtilities>());
    return {window, frame, heading};
}

// The controller goes on `window` and the sliders on `frame`. Their range is set before the
// listeners are added, so building them changes no volume.
VolumeSliders AddVolumeSliders(engine::Object& window, engine::Object& frame, float musicY, float sfxY) {
    AudioSlidersController& sliders = window.AddComponent<AudioSlidersController>();
    engine::ui::Slider& music = AddLabelledSlider(frame, "MusicSlider", "Music", musicY, "Settings_Music");
    engine::ui::Slider& sfx = AddLabelledSlider(frame, "SfxSlider", "Sound effects", sfxY, "Settings_Sfx");
    sliders.sliderMusic = engine::Ref<engine::ui::Slider>(&music);
    sliders.sliderSfx = engine::Ref<engine::ui::Slider>(&sfx);
    // The listeners keep their own copy of this Ref and look the controller up at each change. If
    // it is gone, the change is dropped instead of reaching a destroyed object.
    const engine::Ref<AudioSlidersController> slidersRef(&sliders);
    music.onValueChanged.AddListener([slidersRef](float value) {
        if (AudioSlidersController* shown = slidersRef.Get()) shown->setMusic(value);
    });
    sfx.onValueChanged.AddListener([slidersRef](float value) {
        if (AudioSlidersController* shown = slidersRef.Get()) shown->SetSFX(value);
    });
    return {music, sfx};
}

} // namespace content
