/*
 * Checks one room's rules as plain calls, with no world or save: which phase, double and reward
 * the room opens with, which phase loads are accepted, and which way a switch's walls move. Each
 * table row is fed to the code on its own, and its behaviour text is printed with a failing check
 * to name the row.
 */
#include "puzzles/rooms/merlin/MerlinPhases.h"
#include "puzzles/rooms/merlin/SwitchToggle.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(MerlinPhasesTest, TheRoomOpensByItsRecord) {
    struct Case {
        std::string behaviour;
        bool solved;
        bool taken;
        int phase;
        bool twin;
        bool rewardSet;
        bool item;
        bool coin;
    };
    const Case cases[] = {
        {"unsolved: phase 0 with the double, the reward as the scene has it", false, false, 0, true, false,
         false, false},
        {"solved, reward waiting: straight to the reward phase without the double", true, false, 3, false,
         true, true, false},
        {"solved, reward taken: phase 0 again with the coin", true, true, 0, true, true, false, true},
    };
    for (const Case& c : cases) {
        const MerlinPhases::Opening got = MerlinPhases::Open(c.solved, c.taken);
        EXPECT_EQ(got.phase, c.phase) << c.behaviour;
        EXPECT_EQ(got.doubleShown, c.twin) << c.behaviour;
        EXPECT_EQ(got.rewardSet, c.rewardSet) << c.behaviour;
        // The item and the coin are compared only when the reward is set, so their false values in
        // the unsolved row claim nothing.
        if (c.rewardSet) {
            EXPECT_EQ(got.itemShown, c.item) << c.behaviour;
            EXPECT_EQ(got.coinShown, c.coin) << c.behaviour;
        }
    }
}

TEST(MerlinPhasesTest, APhaseLoadSavesOnlyTheRewardPhaseAndRefusesPhasesTheRoomLacks) {
    struct Case {
        std::string behaviour;
        int phase;
        // Sizes of three lists that the phase indexes. It must be below each one: phase 3 is
        // accepted with 4, 4, 4 but refused as soon as one size is 3, whose last index is 2.
        std::size_t zadStarts, twinStarts, phases;
        bool valid;
        bool saves;
        bool twin;
    };
    const Case cases[] = {
        {"phase 1: the double comes along, nothing saved", 1, 4, 4, 4, true, false, true},
        {"phase 2: the double comes along", 2, 4, 4, 4, true, false, true},
        {"phase 3: saved, the double stays away", 3, 4, 4, 4, true, true, false},
        {"phase 0 again: the double comes along", 0, 4, 4, 4, true, false, true},
        {"a gate to phase 4 of four: refused", 4, 4, 4, 4, false, false, false},
        {"a gate to a negative phase: refused", -1, 4, 4, 4, false, false, false},
        {"the hero's starts one short: refused", 3, 3, 4, 4, false, false, false},
        {"the double's starts one short: refused", 3, 4, 3, 4, false, false, false},
        {"the phases one short: refused", 3, 4, 4, 3, false, false, false},
    };
    for (const Case& c : cases) {
        const MerlinPhases::Load got = MerlinPhases::LoadPhase(c.phase, c.zadStarts, c.twinStarts, c.phases);
        // All three results are compared for refused rows too: a refused load must neither save
        // nor show the double.
        EXPECT_EQ(got.valid, c.valid) << c.behaviour;
        EXPECT_EQ(got.saves, c.saves) << c.behaviour;
        EXPECT_EQ(got.doubleShown, c.twin) << c.behaviour;
    }
}

TEST(MerlinPhasesTest, AFreshStepOntoASwitchFlipsItsWalls) {
    enum class Act { On, Off };
    using Walls = SwitchToggle::Walls;
    struct Case {
        std::string behaviour;
        std::vector<Act> acts;
        std::vector<Walls> moves; // one per step on
        bool activated;
    };
    const Case cases[] = {
        {"one step on: the walls rise", {Act::On}, {Walls::Forward}, true},
        {"standing on it (a second enter without leaving): nothing",
         {Act::On, Act::On},
         {Walls::Forward, Walls::Unchanged},
         true},
        {"off and on again: the walls go back",
         {Act::On, Act::Off, Act::On},
         {Walls::Forward, Walls::Backward},
         false},
        {"three fresh steps: raised again",
         {Act::On, Act::Off, Act::On, Act::Off, Act::On},
         {Walls::Forward, Walls::Backward, Walls::Forward},
         true},
        {"leaving without having stepped on: nothing moves", {Act::Off}, {}, false},
    };
    for (const Case& c : cases) {
        // Each row gets a new toggle, because the state left by one row would reverse the moves of
        // the next.
        SwitchToggle toggle;
        std::vector<Walls> moves;
        // Only stepping on reports a move. On, Off, On is three acts but two moves, Forward then
        // Backward, and leaves the switch not activated.
        for (Act act : c.acts) {
            if (act == Act::On)
                moves.push_back(toggle.Enter());
            else
                toggle.Exit();
        }
        EXPECT_EQ(moves, c.moves) << c.behaviour;
        EXPECT_EQ(toggle.isActivated, c.activated) << c.behaviour;
    }
}

} // namespace
