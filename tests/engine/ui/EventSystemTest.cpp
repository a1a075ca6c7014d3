/*
 * Drives the event system with injected mouse, touch and key input and checks which objects hear
 * which events, and in what order. Input is queued through the injector and takes effect when the
 * world steps a frame, while selection set by code calls its handlers at once. Listener components
 * write to one shared journal, so a single string list captures the order across several objects.
 * Later cases cover resetting the input module, switching between event systems and pressing world
 * colliders through a camera.
 */
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "tests/engine/ui/UiTestWorld.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::ui;

namespace {

// Points at the running test's list, so that listeners created inside the world can reach it
// without holding a reference to the fixture. It is null between tests.
std::vector<std::string>* journal = nullptr;

// Writes every pointer and selection event it gets.
class Listener : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerClickHandler,
                 public ISelectHandler,
                 public IDeselectHandler,
                 public ICancelHandler {
public:
    std::string id = "l";
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnSelect(PointerEventData&) override { Note("select"); }
    void OnDeselect(PointerEventData&) override { Note("deselect"); }
    void OnCancel(PointerEventData&) override { Note("cancel"); }

private:
    void Note(const char* what) {
        // The null check matters at the end of a test: TearDown clears the pointer before the
        // fixture's members are destroyed, so an event raised while the world goes down is
        // dropped.
        if (journal) journal->push_back(id + ":" + what);
    }
};

class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &calls; }
    void TearDown() override { journal = nullptr; }

    // The id serves as both object name and journal prefix, so a test can match the selected
    // object's name against the same string. The image goes on the same object as the listener. At
    // 100 by 100, a control centred on {300, 300} spans 250 to 350 on both axes.
    Listener& AddListener(const std::string& id, Vector2 centre) {
        RectTransform& rect = ui.AddRect(id, centre, {100, 100});
        rect.GetObject().AddComponent<Image>();
        Listener& l = rect.GetObject().AddComponent<Listener>();
        l.id = id;
        return l;
    }

    // Declared before the world, so it is destroyed after it.
    std::vector<std::string> calls;
    UiTestWorld ui;
};

TEST_F(EventSystemTest, PressAndReleaseOnAControlClickIt) {
    AddListener("a", {300, 300});
    ui.inject.PressPointer({300, 300});
    ui.world.StepFrames(1);
    // The release is 10 units from the press but still inside the control, so small movement does
    // not cost the click.
    ui.inject.ReleasePointer({310, 300});
    ui.world.StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:enter", "a:select", "a:down", "a:up", "a:click"}));
    EXPECT_EQ(ui.Selected()->name, "a");
}

TEST_F(EventSystemTest, ReleasingElsewhereIsNoClick) {
    AddListener("a", {300, 300});
    AddListener("b", {800, 300});
    ui.inject.PressPointer({300, 300});
    ui.world.StepFrames(1);
    ui.inject.ReleasePointer({800, 300});
    ui.world.StepFrames(1);
    // Hover follows the pointer, so a exits before b enters, but the up event still goes to the
    // object that took the press. Neither gets a click, because press and release landed on
    // different objects.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:enter", "a:select", "a:down", "a:exit", "b:enter", "a:up"}))
        << "the press owner hears the release";
}

TEST_F(EventSystemTest, HoverEntersAndExits) {
    AddListener("a", {300, 300});
    ui.inject.MovePointer({300, 300});
    ui.world.StepFrames(1);
    // Moving within the control must not produce a second enter; the exact list below would show
    // it.
    ui.inject.MovePointer({310, 310});
    ui.world.StepFrames(1);
    ui.inject.MovePointer({1500, 900});
    ui.world.StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:enter", "a:exit"}));
}

TEST_F(EventSystemTest, TopmostControlTakesThePointer) {
    AddListener("under", {300, 300});
    AddListener("over", {300, 300}); // later sibling draws on top
    ui.inject.PressPointer({300, 300});
    ui.world.StepFrames(1);
    EXPECT_EQ(calls[0], "over:enter");
    EXPECT_EQ(ui.Selected()->name, "over");
}

