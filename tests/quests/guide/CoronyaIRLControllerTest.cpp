/*
 * Plays whole in-person visits on a rig with hero, guide and paths, from the dispatcher's call to
 * the guide leaving. A visit walks in, speaks its lines or pauses when there are none, and walks
 * out, holding the hero by one key for the visit and another for the dialogue. The tests step to a
 * known phase, check the held keys, then let the visit finish or cut it short. However it ends,
 * the hero must be free and the guide hidden.
 */
#include "quests/guide/CoronyaIRLController.h"
#include "tests/quests/guide/GuideRig.h"
#include <gtest/gtest.h>

namespace {

using Type = CoronyaEventsData::MessageEventType;

class CoronyaIRLControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The first number is how many lines she speaks in person. Event 10 has two and leads on
        // to 11, which has none, and 12 is a mirror message that should not bring her.
        rig.events->Events = {GuideRig::Make("10", Type::IRL, 2, 1, "11"),
                              GuideRig::Make("11", Type::IRL, 0, 1),
                              GuideRig::Make("12", Type::Mirror, 0, 1)};
    }
    GuideRig rig;
};

TEST_F(CoronyaIRLControllerTest, SheWalksInSpeaksEveryLineAndWalksOffReleasingTheHero) {
    rig.dispatcher->CallCoronyaEvent("10");
    EXPECT_TRUE(rig.Held(CoronyaIRLController::EventKey));
    EXPECT_TRUE(rig.GuideShown());
    EXPECT_TRUE(rig.irl->IsShowing());
    // The chain and the mirror's message are updated at the call, before she has taken a step, so
    // they do not depend on the visit being finished.
    EXPECT_EQ(SaveData::current().CoronyaEventIndex, "11");
    EXPECT_EQ(SaveData::current().CoronyaMirrorEvent, "10");

    rig.world.StepSeconds(2.0f); // three units at four a second: she is there and talking
    EXPECT_TRUE(rig.Held(CoronyaIRLController::DialogsKey));
    EXPECT_TRUE(rig.world.log.Contains(engine::LogLevel::Info, "Coronya walks in for event 10"));
    EXPECT_TRUE(rig.ended.empty());

    rig.AnswerFor(4.0f); // both lines answered, then she turns away
    EXPECT_FALSE(rig.Held(CoronyaIRLController::DialogsKey));
    rig.world.StepSeconds(3.0f);
    EXPECT_EQ(rig.ended, std::vector<std::string>{"10"});
    EXPECT_FALSE(rig.irl->IsShowing());
    EXPECT_FALSE(rig.GuideShown());
    EXPECT_TRUE(rig.Free());
    // The path parent is moved back to its place outside the level once the visit is over.
    EXPECT_FLOAT_EQ(rig.paths->transform.Position().y, rig.irl->pathParentOutLevelPosition.y);
}

TEST_F(CoronyaIRLControllerTest, WithNoLinesSheComesAndGoesAfterASecond) {
    rig.dispatcher->CallCoronyaEvent("11");
    // Walking in takes 3 / 4 = 0.75 s and the pause one second, so she turns to leave at about
    // 1.75 s. At 1.5 s she is still there, and no dialogue key has been taken.
    rig.world.StepSeconds(1.5f);
    EXPECT_TRUE(rig.irl->IsShowing());
    EXPECT_FALSE(rig.Held(CoronyaIRLController::DialogsKey));
    rig.world.StepSeconds(3.0f);
    EXPECT_EQ(rig.ended, std::vector<std::string>{"11"});
    EXPECT_FALSE(rig.irl->IsShowing());
    EXPECT_TRUE(rig.Free());
}

// With both walks taking no time, what remains is the one-second pause, so 1.5 s covers the whole
// visit.
TEST_F(CoronyaIRLControllerTest, PathsWithoutPointsCountAsWalkedSoSheNeverHangsThere) {
    rig.irl->enteringPath->waypoints.clear();
    rig.irl->exitPath->waypoints.clear();
    rig.dispatcher->CallCoronyaEvent("11");
    EXPECT_TRUE(rig.irl->IsShowing());
    rig.world.StepSeconds(1.5f);
    EXPECT_EQ(rig.ended, std::vector<std::string>{"11"});
    EXPECT_FALSE(rig.irl->IsShowing());
    EXPECT_TRUE(rig.Free());
}

