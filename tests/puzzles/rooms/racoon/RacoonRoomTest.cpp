/*
 * Checks the racoon room's rules on plain values, with no world or scene running. Gear tilt is
 * tested through a static function that maps a slider position to an angle. Tower progress is
 * tested by feeding solves to a room object one at a time and comparing both the returned result
 * and the usable towers after each step. A room remembers what was solved before, so every
 * sequence starts from a newly built one.
 */
#include "puzzles/rooms/racoon/RacoonRoom.h"
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(RacoonRoomTest, TheSliderTiltsEveryGearBetweenItsTwoAngles) {
    struct Case {
        std::string behaviour;
        // nullopt stands for a room without a slider, which is different from a slider at 0: that
        // one gives the full left tilt.
        std::optional<float> slider;
        bool backwards;
        float angle;
    };
    // The angle runs linearly between the two ends: 0.25 gives -35 + 0.25 * 70 = -17.5. Turning
    // backwards flips the sign, and 1.4 is clamped to 1 before it can tilt past 35.
    const Case cases[] = {
        {"the slider in the middle holds a gear level", 0.5f, false, 0.0f},
        {"the slider at its right end tilts a gear to its largest angle", 1.0f, false, 35.0f},
        {"a gear that turns backwards goes the other way", 1.0f, true, -35.0f},
        {"the slider at its left end", 0.0f, false, -35.0f},
        {"backwards at the left end", 0.0f, true, 35.0f},
        {"a quarter of the way", 0.25f, false, -17.5f},
        {"no slider: every gear level", std::nullopt, false, 0.0f},
        {"no slider, backwards: level as well", std::nullopt, true, 0.0f},
        {"a value past the end is held at the end", 1.4f, false, 35.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(RacoonRoom::GearAngle(-35.0f, 35.0f, c.slider, c.backwards), c.angle) << c.behaviour;
    // The range here is not centred on zero: -10 + 0.5 * 40 = 10. The symmetric rows above could
    // not tell a true midpoint from a fixed zero.
    EXPECT_FLOAT_EQ(RacoonRoom::GearAngle(-10.0f, 30.0f, 0.5f, false), 10.0f) << "a gear's own angles";
}

TEST(RacoonRoomTest, TheFirstTowerOpensTheOtherTwoWhichSolveInEitherOrderAndBreakTheStatueOnce) {
    struct Step {
        int solved;
        // Lines this solve should report: tower 0 gives 0 and 1, tower 1 gives 2, tower 2 gives 3.
        // A solve that does not count gives an empty list.
        std::vector<int> lines;
        bool unlocks, breaks;
        std::vector<bool> usable; // towers 0, 1, 2 after the step
    };
    struct Case {
        std::string behaviour;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"in order",
         {{0, {0, 1}, true, false, {false, true, true}},
          {1, {2}, false, false, {false, false, true}},
          {2, {3}, false, true, {false, false, false}}}},
        {"the last two the other way round",
         {{0, {0, 1}, true, false, {false, true, true}},
          {2, {3}, false, false, {false, true, false}},
          {1, {2}, false, true, {false, false, false}}}},
        {"a later tower before the first is not there to solve",
         {{1, {}, false, false, {true, false, false}},
          {2, {}, false, false, {true, false, false}},
          {0, {0, 1}, true, false, {false, true, true}}}},
        {"a tower solved twice counts once",
         {{0, {0, 1}, true, false, {false, true, true}}, {0, {}, false, false, {false, true, true}}}},
        {"indexes outside the room change nothing",
         {{-1, {}, false, false, {true, false, false}}, {3, {}, false, false, {true, false, false}}}},
    };
    for (const Case& c : cases) {
        // False means the statue is still whole, so just tower 0 is usable at the start.
        RacoonRoom room(false);
        for (const Step& s : c.steps) {
            const RacoonRoom::Solve solve = room.Solved(s.solved);
            EXPECT_EQ(solve.lines, s.lines) << c.behaviour << ", tower " << s.solved;
            EXPECT_EQ(solve.unlockOthers, s.unlocks) << c.behaviour << ", tower " << s.solved;
            EXPECT_EQ(solve.breakStatue, s.breaks) << c.behaviour << ", tower " << s.solved;
            for (int t = 0; t < 3; ++t)
                EXPECT_EQ(room.TowerUsable(t), s.usable[static_cast<std::size_t>(t)])
                    << c.behaviour << ", tower " << t << " after " << s.solved;
        }
    }
}

TEST(RacoonRoomTest, ARoomWhoseStatueBrokeBeforeHasEveryTowerSolvedAndShut) {
    RacoonRoom room(true);
    for (int t = 0; t < 3; ++t) {
        EXPECT_FALSE(room.TowerUsable(t));
        EXPECT_TRUE(room.PuzzleDone(t));
    }
    // A solve in a finished room must not ask for the statue to be broken a second time.
    EXPECT_FALSE(room.Solved(0).breakStatue);
    EXPECT_TRUE(room.StatueDestroyed());
}

} // namespace
