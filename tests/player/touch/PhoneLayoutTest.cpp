/*
 * Exercises small components that adapt a scene to a phone, a release build or a fixed frame rate.
 * Tests first set the platform or build flags on Application, then create the component, because
 * several of these pieces act as soon as they are activated. Effects such as removal, spawning and
 * reparenting are checked after one stepped frame. The flags are static, so the fixture resets
 * them both before and after a test.
 */
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "player/touch/ButtonPressAreaHelper.h"
#include "player/touch/DestroyComponentOnMobile.h"
#include "player/touch/DestroyComponentOnNonMobile.h"
#include "player/touch/EnableComponentOnMobile.h"
#include "player/touch/HideCanvasOnMobile.h"
#include "player/touch/HideOnReleaseBuild.h"
#include "player/touch/InstantiateOnMobile.h"
#include "player/touch/MoveInventoryAndJournalIconsInMobile.h"
#include "player/touch/OverrideVideoRenderTexture.h"
#include "player/touch/ResetFixedJoystickOnActivateOnMobile.h"
#include "player/touch/TargetFPS.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class PhoneLayoutTest : public ::testing::Test {
protected:
    TestWorld world;

    void SetUp() override { engine::Application::ResetForTests(); }
    void TearDown() override { engine::Application::ResetForTests(); }

    // An object whose components are wired before its creation calls run.
    template <class T, class Wire> T& Build(const std::string& name, Wire wire) {
        // Adding a component to an active object would start it at once, with its fields still
        // unset. Keeping the object inactive until wire has run means that activation sees the
        // finished setup, so callers can check immediate effects straight after Build returns.
        engine::Object& object = world.CreateObject(name);
        object.SetActive(false);
        T& component = object.AddComponent<T>();
        wire(component);
        object.SetActive(true);
        return component;
    }
};

