/*
 * Turns the plates of a combination lock and checks when the logic finds the winning runes,
 * reports them and locks the plates. Lock builds the plates and the logic together and counts the
 * reports; Turn waits until the slide is over, while tests about the slide itself call MoveUp
 * directly. CompletePuzzle, used for restoring, is run from several starting positions through a
 * parameter table.
 */
#include "puzzles/boards/common/PuzzleCombinationsLogic.h"
#include "engine/core/Object.h"
#include "puzzles/boards/common/PuzzleCombinationPlate.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// A lock of plates with four runes each, every plate on rune 0, and a count of its solved reports.
struct Lock {
    explicit Lock(std::vector<int> winning, int plateCount = 3) {
        engine::Object& root = world.CreateObject("Lock");
        // Hidden while it is being filled, so that the logic and the plates come to life with
        // their lists complete. Reports are counted from after the first frame on.
        root.SetActive(false);
        logic = &root.AddComponent<PuzzleCombinationsLogic>();
        logic->winningCombination = std::move(winning);
        for (int p = 0; p < plateCount; ++p) {
            engine::Object& plateObject = root.CreateChild("Plate");
            PuzzleCombinationPlate& plate = plateObject.AddComponent<PuzzleCombinationPlate>();
            plate.displacement = 1.0f;
            for (int r = 0; r < 4; ++r) {
                engine::Object& rune = plateObject.CreateChild("Rune");
                // Rune 0 is in place and the others wait one displacement (1.0) below it, the
                // distance a slide covers.
                rune.transform.SetLocalPosition(r == 0 ? engine::Vector3{} : engine::Vector3{0, -1, 0});
                plate.runes.emplace_back(&rune);
            }
            plates.push_back(&plate);
            logic->plates.emplace_back(&plate);
        }
        root.SetActive(true);
        world.StepFrames(1);
        solved = logic->PuzzleCompleted.Subscribe([this] { ++reports; });
    }

    // A turn, and the slide let run to its end.
    void Turn(int plate) {
        plates[static_cast<std::size_t>(plate)]->MoveUp();
        world.StepSeconds(0.5f);
    }
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (const PuzzleCombinationPlate* plate : plates)
            shown.push_back(plate->CurrentRune());
        return shown;
    }

    TestWorld world;
    PuzzleCombinationsLogic* logic = nullptr;
    std::vector<PuzzleCombinationPlate*> plates;
    engine::Subscription solved;
    int reports = 0;
};

} // namespace

TEST(PuzzleCombinationPlateTest, TurningTheLastRuneShowsTheFirstAgain) {
    // Only plate 0 is turned, so three 3s cannot be reached and the plate does not lock when it
    // shows rune 3.
    Lock lock({3, 3, 3});
    for (int i = 0; i < 3; ++i)
        lock.Turn(0);
    ASSERT_EQ(lock.plates[0]->CurrentRune(), 3);
    lock.Turn(0);
    EXPECT_EQ(lock.plates[0]->CurrentRune(), 0);
    EXPECT_EQ(lock.plates[0]->runes[0]->transform.LocalPosition(), engine::Vector3{}) << "rune 0 slid in";
    EXPECT_EQ(lock.plates[0]->runes[3]->transform.LocalPosition(), (engine::Vector3{0, -1, 0}))
        << "rune 3 waits below again";
}

TEST(PuzzleCombinationPlateTest, ASecondTurnWhileTheRuneSlidesIsIgnored) {
    Lock lock({3, 3, 3});
    lock.plates[0]->MoveUp();
    // 0.2 s is still inside the slide, and the 0.3 s further down brings it to 0.5 s, past the
    // end. CurrentRune gives the new rune from the start of the slide, not from its end.
    lock.world.StepSeconds(0.2f);
    lock.plates[0]->MoveUp();
    EXPECT_EQ(lock.plates[0]->CurrentRune(), 1);
    lock.world.StepSeconds(0.3f);
    lock.plates[0]->MoveUp();
    EXPECT_EQ(lock.plates[0]->CurrentRune(), 2) << "once the slide is over, turns count again";
}

TEST(PuzzleCombinationsLogicTest, TheTurnThatMakesItRightReportsOnceAndLocksEveryPlate) {
    Lock lock({1, 0, 2});
    // From {0, 0, 0} the turns give {1, 0, 0}, {1, 0, 1} and then {1, 0, 2}, so only the third one
    // matches.
    lock.Turn(0);
    lock.Turn(2);
    EXPECT_EQ(lock.reports, 0);
    lock.Turn(2);
    EXPECT_EQ(lock.reports, 1);
    EXPECT_TRUE(lock.logic->puzzleCompleted);
    for (const PuzzleCombinationPlate* plate : lock.plates)
        EXPECT_TRUE(plate->locked);
    lock.Turn(1);
    EXPECT_EQ(lock.Shown(), (std::vector<int>{1, 0, 2})) << "a locked plate ignores the player";
    EXPECT_EQ(lock.reports, 1);
}

namespace {

struct RestoreCase {
    const char* behaviour;
    std::vector<int> winning;
    std::vector<int> before; // runes turned to first, plate by plate
    std::vector<int> shown;
    int reports;
    bool solved;
};

class CompletePuzzleTest : public ::testing::TestWithParam<RestoreCase> {};

} // namespace

TEST_P(CompletePuzzleTest, PutsTheWinningRunesOnThePlatesAsRestoringDoes) {
    const RestoreCase& c = GetParam();
    // The length of before also sets the number of plates, so it must match the length of shown.
    Lock lock(c.winning, static_cast<int>(c.before.size()));
    for (std::size_t p = 0; p < c.before.size(); ++p)
        for (int i = 0; i < c.before[p]; ++i)
            lock.Turn(static_cast<int>(p));
    // Turns made to reach the starting runes may have reported too; from here on only
    // CompletePuzzle's own reports count.
    lock.reports = 0;
    lock.logic->CompletePuzzle();
    EXPECT_EQ(lock.Shown(), c.shown) << c.behaviour;
    EXPECT_EQ(lock.reports, c.reports) << c.behaviour;
    EXPECT_EQ(lock.logic->puzzleCompleted, c.solved) << c.behaviour;
}

// In the first row the plates are set 2, 1 and 3 times. The lock does not match until the last
// plate is set, and from then on each of its three calls reports. In the second row plate 0 gets
// no call for its winning 0 and keeps rune 1, so {1, 2} misses {0, 2}.
INSTANTIATE_TEST_SUITE_P(
    Restores, CompletePuzzleTest,
    ::testing::Values(
        RestoreCase{"each plate set as often as its rune's value: the last plate's three calls each report",
                    {2, 1, 3},
                    {0, 0, 0},
                    {2, 1, 3},
                    3,
                    true},
        RestoreCase{"a plate whose winning rune is 0 is not touched", {0, 2}, {1, 0}, {1, 2}, 0, false}));

TEST(PuzzleCombinationsLogicTest, ALockWithFewerWinningRunesThanPlatesStaysShutAndSaysSo) {
    Lock lock({0, 0}, 3);
    lock.Turn(0);
    lock.Turn(0);
    lock.Turn(0);
    lock.Turn(0); // back on 0: every winning rune is shown, but the third plate has none
    EXPECT_EQ(lock.reports, 0);
    EXPECT_FALSE(lock.logic->puzzleCompleted);
    // Asks for at least one line and not for an exact number, as four turns were made.
    EXPECT_GT(lock.world.log.Count("has 3 plates but only 2 winning runes"), 0);
}