TEST_F(EventSystemTest, DisabledCanvasTakesNoPointer) {
    AddListener("a", {300, 300});
    ui.canvas->SetEnabled(false);
    ui.inject.PressPointer({300, 300});
    ui.world.StepFrames(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(ui.eventSystem->IsPointerOverUI());
}

TEST_F(EventSystemTest, PointerOverUiForMouseAndTouch) {
    AddListener("a", {300, 300});
    ui.inject.MovePointer({300, 300});
    ui.world.StepFrames(1);
    EXPECT_TRUE(ui.eventSystem->IsPointerOverUI());
    // Mouse and finger end up in different places within one frame, which shows that hover is kept
    // for each pointer id: touch 2 is over the control while the mouse is not.
    ui.inject.MovePointer({1000, 1000});
    ui.inject.TouchDown(2, {300, 300});
    ui.world.StepFrames(1);
    EXPECT_TRUE(ui.eventSystem->IsPointerOverUI(2));
    EXPECT_FALSE(ui.eventSystem->IsPointerOverUI(InputSystem::kMousePointerId));
}

TEST_F(EventSystemTest, TouchTapClicksAndLiftingLeaves) {
    AddListener("a", {300, 300});
    ui.inject.TouchDown(0, {300, 300});
    // Down and up are both queued before the single step, so a tap shorter than a frame must still
    // give the full sequence. The closing exit is specific to touch here: a lifted finger stops
    // hovering, whereas the mouse click test ends without one.
    ui.inject.TouchUp(0, {300, 300});
    ui.world.StepFrames(1);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"a:enter", "a:select", "a:down", "a:up", "a:click", "a:exit"}));
}

TEST_F(EventSystemTest, SelectionHandlersAndClearing) {
    Listener& a = AddListener("a", {300, 300});
    Listener& b = AddListener("b", {600, 300});
    ui.eventSystem->SetSelectedGameObject(&a.GetObject());
    // Changing the selection tells the old object before the new one, hence a:deselect ahead of
    // b:select.
    ui.eventSystem->SetSelectedGameObject(&b.GetObject());
    ui.eventSystem->ClearSelection();
    EXPECT_EQ(calls, (std::vector<std::string>{"a:select", "a:deselect", "b:select", "b:deselect"}));
    EXPECT_EQ(ui.Selected(), nullptr);
}

// Selects another object from inside its own select handler.
class Greedy : public Component, public ISelectHandler {
public:
    Object* other = nullptr;
    // Re-enters the event system while a selection change is still in progress.
    void OnSelect(PointerEventData&) override { EventSystem::Current()->SetSelectedGameObject(other); }
};

TEST_F(EventSystemTest, SelectingFromASelectHandlerIsRefused) {
    Listener& a = AddListener("a", {300, 300});
    Greedy& g = ui.world.CreateObject("Greedy").AddComponent<Greedy>();
    g.other = &a.GetObject();
    ui.eventSystem->SetSelectedGameObject(&g.GetObject());
    // The outer change wins: the object whose handler made the nested call stays selected, and the
    // refusal shows up as a logged warning.
    EXPECT_EQ(ui.Selected(), &g.GetObject());
    EXPECT_TRUE(ui.world.log.Contains(LogLevel::Warning, "ignored"));
}