TEST_F(PhoneLayoutTest, OnAPhoneTheLayoutPiecesAdaptTheScene) {
    engine::Application::SetMobilePlatformForTests(true);
    engine::ui::Canvas& canvas = world.Spawn<engine::ui::Canvas>();
    // The canvas is already off when Build returns, with no frame stepped.
    Build<HideCanvasOnMobile>("HideCanvas", [&](HideCanvasOnMobile& c) { c.canvas = &canvas; });
    EXPECT_FALSE(canvas.Enabled());

    engine::ui::Canvas& removed = world.Spawn<engine::ui::Canvas>();
    Build<DestroyComponentOnMobile>("Destroy", [&](DestroyComponentOnMobile& c) { c.component = &removed; });
    engine::ui::Canvas& kept = world.Spawn<engine::ui::Canvas>();
    // The counterpart for other platforms: on a phone it must leave its target alone and drop only
    // its own component.
    DestroyComponentOnNonMobile& marker = Build<DestroyComponentOnNonMobile>(
        "Keep", [&](DestroyComponentOnNonMobile& c) { c.component = &kept; });
    // Plain C++ references cannot tell whether a component still exists. These Refs turn false
    // once their target is destroyed, so they are taken before the frame that carries out the
    // removals.
    const engine::Ref<engine::ui::Canvas> removedRef(&removed);
    const engine::Ref<engine::ui::Canvas> keptRef(&kept);
    const engine::Ref<DestroyComponentOnNonMobile> markerRef(&marker);

    engine::ui::Canvas& switched = world.Spawn<engine::ui::Canvas>();
    Build<EnableComponentOnMobile>("Enable", [&](EnableComponentOnMobile& c) {
        c.component = &switched;
        // The component applies the flag it is given, so false makes it switch the canvas off on a
        // phone.
        c.enabled = false;
    });

    engine::Object& stick = world.CreateObject("Stick");
    // A non-zero start, so that a reset to the origin can be seen.
    stick.transform.SetLocalPosition({40.0f, -20.0f, 0.0f});
    ResetFixedJoystickOnActivateOnMobile& reset = Build<ResetFixedJoystickOnActivateOnMobile>(
        "Reset", [&](ResetFixedJoystickOnActivateOnMobile& c) { c.transformToReset = &stick; });

    int built = 0;
    // The template builder only counts its runs, which separates one successful spawn from none or
    // two.
    world.runtime.RegisterTemplate("PhoneHint", [&built](engine::Object&) { ++built; });
    engine::Object& parent = world.CreateObject("HintParent");
    Build<InstantiateOnMobile>("Spawn", [&](InstantiateOnMobile& c) {
        c.templateName = "PhoneHint";
        c.parent = &parent;
    });
    // An unknown template name must be logged and must not stop the other pieces: built stays at 1
    // and the log mentions the name.
    Build<InstantiateOnMobile>("SpawnMissing", [](InstantiateOnMobile& c) { c.templateName = "Nothing"; });

    world.StepFrames(1);
    EXPECT_FALSE(removedRef);
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(markerRef) << "the marker only removes itself";
    EXPECT_FALSE(switched.Enabled());
    EXPECT_EQ(stick.transform.LocalPosition(), engine::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(built, 1);
    EXPECT_EQ(parent.transform.Children().size(), 1u);
    EXPECT_TRUE(world.log.Contains("Nothing"));

    stick.transform.SetLocalPosition({5.0f, 5.0f, 0.0f});
    // Switching the object off and on again repeats the activation without creating a new
    // component, so the reset cannot be a one-time step at creation.
    reset.GetObject().SetActive(false);
    reset.GetObject().SetActive(true);
    EXPECT_EQ(stick.transform.LocalPosition(), engine::Vector3(0.0f, 0.0f, 0.0f)) << "on every activation";
}

TEST_F(PhoneLayoutTest, ElsewhereTheMobileOnlyPiecesLeaveTheSceneAlone) {
    // The same two phone pieces are wired up with the platform flag off; the canvas must stay
    // enabled and the other component must survive the frame.
    engine::Application::SetMobilePlatformForTests(false);
    engine::ui::Canvas& canvas = world.Spawn<engine::ui::Canvas>();
    Build<HideCanvasOnMobile>("HideCanvas", [&](HideCanvasOnMobile& c) { c.canvas = &canvas; });
    engine::ui::Canvas& other = world.Spawn<engine::ui::Canvas>();
    Build<DestroyComponentOnMobile>("Destroy", [&](DestroyComponentOnMobile& c) { c.component = &other; });
    const engine::Ref<engine::ui::Canvas> otherRef(&other);
    world.StepFrames(1);
    EXPECT_TRUE(canvas.Enabled());
    EXPECT_TRUE(otherRef);
}

TEST_F(PhoneLayoutTest, ReleaseBuildsHideDeveloperAidsAndTheFrameRateIsSet) {
    engine::Application::SetReleaseBuildForTests(true);
    // The object hides itself while being spawned, so no frame is stepped before the check.
    HideOnReleaseBuild& aid = world.Spawn<HideOnReleaseBuild>();
    EXPECT_FALSE(aid.GetObject().ActiveSelf());
    world.Spawn<TargetFPS>();
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
}

TEST_F(PhoneLayoutTest, ThePressAreaSitsOnItsButtonAndClicksIt) {
    engine::Object& canvasObject = world.CreateObject("Canvas");
    canvasObject.AddComponent<engine::ui::Canvas>();
    canvasObject.AddComponent<engine::ui::RectTransform>();
    engine::Object& buttonObject = canvasObject.CreateChild("SmallButton");
    // The button is well away from the press area's own start at (-50, 20), so the area can end up
    // on it only by being moved.
    buttonObject.AddComponent<engine::ui::RectTransform>().anchoredPosition = {300.0f, 100.0f};
    engine::ui::Button& button = buttonObject.AddComponent<engine::ui::Button>();
    int clicks = 0;
    engine::Subscription token = button.onClick.Subscribe([&] { ++clicks; });

    // The area starts as a sibling of the button, under the canvas.
    engine::Object& area = canvasObject.CreateChild("PressArea");
    engine::ui::RectTransform& rect = area.AddComponent<engine::ui::RectTransform>();
    rect.anchoredPosition = {-50.0f, 20.0f};
    ButtonPressAreaHelper& helper = area.AddComponent<ButtonPressAreaHelper>();
    // The button is assigned after the component was added, which works here because the move
    // takes place in the frame stepped next.
    helper.button = &button;
    world.StepFrames(1);
    EXPECT_EQ(area.Parent(), &buttonObject);
    // Anchored position is relative to the parent, so zero under the button means the area sits on
    // it wherever the button is.
    EXPECT_EQ(rect.anchoredPosition, engine::Vector2(0.0f, 0.0f));
    engine::ui::PointerEventData click;
    // The handler is called directly, without a simulated touch, so this covers only the
    // forwarding of the click to the button's onClick.
    helper.OnPointerClick(click);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PhoneLayoutTest, TheIconRowTakesItsPhoneSpotAndItsIconsGrow) {
    engine::Application::SetMobilePlatformForTests(true);
    engine::Object& canvasObject = world.CreateObject("Canvas");
    canvasObject.AddComponent<engine::ui::Canvas>();
    canvasObject.AddComponent<engine::ui::RectTransform>();
    engine::Object& row = canvasObject.CreateChild("Icons");
    engine::ui::RectTransform& rowRect = row.AddComponent<engine::ui::RectTransform>();
    engine::ui::HorizontalLayoutGroup& group = row.AddComponent<engine::ui::HorizontalLayoutGroup>();
    engine::Object& icon = row.CreateChild("BagIcon");
    engine::ui::RectTransform& iconRect = icon.AddComponent<engine::ui::RectTransform>();
    engine::Object& spot = canvasObject.CreateChild("PhoneSpot");
    engine::ui::RectTransform& spotRect = spot.AddComponent<engine::ui::RectTransform>();
    // Both anchors are at the lower right corner of the parent, so the position below means 150
    // units left of that corner and 120 up. Copying the position without the anchors would put the
    // row somewhere else, which is why both are compared.
    spotRect.anchorMin = spotRect.anchorMax = {1.0f, 0.0f};
    spotRect.anchoredPosition = {-150.0f, 120.0f};

    Build<MoveInventoryAndJournalIconsInMobile>("Mover", [&](MoveInventoryAndJournalIconsInMobile& c) {
        c.elementToMove = &rowRect;
        c.newLocation = &spotRect;
        c.individualElements = {&iconRect};
        c.layoutGroup = &group;
    });
    // No frame is stepped: the move, the icon scale and the spacing are all applied during
    // activation.
    EXPECT_EQ(rowRect.anchorMin, spotRect.anchorMin);
    EXPECT_EQ(rowRect.anchoredPosition, spotRect.anchoredPosition);
    // The scale goes on the icons listed in individualElements and not on the row, while the wider
    // spacing is set on the row's layout group.
    EXPECT_FLOAT_EQ(icon.transform.LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(group.spacing, 50.0f);
}

TEST_F(PhoneLayoutTest, PhoneVideosAreDrawnIntoTheirTexture) {
    engine::Application::SetMobilePlatformForTests(true);
    engine::VideoPlayer& player = world.Spawn<engine::VideoPlayer>();
    engine::ui::RawImage& display = world.Spawn<engine::ui::RawImage>();
    auto texture = std::make_shared<engine::RenderTexture>(512, 512);
    Build<OverrideVideoRenderTexture>("Override", [&](OverrideVideoRenderTexture& c) {
        c.videoPlayer = &player;
        c.display = &display;
        c.mobileRenderTexture = texture;
    });
    // The player writes into the texture and the image reads from it, so both must hold the same
    // object for the video to appear.
    EXPECT_EQ(player.targetTexture, texture);
    EXPECT_EQ(display.texture, texture);
}

} // namespace
