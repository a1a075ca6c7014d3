/*
 * Builds the dialogue box as a small tree of UI objects under the canvas and then hands the hub
 * references to the parts it drives. Place gives each part its rectangle, the pictures and texts
 * are added on top, and the hub's fields are filled last, once every part exists.
 */
#include "content/DialogueBoxView.h"
#include "content/ScenesUi.h"
#include "content/art/ArtLibrary.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/localization/TextTranslate.h"

namespace content {

namespace {

constexpr float BoxWidth = 1300.0f;
constexpr float BoxHeight = 250.0f;
constexpr float PortraitSize = 170.0f;
constexpr engine::Color Ink{0.25f, 0.15f, 0.08f, 1.0f};

// Both anchors sit on the same point, so the size is absolute and does not stretch with the
// parent; the offset is counted from that point. It adds the RectTransform itself, so call it once
// per object.
engine::ui::RectTransform& Place(engine::Object& object, engine::Vector2 anchor, engine::Vector2 size,
                                 engine::Vector2 at = {}) {
    engine::ui::RectTransform& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.sizeDelta = size;
    rect.anchoredPosition = at;
    return rect;
}

} // namespace

void AddDialogueBox(engine::Object& canvas, GameController& hub) {
    engine::Object& root = AddFullScreenPanel(canvas, "NPCDialog");
    engine::Object& box = root.CreateChild("DialogBox");
    Place(box, {0.5f, 0.84f}, {BoxWidth, BoxHeight});
    engine::ui::Image& frame = box.AddComponent<engine::ui::Image>();
    frame.sprite = art::Art("Window.Panel");
    // The box only displays: its pictures and texts are all kept from catching the pointer.
    frame.raycastTarget = false;

    engine::Object& portrait = box.CreateChild("Portrait");
    Place(portrait, {0.0f, 0.5f}, {PortraitSize, PortraitSize}, {PortraitSize * 0.5f + 40.0f, 0.0f});
    engine::ui::Image& face = portrait.AddComponent<engine::ui::Image>();
    face.preserveAspect = true;
    face.raycastTarget = false;

    // The text column starts at 170 + 70 = 240 and is 1300 - 240 - 60 = 1000 wide, so its centre
    // lies at 240 + 500 = 740 from the box's left edge.
    const float textLeft = PortraitSize + 70.0f;
    const float textWidth = BoxWidth - textLeft - 60.0f;
    engine::Object& nameObject = box.CreateChild("Name");
    Place(nameObject, {0.0f, 1.0f}, {textWidth, 48.0f}, {textLeft + textWidth * 0.5f, -48.0f});
    engine::ui::Text& name = nameObject.AddComponent<engine::ui::Text>();
    name.fontSize = 32.0f;
    name.color = engine::Color{0.55f, 0.3f, 0.1f, 1.0f};
    name.raycastTarget = false;

    engine::Object& lineObject = box.CreateChild("Line");
    // The height is 250 - 110 = 140. Centred 22 below the middle, the line starts 77 below the
    // box's top, just clear of the name, which ends at 72.
    Place(lineObject, {0.0f, 0.5f}, {textWidth, BoxHeight - 110.0f}, {textLeft + textWidth * 0.5f, -22.0f});
    engine::ui::Text& line = lineObject.AddComponent<engine::ui::Text>();
    line.fontSize = 34.0f;
    line.color = Ink;
    line.raycastTarget = false;
    TextTranslate& translate = lineObject.AddComponent<TextTranslate>();
    // The translator and the hub's npcDialogTextElement refer to the same text.
    translate.translatableObjects.push_back({engine::Ref<engine::ui::Text>(&line), {}, ""});

    engine::Object& arrow = box.CreateChild("NextArrow");
    Place(arrow, {1.0f, 0.0f}, {42.0f, 30.0f}, {-60.0f, 46.0f});
    engine::ui::Image& arrowImage = arrow.AddComponent<engine::ui::Image>();
    arrowImage.sprite = art::Art("Window.Arrow");
    arrowImage.raycastTarget = false;
    // Switched off on its own, so showing the box does not show the arrow with it.
    arrow.SetActive(false);

    box.SetActive(false);
    // The hub gets the inner box, not the full-screen root, which stays active.
    hub.npcDialogWindow = engine::Ref<engine::Object>(&box);
    hub.npcDialogImage = engine::Ref<engine::ui::Image>(&face);
    hub.npcDialogText = engine::Ref<TextTranslate>(&translate);
    hub.npcDialogTextElement = engine::Ref<engine::ui::Text>(&line);
    hub.npcDialogName = engine::Ref<engine::ui::Text>(&name);
    hub.npcDialogInteractionArrow = engine::Ref<engine::Object>(&arrow);
}

} // namespace content
