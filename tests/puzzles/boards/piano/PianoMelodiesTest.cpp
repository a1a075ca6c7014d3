/*
 * Tests the piano's rules alone, without a world or scene: how many keys an opening places, how a
 * press compares with the current melody, and how the single battle attempt ends. Tables of cases
 * feed the parameterised tests, and each case starts from a fresh PianoMelodies. Melodies are
 * stored as indices from 0 while presses count from 1, so the numbers in the two differ by one.
 */
#include "puzzles/boards/piano/PianoMelodies.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// As pressed, the melodies are 1 3, then 2 2 4, then 5.
PianoMelodies Piano() {
    return PianoMelodies({std::vector<int>{0, 2}, std::vector<int>{1, 1, 3}, std::vector<int>{4}});
}

// The three lists run in parallel, one entry per opening, and must be equally long: the test
// indexes the other two by the first.
struct PlacingCase {
    const char* behaviour;
    std::vector<int> keysBeforeEachOpening; // keys collected when each opening's placing runs
    std::vector<int> shown;
    std::vector<bool> starts;
};

class PianoPlacingTest : public ::testing::TestWithParam<PlacingCase> {};

TEST_P(PianoPlacingTest, ThePlacedKeysFollowTheKeysFoundAndTheThirdStartsTheMelodies) {
    const PlacingCase& c = GetParam();
    // One piano serves all openings of a case, so keys placed earlier still count as placed.
    PianoMelodies piano = Piano();
    for (std::size_t i = 0; i < c.keysBeforeEachOpening.size(); ++i) {
        piano.keysCollected = c.keysBeforeEachOpening[i];
        const PianoMelodies::Placing placing = piano.PlaceKeys();
        // The expected number is the total of keys found, not the new ones: 2 and then 3 keys show
        // 2 and then 3. Without a new key it is 0.
        EXPECT_EQ(placing.show, c.shown[i]) << c.behaviour << ", opening " << i;
        EXPECT_EQ(placing.startMelodies, c.starts[i]) << c.behaviour << ", opening " << i;
        // After every placing the activated count has caught up, which is how the next opening can
        // tell that nothing is new.
        EXPECT_EQ(piano.keysActivated, piano.keysCollected) << c.behaviour;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Placings, PianoPlacingTest,
    ::testing::Values(
        PlacingCase{"no key found places nothing", {0}, {0}, {false}},
        PlacingCase{"two keys are placed but nothing plays", {2}, {2}, {false}},
        PlacingCase{"the third key starts the melodies on the next opening", {2, 3}, {2, 3}, {false, true}},
        PlacingCase{"the melodies start once", {3, 3, 4}, {3, 0, 4}, {true, false, false}},
        PlacingCase{"an opening without a new key places nothing again", {1, 1}, {1, 0}, {false, false}}));

// The phase selects the melody; results holds one answer per press.
struct PressCase {
    const char* behaviour;
    int phase;
    std::vector<int> presses;
    std::vector<PianoMelodies::Press> results;
};

class PianoPressTest : public ::testing::TestWithParam<PressCase> {};

TEST_P(PianoPressTest, APressIsComparedWithTheMelodysNextKey) {
    const PressCase& c = GetParam();
    PianoMelodies piano = Piano();
    piano.phase = c.phase;
    std::vector<PianoMelodies::Press> results;
    for (int key : c.presses)
        results.push_back(piano.Compare(key));
    EXPECT_EQ(results, c.results) << c.behaviour;
}

using P = PianoMelodies::Press;
// In phase 0, press 1 matches index 0 and waits for more, and press 3 matches index 2 and ends the
// phase. Ending the last melody gives Solved instead of PhaseDone.
INSTANTIATE_TEST_SUITE_P(Presses, PianoPressTest,
                         ::testing::Values(PressCase{"keys count from 1: key 1 is index 0",
                                                     0,
                                                     {1, 3},
                                                     {P::Awaiting, P::PhaseDone}},
                                           PressCase{"a wrong key", 0, {1, 2}, {P::Awaiting, P::Wrong}},
                                           PressCase{"the first key wrong", 1, {1}, {P::Wrong}},
                                           PressCase{"the third melody solves the room", 2, {5}, {P::Solved}},
                                           PressCase{"a press past a completed melody is ignored",
                                                     0,
                                                     {1, 3, 1},
                                                     {P::Awaiting, P::PhaseDone, P::Ignored}}));

TEST(PianoPressTest, AWrongKeyDoesNotMoveOnAndTheReplayStartsFromTheFirstKey) {
    PianoMelodies piano = Piano();
    EXPECT_EQ(piano.Compare(1), P::Awaiting);
    // Key 4 is index 3, but the melody wants index 2.
    EXPECT_EQ(piano.Compare(4), P::Wrong);
    EXPECT_EQ(piano.phase, 0);
    // The level is the position within the melody; setting it back makes key 1 the expected press
    // again.
    piano.level = 0; // the melody played again
    EXPECT_EQ(piano.Compare(1), P::Awaiting);
    EXPECT_EQ(piano.Compare(3), P::PhaseDone);
    // Three steps from phase 0 go 1, 2 and 2, since the last phase is kept.
    piano.NextPhase();
    piano.NextPhase();
    piano.NextPhase();
    EXPECT_EQ(piano.phase, 2) << "there is no fourth melody";
}

// There is no note to compare with, so both ways of comparing must return before reading one.
TEST(PianoPressTest, AnEmptyMelodyIgnoresPresses) {
    PianoMelodies piano({std::vector<int>{}, std::vector<int>{}, std::vector<int>{}});
    EXPECT_EQ(piano.Compare(1), P::Ignored);
    EXPECT_EQ(piano.CompareBattle(1), PianoMelodies::Attempt::Ignored);
}

using A = PianoMelodies::Attempt;
// The draw selects the melody and may lie outside 0 to 2.
struct AttemptCase {
    const char* behaviour;
    int draw;
    std::vector<int> presses;
    std::vector<A> results;
};

class PianoBattleTest : public ::testing::TestWithParam<AttemptCase> {};

TEST_P(PianoBattleTest, TheBattleHasOneAttemptAtTheDrawnMelody) {
    const AttemptCase& c = GetParam();
    PianoMelodies piano = Piano();
    // An out-of-range draw is clamped: 7 becomes 2, whose only note is pressed as 5.
    piano.DrawPhase(c.draw);
    std::vector<A> results;
    for (int key : c.presses)
        results.push_back(piano.CompareBattle(key));
    EXPECT_EQ(results, c.results) << c.behaviour;
}

// Unlike the room's comparison, a wrong key here ends the attempt: after the correct 2, the melody
// wants 2 again and 1 is a failure.
INSTANTIATE_TEST_SUITE_P(
    Attempts, PianoBattleTest,
    ::testing::Values(AttemptCase{"the first melody played through", 0, {1, 3}, {A::Continue, A::Success}},
                      AttemptCase{"one wrong key fails", 1, {2, 1}, {A::Continue, A::Failure}},
                      AttemptCase{"the third melody can be drawn", 2, {5}, {A::Success}},
                      AttemptCase{"a draw out of range plays the nearest melody", 7, {5}, {A::Success}}));

TEST(PianoPhaseLogTest, EachPhaseLogsItsOwnLine) {
    EXPECT_STREQ(PianoMelodies::PhaseLog(0), "Primera fase completada");
    EXPECT_STREQ(PianoMelodies::PhaseLog(1), "Segunda fase completada");
    EXPECT_STREQ(PianoMelodies::PhaseLog(2), "Tercera fase completada");
}

TEST(PianoKeysToRemoveTest, TheKeysLeftAreReadOnceAndNeverNegative) {
    EXPECT_EQ(PianoMelodies::KeysToRemove(3), 3);
    EXPECT_EQ(PianoMelodies::KeysToRemove(0), 0);
    // A negative count becomes 0, so a caller counting down from it has nothing to remove.
    EXPECT_EQ(PianoMelodies::KeysToRemove(-2), 0);
}

} // namespace
