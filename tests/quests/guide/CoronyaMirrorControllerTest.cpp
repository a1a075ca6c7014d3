/*
 * Opens the mirror, by the hero's own action or by id, and follows a reading from lifting it to
 * putting it away. The hero is held from the moment it opens, the bubble appears after the
 * lifting, and answering the last line closes it, frees him and clears the notice. The tests also
 * cover the cases where it must stay shut and a reading broken off halfway. The hero's action uses
 * the message kept in the save data, which the dispatcher writes.
 */
#include "quests/guide/CoronyaMirrorController.h"
#include "tests/quests/guide/GuideRig.h"
#include <gtest/gtest.h>

namespace {

using Type = CoronyaEventsData::MessageEventType;

class CoronyaMirrorControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The second number is how many lines the mirror shows. Event 12 has one, so a single
        // answer is enough to finish its reading.
        rig.events->Events = {GuideRig::Make("10", Type::IRL, 1, 2),
                              GuideRig::Make("12", Type::Mirror, 0, 1)};
    }
    GuideRig rig;
};

// No event has been called, so the saved message is empty and there is nothing to open. The two
// seconds would be enough for the bubble to appear if a reading had started.
TEST_F(CoronyaMirrorControllerTest, OnANewGameTheMirrorShowsNothingAndLeavesTheHeroFree) {
    ASSERT_TRUE(SaveData::current().CoronyaMirrorEvent.empty());
    rig.Hero().OpenCoronyaMirror();
    rig.world.StepSeconds(2.0f);
    EXPECT_FALSE(rig.mirror->IsOpen());
    EXPECT_FALSE(rig.bubble->ActiveSelf());
    EXPECT_TRUE(rig.Free());
}

// The mirror counts as open and holds the hero at once, but the bubble waits for the lifting,
// which ends between the first and the second second.
TEST_F(CoronyaMirrorControllerTest, TheMirrorReplaysTheLatestMessageLineByLine) {
    rig.dispatcher->CallCoronyaEvent("12");
    ASSERT_EQ(SaveData::current().showingMirrorNotification, 1);
    rig.Hero().OpenCoronyaMirror();
    EXPECT_TRUE(rig.mirror->IsOpen());
    EXPECT_TRUE(rig.Held(CoronyaMirrorController::HeroKey));
    EXPECT_EQ(rig.mirror->OpenedEventIndex(), "12");
    rig.world.StepSeconds(1.0f);
    EXPECT_FALSE(rig.bubble->ActiveSelf()); // the mirror is still being lifted
    rig.world.StepSeconds(1.0f);
    EXPECT_TRUE(rig.bubble->ActiveSelf());
    rig.AnswerFor(1.0f);
    // Putting the mirror away takes time as well, so the hero is checked after this pause and not
    // right after the answer.
    rig.world.StepSeconds(2.0f);
    EXPECT_FALSE(rig.mirror->IsOpen());
    EXPECT_FALSE(rig.bubble->ActiveSelf());
    EXPECT_TRUE(rig.Free());
    EXPECT_EQ(SaveData::current().showingMirrorNotification, 0);
    EXPECT_TRUE(rig.world.log.Contains(engine::LogLevel::Info, "Zad reads the mirror's message 12"));
}

// Event 12 is read to its end first, so a controller that kept its last event would replay it for
// 99.
TEST_F(CoronyaMirrorControllerTest, AnIdTheListLacksShowsNothingEvenAfterAReading) {
    rig.mirror->OpenMirror("12");
    rig.world.StepSeconds(2.0f);
    rig.AnswerFor(1.0f);
    rig.world.StepSeconds(2.0f);
    ASSERT_FALSE(rig.mirror->IsOpen());
    rig.mirror->OpenMirror("99");
    EXPECT_FALSE(rig.mirror->IsOpen());
    EXPECT_TRUE(rig.Free());
}

// The call for event 10 also makes it the mirror's message, so there is something to read. It is
// her presence that keeps the mirror shut.
TEST_F(CoronyaMirrorControllerTest, ItStaysShutWhileSheIsThereInPerson) {
    rig.dispatcher->CallCoronyaEvent("10");
    rig.Hero().OpenCoronyaMirror();
    EXPECT_FALSE(rig.mirror->IsOpen());
    EXPECT_FALSE(rig.Held(CoronyaMirrorController::HeroKey));
    EXPECT_TRUE(rig.world.log.Contains(engine::LogLevel::Info, "The mirror is not opened on 10"));
}

// One rig per case, and no other: a second hero would be a duplicate and go.
TEST(CoronyaMirrorControllerPutAwayTest, MidReadingItGivesBackTheHeroAndTheBubble) {
    for (const float seconds : {0.5f, 2.0f}) { // lifting, then a line showing
        SCOPED_TRACE(seconds);
        GuideRig fresh;
        fresh.events->Events = {GuideRig::Make("12", Type::Mirror, 0, 1)};
        fresh.mirror->OpenMirror("12");
        fresh.world.StepSeconds(seconds);
        ASSERT_TRUE(fresh.mirror->IsOpen());
        // Switching the object off stops the reading where it stands, so the hero's key and the
        // bubble have to be given back by the deactivation and not by the last step of the
        // reading.
        fresh.mirror->GetObject().SetActive(false);
        fresh.world.StepFrames(1);
        EXPECT_TRUE(fresh.Free());
        EXPECT_FALSE(fresh.bubble->ActiveSelf());
        EXPECT_FALSE(fresh.mirror->IsOpen());
    }
}

// The two x scales multiply to -0.8 on either side: 1 * -0.8 facing right and -1 * 0.8 facing
// left. The bubble flips with the hero while its picture keeps the same orientation.
TEST_F(CoronyaMirrorControllerTest, TheBubbleTurnsToTheHerosSideWithItsPictureTurnedBack) {
    const struct {
        Enums::Direction facing;
        float mirrorX;
        float pictureX;
    } cases[] = {{Enums::Direction::Right, 1.0f, -0.8f}, {Enums::Direction::Left, -1.0f, 0.8f}};
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.facing));
        rig.heroRig.movement->ExternalChangeDirection(test.facing);
        // Facing and place are set before SetBubblePosition, which works from the hero as he
        // stands at the call. The off-centre x of 3 shows that the bubble was moved to him.
        rig.heroRig.object->transform.SetPosition({3.0f, 2.0f, 0.0f});
        rig.mirror->SetBubblePosition();
        EXPECT_FLOAT_EQ(rig.mirror->GetTransform().LocalScale().x, test.mirrorX);
        EXPECT_FLOAT_EQ(rig.bubbleImage->GetTransform().LocalScale().x, test.pictureX);
        EXPECT_FLOAT_EQ(rig.bubbleImage->GetTransform().LocalScale().y, 0.8f);
        EXPECT_FLOAT_EQ(rig.bubble->transform.Position().x, 3.0f);
    }
}

} // namespace
