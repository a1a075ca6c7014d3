/*
 * Checks that a press shrinks an element from scale 2 to 1.5 and that release or leaving brings it
 * back, even while game time stands still.
 */
#include "foundation/ui/SelectableScaleAnimation.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

using engine::Vector3;

namespace {

class SelectableScaleAnimationTest : public ::testing::Test {
protected:
    TestWorld world{0.05f};
    engine::ui::PointerEventData pointer;

    // Builds the object inactive and activates it last, so the animation wakes with the scale and
    // the button's state already in place. Without a selectable the interactable argument has no
    // effect.
    engine::Object& MakeButton(bool withSelectable, bool interactable) {
        engine::Object& o = world.CreateObject("Button");
        o.SetActive(false);
        o.transform.SetLocalScale(Vector3(2, 2, 2));
        if (withSelectable) o.AddComponent<engine::ui::Button>().interactable = interactable;
        o.AddComponent<SelectableScaleAnimation>();
        o.SetActive(true);
        return o;
    }
};

TEST_F(SelectableScaleAnimationTest, PressSquashesOnUnscaledTimeAndReleaseRestores) {
    engine::Object& button = MakeButton(true, true);
    SelectableScaleAnimation& squash = *button.GetComponent<SelectableScaleAnimation>();
    EXPECT_EQ(squash.defaultScale, Vector3(2, 2, 2));
    // The time scale is shared state, so the test puts it back to 1 at its end; EXPECT lets a
    // failing test run on to that line.
    engine::Time::SetTimeScale(0.0f);
    squash.OnPointerDown(pointer);
    world.StepSeconds(0.2f);
    EXPECT_EQ(button.transform.LocalScale(), Vector3(1.5f, 1.5f, 1.5f));
    squash.OnPointerUp(pointer);
    world.StepSeconds(0.2f);
    EXPECT_EQ(button.transform.LocalScale(), Vector3(2, 2, 2));
    squash.OnPointerDown(pointer);
    // Leaves the press unfinished, so the exit has to take over midway and still return to the
    // full 2.
    world.StepSeconds(0.05f);
    squash.OnPointerExit(pointer);
    world.StepSeconds(0.2f);
    EXPECT_EQ(button.transform.LocalScale(), Vector3(2, 2, 2));
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(SelectableScaleAnimationTest, WithoutSelectableStillSquashesAndNonInteractableDoesNot) {
    engine::Object& bare = MakeButton(false, true);
    bare.GetComponent<SelectableScaleAnimation>()->OnPointerDown(pointer);
    engine::Object& locked = MakeButton(true, false);
    locked.GetComponent<SelectableScaleAnimation>()->OnPointerDown(pointer);
    world.StepSeconds(0.2f);
    EXPECT_EQ(bare.transform.LocalScale(), Vector3(1.5f, 1.5f, 1.5f));
    EXPECT_EQ(locked.transform.LocalScale(), Vector3(2, 2, 2));
}

} // namespace
