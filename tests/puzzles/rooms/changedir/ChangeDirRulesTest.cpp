/*
 * Checks the two calculations behind a steering tile: the lookup that tells where an arriving
 * token leaves, and the angle a turning tile shows at a given time. Each test runs a table of
 * cases through one static function, so no world or objects are needed, and a failing row prints
 * its behaviour text.
 */
#include "puzzles/rooms/changedir/ChangeDirRules.h"
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using Dir = Enums::Direction;

TEST(ChangeDirRulesTest, TheArrivalDirectionPicksTheEntry) {
    struct Case {
        std::string behaviour;
        ChangeDirRules::Mapping mapping;
        Dir arriving;
        std::optional<Dir> leaves;
        std::size_t index;
    };
    // Inputs and outputs are paired by position: Up is input 0 and leaves by output 0, Right,
    // while Left is input 1 and leaves by output 1, Down.
    const ChangeDirRules::Mapping corner{{Dir::Up, Dir::Left}, {Dir::Right, Dir::Down}};
    const Case cases[] = {
        {"arriving up on a corner: leaves right towards the first target", corner, Dir::Up, Dir::Right, 0},
        {"arriving left on a corner: leaves down towards the second target", corner, Dir::Left, Dir::Down, 1},
        {"an unlisted direction passes over unchanged", corner, Dir::Down, std::nullopt, 0},
        {"a token at rest is not steered", corner, Dir::None, std::nullopt, 0},
        {"the first listed entry wins", {{Dir::Up, Dir::Up}, {Dir::Left, Dir::Right}}, Dir::Up, Dir::Left, 0},
        {"an entry without its output is not listed", {{Dir::Right}, {}}, Dir::Right, std::nullopt, 0},
        {"an empty mapping steers nothing", {}, Dir::Up, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const std::optional<ChangeDirRules::Steer> steer = ChangeDirRules::Find(c.mapping, c.arriving);
        // A mismatch ends the test here, which keeps the dereferences below valid: past the next
        // line both optionals hold a value.
        ASSERT_EQ(steer.has_value(), c.leaves.has_value()) << c.behaviour;
        if (!steer) continue;
        EXPECT_EQ(steer->direction, *c.leaves) << c.behaviour;
        EXPECT_EQ(steer->index, c.index) << c.behaviour;
    }
}

TEST(ChangeDirRulesTest, ATurnMovesLinearlyOverAQuarterSecondWithinOneCircle) {
    struct Case {
        std::string behaviour;
        float start, end, elapsed, angle;
    };
    // A turn takes 0.25 s, so 0.125 s of a turn from 0 to 90 is half of it, 45 degrees. Results
    // lie from 0 up to but not including 360.
    const Case cases[] = {
        {"half-way", 0.0f, 90.0f, 0.125f, 45.0f},
        {"the end angle once the time has passed", 0.0f, 90.0f, 0.3f, 90.0f},
        {"nothing before the first frame", 0.0f, 90.0f, 0.0f, 0.0f},
        {"back from the turned angle", 90.0f, 0.0f, 0.25f, 0.0f},
        {"a negative angle is brought into the circle", 0.0f, -90.0f, 0.25f, 270.0f},
        {"a full circle reads as no angle", 0.0f, 360.0f, 0.25f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ChangeDirRules::TurnAngle(c.start, c.end, c.elapsed), c.angle, 1e-3f) << c.behaviour;
}

} // namespace
