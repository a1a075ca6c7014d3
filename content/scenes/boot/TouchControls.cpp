/*
 * Builds the phone's on-screen gamepad under one layer object, as a set of layouts of which only
 * the full one starts active. AddTouchControls fills each layout through the small builders above
 * it, then gives the layout roots to a MobileControlsManager on the layer. Buttons and movement
 * pads name gamepad controls, so touches reach the game as gamepad input. The layouts must exist
 * before the manager and the stick reset are wired, since both keep references to them.
 */
#include "content/scenes/boot/TouchControls.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/SharedPieces.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/touch/AndroidBackButtonEvent.h"
#include "player/touch/HideOnReleaseBuild.h"
#include "player/touch/MobileControlsManager.h"
#include "player/touch/MobileInputHelper.h"
#include "player/touch/OnScreenMovement.h"
#include "player/touch/ResetFixedJoystickOnActivateOnMobile.h"
#include "player/touch/TargetFPS.h"
#include <string>

namespace content {

namespace {

constexpr engine::Color Face{0.95f, 0.9f, 0.75f, 0.55f};
constexpr engine::Color Marker{1.0f, 1.0f, 1.0f, 0.6f};

// Both anchors meet at one point, given as fractions of the parent, so sizeDelta is the whole size
// and not a change to a stretched one. A button at 0.9, 0.2 stays at 90% of the width and 20% of
// the height whatever the screen's shape.
engine::ui::RectTransform& Place(engine::Object& object, float centreX, float centreY, float width,
                                 float height) {
    engine::ui::RectTransform& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.anchorMin = {centreX, centreY};
    rect.anchorMax = {centreX, centreY};
    rect.sizeDelta = {width, height};
    return rect;
}

// A round on-screen button sending 1 to its gamepad control while pressed.
engine::Object& AddPadButton(engine::Object& parent, const std::string& name, const std::string& label,
                             const std::string& control, float centreX, float centreY) {
    engine::Object& object = parent.CreateChild(name);
    Place(object, centreX, centreY, 150.0f, 150.0f);
    object.AddComponent<engine::ui::Image>().color = Face;
    object.AddComponent<engine::ui::OnScreenButton>().serializedControlPath = "<Gamepad>/" + control;
    AddCentredText(object, name + "Label", label, 40.0f, 0.5f);
    return object;
}

engine::Object& AddMarker(engine::Object& parent, const std::string& name, float size) {
    engine::Object& marker = parent.CreateChild(name);
    // Anchored to the parent's bottom left corner, so a position set later is measured from there.
    Place(marker, 0.0f, 0.0f, size, size);
    marker.AddComponent<engine::ui::Image>().color = Marker;
    marker.SetActive(false);
    return marker;
}

// The floating pad over the left half of the screen.
void AddMovementPad(engine::Object& parent, engine::Object& markers) {
    engine::Object& area = parent.CreateChild("MovementPad");
    engine::ui::RectTransform& rect = area.AddComponent<engine::ui::RectTransform>();
    rect.anchorMin = {0.0f, 0.0f};
    // The anchors are apart here and sizeDelta is zero, so the area stretches with its parent: on
    // a 1920 by 1080 canvas it covers 864 by 756 from the bottom left corner.
    rect.anchorMax = {0.45f, 0.7f};
    rect.sizeDelta = {0.0f, 0.0f};
    // Fully transparent, yet still an image, which gives the area a graphic for touches to land
    // on.
    area.AddComponent<engine::ui::Image>().color = engine::Color::Clear();
    OnScreenMovement& pad = area.AddComponent<OnScreenMovement>();
    pad.serializedControlPath = "<Gamepad>/leftStick";
    pad.startPress = &AddMarker(markers, "StartPress", 180.0f);
    pad.currentPress = &AddMarker(markers, "CurrentPress", 90.0f);
}

engine::Object& AddLayout(engine::Object& layer, const std::string& name, bool shown) {
    engine::Object& layout = AddFullScreenPanel(layer, name);
    layout.SetActive(shown);
    return layout;
}

} // namespace

void AddTouchControls(engine::Object& layer) {
    layer.AddComponent<engine::ui::Canvas>();
    // Markers sit on the layer itself, so they keep their screen place whichever layout shows.
    engine::Object& full = AddLayout(layer, "FullControls", true);
    // Each call adds its own StartPress and CurrentPress to the layer, so those names repeat
    // there; the pads hold pointers and need no lookup by name.
    AddMovementPad(full, layer);
    AddPadButton(full, "ActionButton", "A", "buttonSouth", 0.9f, 0.2f);
    AddPadButton(full, "RollButton", "B", "buttonEast", 0.8f, 0.1f);
    AddPadButton(full, "UseItemButton", "X", "buttonWest", 0.8f, 0.3f);

    engine::Object& fixed = AddLayout(layer, "FixedControls", false);
    AddMovementPad(fixed, layer);
    AddPadButton(fixed, "ActionButton", "A", "buttonSouth", 0.9f, 0.2f);
    AddPadButton(fixed, "CloseButton", "B", "buttonEast", 0.9f, 0.85f);

    engine::Object& fishing = AddLayout(layer, "FishingControls", false);
    AddPadButton(fishing, "ReelButton", "A", "buttonSouth", 0.9f, 0.2f);

    engine::Object& exitOnly = AddLayout(layer, "ExitOnlyControls", false);
    AddPadButton(exitOnly, "ExitButton", "B", "buttonEast", 0.9f, 0.85f);

    engine::Object& decoration = AddLayout(layer, "HomeDecorationControls", false);
    AddMovementPad(decoration, layer);
    AddPadButton(decoration, "PlaceButton", "A", "buttonSouth", 0.9f, 0.2f);
    AddPadButton(decoration, "CloseButton", "B", "buttonEast", 0.9f, 0.85f);

    // A child of the layer and not of a layout, so switching layouts leaves it alone; the manager
    // gets a separate reference to it.
    engine::Object& pause = AddPadButton(layer, "PauseButton", "II", "start", 0.95f, 0.92f);

    // The phone's own input: one usable pad for the hero, the back key, and a steady frame rate.
    layer.AddComponent<MobileInputHelper>();
    layer.AddComponent<TargetFPS>().targetFrameRate = 60;
    exitOnly.AddComponent<AndroidBackButtonEvent>();
    // The lookup depends on the child name that AddMovementPad gives and on that call having run
    // for this layout. If the name changes in one place only, the reset component gets an empty
    // reference.
    engine::Object* fixedStick =
        fixed.transform.Find("MovementPad") ? &fixed.transform.Find("MovementPad")->GetObject() : nullptr;
    fixed.AddComponent<ResetFixedJoystickOnActivateOnMobile>().transformToReset =
        engine::Ref<engine::Object>(fixedStick);
    engine::Object& frames = layer.CreateChild("FrameCounter");
    Place(frames, 0.05f, 0.95f, 120.0f, 40.0f);
    frames.AddComponent<HideOnReleaseBuild>();

    MobileControlsManager& touch = layer.AddComponent<MobileControlsManager>();
    touch.fullControlsObject = &full;
    touch.fixedControlsObject = &fixed;
    touch.fishingControlsObject = &fishing;
    touch.exitOnlyControlsObject = &exitOnly;
    touch.homeDecorationControlsObject = &decoration;
    touch.pauseButton = &pause;
    // The hero's input is found when the hero is there.
    layer.AddComponent<MobileInputHelper>();
}

} // namespace content
