/*
 * Checks the phase counter of the Lucy room by playing short scripts of switch presses and
 * comparing what each press started and the state left at the end. A started change raises the
 * index at once and sets a flag that refuses further changes and the finish until Settle clears
 * it. The finish sets the same flag but leaves the index alone. A separate test checks which
 * indexes a room with a given number of phases can show.
 */
#include "puzzles/rooms/lucy/LucyPhases.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Settle stands apart from the others: it ends a running change and reports no result.
enum class Step { First, Second, Finish, Settle };

// The first-phase step reads both switches, the second-phase step only a, and the other two steps
// neither.
struct Press {
    Step step;
    bool a = false;
    bool b = false;
};

TEST(LucyPhasesTest, SwitchesMoveThePhaseOnOnceAtATime) {
    struct Case {
        std::string behaviour;
        std::vector<Press> presses;
        // Holds one entry for each press, in the same order; the entry for a Settle has to be
        // true, because the loop's default is left untouched by it.
        std::vector<bool> started;
        int index;
        bool changing;
    };
    // The fourth case in numbers: both first switches take the index from 0 to 1 and set the flag,
    // Settle clears the flag, then the second switch takes the index to 2 and sets the flag again.
    // Without the Settle the second switch would be refused.
    const Case cases[] = {
        {"both first-phase switches held: one change", {{Step::First, true, true}}, {true}, 1, true},
        {"one first-phase switch alone: nothing",
         {{Step::First, true, false}, {Step::First, false, true}},
         {false, false},
         0,
         false},
        {"both held again during the change: no second change",
         {{Step::First, true, true}, {Step::First, true, true}},
         {true, false},
         1,
         true},
        {"after the change settles the second switch clears the next phase",
         {{Step::First, true, true}, {Step::Settle}, {Step::Second, true}},
         {true, true, true},
         2,
         true},
        {"the second-phase switch not held: nothing", {{Step::Second, false}}, {false}, 0, false},
        {"the finish during a change is refused",
         {{Step::First, true, true}, {Step::Finish}},
         {true, false},
         1,
         true},
        {"the finish once: a second finish is refused",
         {{Step::Finish}, {Step::Finish}},
         {true, false},
         0,
         true},
        {"a switch during the finish starts no change",
         {{Step::Finish}, {Step::First, true, true}},
         {true, false},
         0,
         true},
    };
    for (const Case& c : cases) {
        LucyPhases phases;
        // An assert and not an expect, since the loop below indexes started by the position of the
        // press and would read past its end.
        ASSERT_EQ(c.presses.size(), c.started.size()) << c.behaviour;
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            const Press& p = c.presses[i];
            bool started = true;
            switch (p.step) {
            case Step::First:
                started = phases.CheckFirstPhase(p.a, p.b);
                break;
            case Step::Second:
                started = phases.CheckSecondPhase(p.a);
                break;
            case Step::Finish:
                started = phases.Finish();
                break;
            case Step::Settle:
                phases.Settle();
                break;
            }
            EXPECT_EQ(started, c.started[i]) << c.behaviour << " step " << i;
        }
        EXPECT_EQ(phases.currentIndexPuzzle, c.index) << c.behaviour;
        EXPECT_EQ(phases.isChangingPhase, c.changing) << c.behaviour;
    }
}

// The index is signed and the count is not, so -1 needs its own check: compared as unsigned it
// would be huge. With a count of 0 even index 0 is outside.
TEST(LucyPhasesTest, APhaseIsShownOnlyWhenTheRoomHasIt) {
    struct Case {
        std::string behaviour;
        int index;
        std::size_t count;
        bool within;
    };
    const Case cases[] = {
        {"the first of three", 0, 3, true},     {"the last of three", 2, 3, true},
        {"one past the last", 3, 3, false},     {"a negative index", -1, 3, false},
        {"a room without phases", 0, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LucyPhases::Within(c.index, c.count), c.within) << c.behaviour;
}

} // namespace
