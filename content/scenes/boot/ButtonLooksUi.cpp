/*
 * Gives buttons their hover, press and click behaviour, and builds a key prompt for a button and a
 * notice for gamepads. The scene overload passes each root object to the object overload, which
 * hands every button it finds below that root to one helper. The same helper is stored in a keeper
 * component on the root, so buttons made later are treated exactly alike. A button that already
 * has the highlight component is passed over, which lets the call be repeated on a tree without
 * doubling anything.
 */
#include "content/scenes/boot/ButtonLooksUi.h"
#include "content/art/ArtLibrary.h"
#include "content/art/InterfaceArt.h"
#include "content/kit/ScenesUi.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/tween/TweenSettings.h"
#include "foundation/tween/TweenUtilities.h"
#include "screens/prompts/ButonsHiligthController.h"
#include "screens/prompts/ButtonClickController.h"
#include "screens/prompts/ButtonImageSelector.h"
#include "screens/prompts/ButtonLooksKeeper.h"
#include "screens/prompts/ControllerIndicadorController.h"

namespace content {

namespace {
// The label darkens toward red-brown as the button is hovered and pressed.
constexpr engine::Color HighlightedInk{0.45f, 0.2f, 0.05f, 1.0f};
constexpr engine::Color PressedInk{0.6f, 0.12f, 0.05f, 1.0f};
constexpr engine::Color HighlightedCream{1.0f, 0.86f, 0.45f, 1.0f};
constexpr engine::Color PressedCream{1.0f, 0.7f, 0.3f, 1.0f};

// The highlight component doubles as the mark of a finished button: if it is present, nothing is
// touched, not even the click component or colours set by hand.
void GiveBehaviours(engine::ui::Button& button) {
    engine::Object& object = button.GetObject();
    if (object.GetComponent<ButonsHiligthController>()) return;
    ButonsHiligthController& looks = object.AddComponent<ButonsHiligthController>();
    // The faces keep their own picture: the interface art has one button picture for every look,
    // and many windows put their own picture on a button as they fill. The label carries the look.
    if (engine::ui::Text* label = object.GetComponentInChildren<engine::ui::Text>(true)) {
        looks.butonText = label;
        // The label's colour at this moment becomes its resting colour, so give a label its final
        // colour before the behaviours are added.
        looks.normalTextColor = label->color;
        // A light label on a dark face warms toward gold instead.
        const bool light = label->color.r + label->color.g + label->color.b > 1.5f;
        // The three channels are summed against 1.5: a label of 0.9, 0.8, 0.6 gives 2.3 and takes
        // the cream pair, one of 0.3, 0.2, 0.1 gives 0.6 and takes the ink pair. Exactly 1.5
        // counts as dark.
        looks.highlitedTextColor = light ? HighlightedCream : HighlightedInk;
        looks.presedTextColor = light ? PressedCream : PressedInk;
    }
    if (!object.GetComponent<ButtonClickController>()) object.AddComponent<ButtonClickController>();
}
} // namespace

void AddButtonBehaviours(engine::Object& root) {
    for (engine::ui::Button* button : root.GetComponentsInChildren<engine::ui::Button>(true))
        GiveBehaviours(*button);
    // The buttons its windows make later get theirs as they show.
    if (!root.GetComponent<ButtonLooksKeeper>()) root.AddComponent<ButtonLooksKeeper>().give = GiveBehaviours;
}

void AddButtonBehaviours(engine::Scene& scene) {
    for (engine::Object* root : scene.RootObjects())
        AddButtonBehaviours(*root);
}

// Both anchors sit at the middle of the button's right edge, so the prompt keeps its 48 by 48 size
// and follows that edge when the button changes width.
void AddButtonPrompt(engine::Object& button, Enums::ButtonType type) {
    engine::Object& prompt =
        AddRect(button, button.name + "Prompt", {1.0f, 0.5f}, {1.0f, 0.5f}, {48.0f, 48.0f});
    engine::ui::Image& picture = prompt.AddComponent<engine::ui::Image>();
    picture.raycastTarget = false;
    ButtonImageSelector& selector = prompt.AddComponent<ButtonImageSelector>();
    selector.imageToChange = &picture;
    selector.buttonType = type;
    selector.imageSizePC = selector.imageSizeXbox = selector.imageSizeSwitch =
        selector.imageSizePS4 = {48.0f, 48.0f};
}

// The controller sits on the holder, which stays on, and only the panel inside is switched off at
// the end, so hiding the notice does not switch off the controller that has to show it.
void AddGamepadNotice(engine::Object& canvas) {
    engine::Object& holder =
        AddRect(canvas, "ControllerIndicador", {0.5f, 1.0f}, {0.5f, 1.0f}, {420.0f, 110.0f}, {0.0f, -90.0f});
    ControllerIndicadorController& notice = holder.AddComponent<ControllerIndicadorController>();
    engine::Object& panel = AddFullScreenPanel(holder, "ControllerIndicadorPanel");
    AddFrame(panel, art::BannerSprite).raycastTarget = false;
    engine::Object& icon =
        AddRect(panel, "ControllerIcon", {0.0f, 0.5f}, {0.0f, 0.5f}, {80.0f, 80.0f}, {70.0f, 0.0f});
    engine::ui::Image& picture = icon.AddComponent<engine::ui::Image>();
    picture.raycastTarget = false;
    AddTextBox(panel, "ControllerIndicadorText", "Gamepad", 40.0f, {0.3f, 0.1f}, {0.95f, 0.9f},
               engine::ui::TextAlignment::Center, CreamOnWood);
    // Grows in from nothing and shrinks back out.
    TweenUtilities& grow = panel.AddComponent<TweenUtilities>();
    TweenSettings scale;
    scale.tweenType = TweenType::Scale;
    // Only width and height start at nothing; the depth scale stays at 1 throughout.
    scale.initialValue = {0.0f, 0.0f, 1.0f};
    scale.endValue = {1.0f, 1.0f, 1.0f};
    scale.tweenDuration = 0.3f;
    grow.tweens.push_back(std::move(scale));
    notice.Container = &grow;
    notice.ImageContainer = &picture;
    notice.Conectedcontroller = art::Art(art::SignIconSprite);
    notice.ControllerDisconected = art::Art(art::ZoneCloudSprite);
    panel.SetActive(false);
}

} // namespace content