TEST_F(CoronyaIRLControllerTest, AMirrorMessageDoesNotBringHer) {
    rig.dispatcher->CallCoronyaEvent("12");
    EXPECT_FALSE(rig.irl->IsShowing());
    EXPECT_FALSE(rig.GuideShown());
    EXPECT_TRUE(rig.Free());
    EXPECT_EQ(SaveData::current().CoronyaMirrorEvent, "12");
}

TEST_F(CoronyaIRLControllerTest, ASecondCallWhileSheIsThereIsRefusedButTheChainMovesOn) {
    rig.dispatcher->CallCoronyaEvent("10");
    rig.world.StepSeconds(0.3f);
    // Taken partway along the path, at 0.3 s of the 0.75 s walk. A restarted visit would put her
    // back at the start and change x.
    const engine::Vector3 walkedTo = rig.coronya->GetTransform().Position();
    rig.dispatcher->CallCoronyaEvent("11");
    EXPECT_TRUE(rig.world.log.Contains(engine::LogLevel::Info, "event 11 does not bring her again"));
    EXPECT_EQ(rig.irl->currentIndex, "10");
    EXPECT_FLOAT_EQ(rig.coronya->GetTransform().Position().x, walkedTo.x); // not put back on the path
    // The dispatcher has already recorded the second event, so its text can still be read in the
    // mirror although she does not come for it.
    EXPECT_EQ(SaveData::current().CoronyaMirrorEvent, "11");
    rig.AnswerFor(8.0f);
    EXPECT_EQ(rig.ended, std::vector<std::string>{"10"});
    EXPECT_TRUE(rig.Free());
}

// A finished visit for 11 comes first, so there is an earlier event to fall back on. CallCoronya
// is then called directly, because the dispatcher would stop an unknown id before it got to her.
TEST_F(CoronyaIRLControllerTest, AnIdHerListLacksDoesNotReplayTheLastVisit) {
    rig.dispatcher->CallCoronyaEvent("11");
    rig.world.StepSeconds(5.0f);
    ASSERT_FALSE(rig.irl->IsShowing());
    rig.irl->CallCoronya("nope");
    EXPECT_FALSE(rig.irl->IsShowing());
    EXPECT_FALSE(rig.GuideShown());
    EXPECT_TRUE(rig.Free());
}

// Wherever the visit is cut short (the hub going, a return to the title), every key goes back.
// One rig per case, and no other: a second hero would be a duplicate and go.
TEST(CoronyaIRLControllerCutShortTest, AtAnyMomentItGivesBackEveryKey) {
    // The times pick the phase: 0.3 s is inside the 0.75 s walk in, 2.5 s is well into the
    // unanswered line, and a press at 2.0 s followed by 1.4 s catches her on the way out.
    const struct {
        const char* moment;
        float before; // seconds before the line is answered
        bool answered;
        float after;
    } cases[] = {
        {"walking in", 0.3f, false, 0.0f}, {"talking", 2.5f, false, 0.0f}, {"walking out", 2.0f, true, 1.4f}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.moment);
        GuideRig fresh;
        fresh.events->Events = {GuideRig::Make("10", Type::IRL, 1, 0)};
        fresh.dispatcher->CallCoronyaEvent("10");
        fresh.world.StepSeconds(test.before);
        if (test.answered) fresh.Press();
        fresh.world.StepSeconds(test.after);
        // Guards the case itself: if the visit were already over, the checks after the switch-off
        // would pass without testing the cleanup.
        ASSERT_TRUE(fresh.irl->IsShowing());
        fresh.irl->GetObject().SetActive(false);
        fresh.world.StepFrames(1);
        EXPECT_TRUE(fresh.Free());
        EXPECT_FALSE(fresh.GuideShown());
        EXPECT_FALSE(fresh.irl->IsShowing());
    }
}

} // namespace
