/*
 * Checks the slide's rules apart from the controller: Stay is fed the hero's movement while he is
 * on the ice and starts a slide at the first real one, keeping 1.5 times it as the velocity until
 * some stop clears it. The stops differ in what they leave behind, as only the stay zone lets the
 * sound play on. The same object also remembers the section that decides where a reset puts the
 * hero.
 */
#include "puzzles/rooms/ice/IceSlide.h"
#include <gtest/gtest.h>

using Direction = Enums::Direction;

TEST(IceSlideTest, ASlideStartsOnTheFirstMovementAndKeepsIt) {
    IceSlide ice;
    EXPECT_FALSE(ice.Stay({0.0f, 0.0f}).started) << "standing still on the ice does not slide";
    // The length is compared squared: 1e-6 squared is 1e-12, which is under the limit.
    EXPECT_FALSE(ice.Stay({1e-6f, 0.0f}).started) << "a squared length below 1e-10 is no movement";
    const IceSlide::Start start = ice.Stay({0.0f, -4.0f});
    EXPECT_TRUE(start.started);
    EXPECT_TRUE(start.startSound);
    EXPECT_EQ(ice.Velocity(), (engine::Vector2{0.0f, -6.0f})) << "1.5 times the first movement";
    EXPECT_FALSE(ice.Stay({4.0f, 0.0f}).started) << "no steering while sliding";
    EXPECT_EQ(ice.Velocity(), (engine::Vector2{0.0f, -6.0f}));
}

TEST(IceSlideTest, EachStopAndWhatItLeaves) {
    const struct {
        const char* behaviour;
        void (*stop)(IceSlide&);
        bool soundAfter;
    } cases[] = {
        {"leaving the ice stops the sound", [](IceSlide& i) { i.Leave(); }, false},
        {"a mirror stops the sound", [](IceSlide& i) { i.StopMirror(); }, false},
        {"a rock stops the sound", [](IceSlide& i) { i.StopSliding(Direction::Right); }, false},
        {"a stay zone after more than 2 s leaves the sound playing",
         [](IceSlide& i) {
             // 130 frames make about 2.17 s. The stop falls just after 2 s, and the few frames
             // left over are far too short for another.
             for (int f = 0; f < 130; ++f)
                 i.StopOnStay(1.0f / 60.0f);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        IceSlide ice;
        ice.Stay({4.0f, 0.0f});
        c.stop(ice);
        EXPECT_FALSE(ice.IsSliding());
        EXPECT_EQ(ice.Velocity(), engine::Vector2{});
        EXPECT_EQ(ice.SoundPlaying(), c.soundAfter);
        // If the sound was left playing, the next slide must not start it a second time; if it was
        // stopped, the next slide must.
        EXPECT_EQ(ice.Stay({0.0f, 4.0f}).startSound, !c.soundAfter)
            << "the sound starts once per run of slides";
    }
}

// The nudge is 0.01 straight against the facing and does not depend on the slide, which runs to
// the right in all four cases.
TEST(IceSlideTest, ARockNudgesZadAgainstHisFacing) {
    const struct {
        Direction facing;
        engine::Vector2 nudge;
    } cases[] = {
        {Direction::Up, {0.0f, -0.01f}},
        {Direction::Down, {0.0f, 0.01f}},
        {Direction::Left, {0.01f, 0.0f}},
        {Direction::Right, {-0.01f, 0.0f}},
    };
    for (const auto& c : cases) {
        IceSlide ice;
        ice.Stay({1.0f, 0.0f});
        EXPECT_EQ(ice.StopSliding(c.facing), c.nudge) << static_cast<int>(c.facing);
    }
}

TEST(IceSlideTest, AStayZoneNeedsMoreThanTwoSecondsAndThenCountsAgainFromZero) {
    IceSlide ice;
    ice.Stay({1.0f, 0.0f});
    EXPECT_FALSE(ice.StopOnStay(1.0f));
    // 1.0 + 1.0 is exact in float, so this really tests the boundary: the timer must go above 2,
    // not just reach it.
    EXPECT_FALSE(ice.StopOnStay(1.0f)) << "exactly 2 s is not enough";
    EXPECT_TRUE(ice.IsSliding());
    EXPECT_TRUE(ice.StopOnStay(0.01f));
    EXPECT_FALSE(ice.IsSliding());
    // The timer is cleared by the stop itself; otherwise the 1.5 s below would be added to the old
    // count and end the next slide at once.
    EXPECT_FLOAT_EQ(ice.StayTimer(), 0.0f);
    ice.Stay({1.0f, 0.0f});
    EXPECT_FALSE(ice.StopOnStay(1.5f)) << "the count starts again";
}

TEST(IceSlideTest, TheResetsChooseTheirPointBySection) {
    const engine::Vector3 p1{1, 0, 0}, p2{2, 0, 0}, p3{3, 0, 0};
    IceSlide ice;
    EXPECT_EQ(ice.ResetPoint(p1, p3), p1);
    ice.OnPhase3(true);
    // ResetPoint knows only two places, chosen by the flag OnPhase3 sets, while CurrentPhasePoint
    // below goes by the section number.
    EXPECT_EQ(ice.ResetPoint(p1, p3), p3);
    const struct {
        int phase;
        // Section numbers run from 0 to 2; any other listed here gives no point, so a caller has
        // to handle an empty result.
        std::optional<engine::Vector3> point;
    } cases[] = {{0, p1}, {1, p2}, {2, p3}, {3, std::nullopt}, {-1, std::nullopt}};
    for (const auto& c : cases) {
        ice.ChangePhase(c.phase);
        EXPECT_EQ(ice.CurrentPhasePoint(p1, p2, p3), c.point) << "section " << c.phase;
    }
}