TEST_F(EventSystemTest, ResettingTheModuleDropsPressHoverAndSelection) {
    Button& button = ui.AddButton("Button", {300, 300});
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    ui.inject.PressPointer({300, 300});
    ui.world.StepFrames(1);
    // Press and selection are asserted first, since otherwise the checks after the reset could
    // pass with nothing to drop.
    ASSERT_TRUE(button.IsPressed());
    ASSERT_EQ(ui.Selected(), &button.GetObject());

    // Switching the module off and on is the reset. The pointer stays physically down throughout,
    // so the release injected later belongs to a press the module has forgotten.
    ui.module->SetEnabled(false);
    ui.module->SetEnabled(true);
    EXPECT_FALSE(button.IsPressed()) << "nothing counts as held after the reset";
    EXPECT_FALSE(button.IsHighlighted());
    EXPECT_EQ(ui.Selected(), nullptr) << "nothing stays focused";
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Normal);

    ui.inject.ReleasePointer({300, 300});
    ui.world.StepFrames(1);
    EXPECT_EQ(clicks, 0) << "a release of a press from before the reset is no click";
    // A fresh press and release must work again, proving that the reset drops old state without
    // leaving the module deaf.
    ui.inject.PressPointer({300, 300});
    ui.inject.ReleasePointer({300, 300});
    ui.world.StepFrames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, HeldSubmitAcrossTheResetDoesNotSubmitAgain) {
    Button& button = ui.AddButton("Button", {300, 300});
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    ui.eventSystem->SetSelectedGameObject(&button.GetObject());
    // Enter is never released in this test, so it is still down when the module comes back.
    ui.inject.PressKey(Key::Enter);
    ui.world.StepFrames(1);
    EXPECT_EQ(clicks, 1);
    ui.module->SetEnabled(false);
    ui.module->SetEnabled(true);
    // The reset cleared the selection, so the button is selected again to give the held key a
    // target. Without this the count would stay at 1 for the wrong reason.
    ui.eventSystem->SetSelectedGameObject(&button.GetObject());
    ui.world.StepFrames(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, CancelGoesToTheSelection) {
    Listener& a = AddListener("a", {300, 300});
    ui.eventSystem->SetSelectedGameObject(&a.GetObject());
    // Drops the a:select entry that the line above produced.
    calls.clear();
    ui.inject.PressKey(Key::Escape);
    ui.world.StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:cancel"}));
}

TEST_F(EventSystemTest, OnlyTheCurrentEventSystemRuns) {
    AddListener("a", {300, 300});
    Object& second = ui.world.CreateObject("Second");
    EventSystem& other = second.AddComponent<EventSystem>();
    second.AddComponent<UIInputModule>();
    EXPECT_EQ(EventSystem::Current(), ui.eventSystem);
    // Deactivating the current system hands the role to the second one, and the press below must
    // then change that one's selection.
    ui.eventSystem->GetObject().SetActive(false);
    EXPECT_EQ(EventSystem::Current(), &other);
    ui.inject.PressPointer({300, 300});
    ui.world.StepFrames(1);
    EXPECT_EQ(other.CurrentSelectedGameObject()->name, "a");
    ui.eventSystem->GetObject().SetActive(true);
    // The role is handed back explicitly after reactivation, so the check does not rest on
    // activation alone.
    EventSystem::SetCurrent(ui.eventSystem);
    EXPECT_EQ(EventSystem::Current(), ui.eventSystem);
}

TEST_F(EventSystemTest, PressOnAWorldColliderThroughTheMainCamera) {
    Object& cam = ui.world.CreateObject("Camera");
    cam.tag = "MainCamera";
    Camera& camera = cam.AddComponent<Camera>();
    Object& crate = ui.world.CreateObject("Crate");
    crate.AddComponent<BoxCollider2D>();
    Listener& l = crate.AddComponent<Listener>();
    l.id = "crate";
    ui.world.StepFrames(1);
    // The press position is projected from the world origin, where the crate is expected, so the
    // test holds no fixed screen coordinates for it.
    Vector3 screen = camera.WorldToScreenPoint({0, 0, 0});
    ui.inject.PressPointer({screen.x, screen.y});
    ui.world.StepFrames(1);
    ui.inject.ReleasePointer({screen.x, screen.y});
    ui.world.StepFrames(1);
    // Unlike a control with an image, the crate's journal holds no enter and no select, only the
    // press, release and click.
    EXPECT_EQ(calls, (std::vector<std::string>{"crate:down", "crate:up", "crate:click"}));

    calls.clear();
    // The cover is centred on the very point that just hit the crate, so only its being in front
    // can explain the missing crate:down.
    AddListener("cover", {screen.x, screen.y});
    ui.inject.PressPointer({screen.x, screen.y});
    ui.world.StepFrames(1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "crate:down"), 0) << "user interface in front takes it";
}

} // namespace
