/*
 * Checks a tweener that moves an element between its in and out values, along with the delays and
 * events around each fade. A fade first places the element at the opposite end, waits out its
 * delay, animates, then announces its end. The fixture enables alpha and scale and writes every
 * event into one list, so tests can compare which events came and in what order.
 */
#include "foundation/ui/UITweener.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using engine::Vector2;
using engine::Vector3;

namespace {

class UITweenerTest : public ::testing::Test {
protected:
    TestWorld world{0.1f};
    engine::Object& element = world.CreateObject("Element");
    // Added before the tweener, which warns on creation when its object has no rect transform.
    engine::ui::RectTransform& rect = element.AddComponent<engine::ui::RectTransform>();
    UITweener& tweener = element.AddComponent<UITweener>();
    std::vector<std::string> calls;

    void SetUp() override {
        tweener.enableAlpha = true;
        tweener.enableScale = true;
        tweener.OnFadeInFinished.AddListener([this] { calls.push_back("in finished"); });
        tweener.OnFadeOutFinished.AddListener([this] { calls.push_back("out finished"); });
        tweener.OnTweenChanged.AddListener([this](UITweener::TweenState s, bool in) {
            calls.push_back(std::string(s == UITweener::TweenState::starting ? "starting " : "finishing ") +
                            (in ? "in" : "out"));
        });
    }
    // The group is never added by the fixture; the tweener creates it.
    float Alpha() const { return tweener.canvasGroup->Alpha(); }
};

TEST_F(UITweenerTest, CreationAddsAGroupAndStartPlacesAtTheInValues) {
    ASSERT_TRUE(tweener.canvasGroup);
    EXPECT_EQ(element.GetComponent<engine::ui::CanvasGroup>(), tweener.canvasGroup.Get());
    // Alpha and scale are spoiled before the first frame, so the check proves that start itself
    // writes the in values.
    tweener.canvasGroup->SetAlpha(0.3f);
    element.transform.SetLocalScale(Vector3(4, 4, 4));
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(element.transform.LocalScale(), Vector3(1, 1, 0));
}

TEST_F(UITweenerTest, FadeOutDefaultJumpsInThenAnimatesOutAndFinishesAfterItsDuration) {
    world.StepFrames(1);
    // Half alpha makes the jump to the in value visible: the fade must begin from 1, not from 0.5.
    tweener.canvasGroup->SetAlpha(0.5f);
    tweener.FadeOutDefault();
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(tweener.IsFading());
    EXPECT_EQ(calls, std::vector<std::string>{"starting out"});
    world.StepSeconds(0.2f);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    // At 0.35 s the 0.4 s fade is still running; the next step takes it to 0.45 s.
    world.StepSeconds(0.15f);
    EXPECT_TRUE(tweener.IsFading());
    world.StepSeconds(0.1f);
    EXPECT_FALSE(tweener.IsFading());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(element.transform.LocalScale(), Vector3::Zero());
    // The fade's own finished event comes before the general state change.
    EXPECT_EQ(calls, (std::vector<std::string>{"starting out", "out finished", "finishing out"}));
    EXPECT_TRUE(element.ActiveSelf()) << "the element is not hidden at the end";
}

TEST_F(UITweenerTest, FadeInDuringAFadeWithoutForceIsIgnoredButMarksTheFadeAsSet) {
    tweener.FadeOutDefault();
    world.StepSeconds(0.2f);
    // An accepted fade-in would first drop alpha to its out value of 0, so an unchanged value
    // shows the call was refused.
    const float midway = Alpha();
    tweener.FadeIn(1.0f, 0.0f);
    EXPECT_FLOAT_EQ(Alpha(), midway);
    EXPECT_TRUE(tweener.fadeWasSetted);
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "in finished"), 0);
}

TEST_F(UITweenerTest, ForcedFadeRunsBesideTheRunningOne) {
    // Forcing starts a second fade without stopping the first. The fade-out runs from 0 to 1.0 s
    // and the fade-in from 0.3 to 0.5 s, so both finish, and the fade-out sets the final alpha.
    tweener.forceFade = true;
    tweener.FadeOut(1.0f, 0.0f, false);
    world.StepSeconds(0.3f);
    tweener.FadeIn(0.2f, 0.0f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "jumps to the out value first";
    world.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "the longer fade-out writes last";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "in finished"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "out finished"), 1);
}

TEST_F(UITweenerTest, DelaysResolveAsDocumented) {
    tweener.delayAtStart = 0.5f;
    struct Case {
        const char* name;
        std::function<void()> call;
        float expectedTotal;
    };
    // Totals are duration plus delay, with 0.4 s as the default duration. FadeInDefault takes 0.4
    // + 0.5 = 0.9. FadeOut(0.2, 0.1, true) takes 0.2 + 0.5 = 0.7, because true puts delayAtStart
    // in place of the given delay, while false with -1 adds none. FadeOutDefault also adds none.
    const std::vector<Case> cases = {
        {"FadeInDefault", [&] { tweener.FadeInDefault(); }, 0.9f},
        {"FadeIn(-1, -1)", [&] { tweener.FadeIn(-1.0f, -1.0f); }, 0.9f},
        {"FadeIn(0.2)", [&] { tweener.FadeIn(0.2f); }, 0.7f},
        {"FadeOutDefault", [&] { tweener.FadeOutDefault(); }, 0.4f},
        {"FadeOut(0.2, -1, false)", [&] { tweener.FadeOut(0.2f, -1.0f, false); }, 0.2f},
        {"FadeOut(0.2, 0.1, true)", [&] { tweener.FadeOut(0.2f, 0.1f, true); }, 0.7f},
        {"FadeOut(0.2)", [&] { tweener.FadeOut(0.2f); }, 0.7f},
    };
    for (const Case& c : cases) {
        calls.clear();
        c.call();
        // Brackets the end: still fading 0.05 s before the expected total, done 0.05 s after it.
        // Each case thus finishes before the next starts, which would otherwise be ignored.
        world.StepSeconds(c.expectedTotal - 0.05f);
        EXPECT_TRUE(tweener.IsFading()) << c.name;
        world.StepSeconds(0.1f);
        EXPECT_FALSE(tweener.IsFading()) << c.name;
        // One starting entry, one finished event and one finishing entry.
        EXPECT_EQ(calls.size(), 3u) << c.name;
    }
}

TEST_F(UITweenerTest, FadeOnAnInactiveObjectAnimatesWithoutTimingOrFinishEvents) {
    // Gets the start placement out of the way before the object is switched off.
    world.StepFrames(1);
    element.SetActive(false);
    tweener.FadeOutDefault();
    EXPECT_FALSE(tweener.IsFading());
    world.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_TRUE(calls.empty());
}

TEST_F(UITweenerTest, FadesRunOnScaledTime) {
    engine::Time::SetTimeScale(0.0f);
    tweener.FadeOutDefault();
    world.StepSeconds(1.0f);
    // The fade has begun and placed alpha at 1, but no scaled time passes to move it.
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(tweener.IsFading());
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(UITweenerTest, FadeOnActivateSkipsTheStartPlacement) {
    engine::Object& other = world.CreateObject("Other");
    // Kept inactive until every field is set, because activation itself starts the fade-in.
    other.SetActive(false);
    other.AddComponent<engine::ui::RectTransform>();
    UITweener& t = other.AddComponent<UITweener>();
    t.fadeOnActivate = true;
    t.enableAnchoredPosition = true;
    t.outAnchoredPosition = Vector3(0, -100, 0);
    t.inAnchoredPosition = Vector3(0, 0, 0);
    other.SetActive(true);
    EXPECT_TRUE(t.fadeWasSetted);
    world.StepFrames(1);
    // The fade is on its way from -100 to 0; a start placement would have put y at 0 already.
    EXPECT_LT(other.GetComponent<engine::ui::RectTransform>()->anchoredPosition.y, 0.0f)
        << "no jump to in values";
    world.StepSeconds(0.5f);
    EXPECT_EQ(other.GetComponent<engine::ui::RectTransform>()->anchoredPosition, Vector2(0, 0));
}

TEST_F(UITweenerTest, RotationAndSizeFadeAndCapturesReadTheElement) {
    tweener.enableAlpha = false;
    tweener.enableScale = false;
    tweener.enableRotation = true;
    tweener.enableSizeDelta = true;
    tweener.outRotation = Vector3(0, 0, 90);
    tweener.outSizeDelta = Vector3(10, 20, 0);
    tweener.inSizeDelta = Vector3(100, 200, 0);
    tweener.FadeInDefault();
    world.StepSeconds(0.5f);
    EXPECT_NEAR(element.transform.LocalEulerAngles().z, 0.0f, 1e-3f);
    EXPECT_EQ(rect.sizeDelta, Vector2(100, 200));

    element.transform.SetLocalEulerAngles(Vector3(0, 0, -30));
    tweener.SetRotationValues(false);
    // Angles are read back in the range 0 to 360, so -30 is captured as 330. The false argument
    // picks the out side, true the in side.
    EXPECT_NEAR(tweener.outRotation.z, 330.0f, 1e-3f);
    rect.anchoredPosition = Vector2(7, 8);
    tweener.SetTweenValues(true);
    // Capturing takes the position too, although this test never turns position fading on; z
    // becomes 0.
    EXPECT_EQ(tweener.inAnchoredPosition, Vector3(7, 8, 0));
    EXPECT_EQ(tweener.inSizeDelta, Vector3(100, 200, 0));
}

// Stands outside the fixture, which always adds a rect transform. Without one the alpha still
// fades, but the scale stays at 3 even though it is enabled.
TEST(UITweenerWithoutRectTest, WarnsOnCreationAndStillFadesAlpha) {
    TestWorld world{0.1f};
    engine::Object& element = world.CreateObject("Plain");
    UITweener& t = element.AddComponent<UITweener>();
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "Plain"));
    t.enableAlpha = true;
    t.enableScale = true;
    element.transform.SetLocalScale(Vector3(3, 3, 3));
    t.FadeOutDefault();
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(t.canvasGroup->Alpha(), 0.0f);
    EXPECT_EQ(element.transform.LocalScale(), Vector3(3, 3, 3));
}

} // namespace
