/*
 * Follows an unlock from Achievements through the mobile handler to a capturing game service, and
 * covers the hidden-room trigger and the login component as well. The handler first asks the
 * service for its achievement list, then reports the unlock unless the list shows it as completed.
 * Answers arrive in later frames, so the tests step the world before looking. An unlock that can't
 * be delivered stays pending and is tried again after the next sign-in.
 */
#include "foundation/platform/Achievements.h"
#include "engine/platform/CapturingGameServices.h"
#include "engine/platform/GameServices.h"
#include "foundation/platform/DevelopRoomAchievement.h"
#include "foundation/platform/MobileAchievementHandler.h"
#include "foundation/platform/MobileLogin.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using engine::LogLevel;

namespace {

class AchievementsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto backEnd = std::make_unique<engine::CapturingGameServices>();
        // The raw pointer is taken before ownership moves into Install. It stays usable until
        // another back end is installed, which TearDown does with null.
        service = backEnd.get();
        engine::GameServices::Install(std::move(backEnd));
        auto mobile = std::make_unique<MobileAchievementHandler>();
        handler = mobile.get();
        Achievements::InstallHandler(std::move(mobile));
    }
    void TearDown() override {
        // The handler goes before the service it talks to.
        Achievements::InstallHandler(nullptr);
        engine::GameServices::Install(nullptr);
    }

    // Returns the ids in the order they were sent, and on the way checks that each report is for
    // full completion.
    std::vector<std::string> Reported() const {
        std::vector<std::string> ids;
        for (const auto& r : service->reports) {
            ids.push_back(r.id);
            EXPECT_DOUBLE_EQ(r.percent, 100.0);
        }
        return ids;
    }

    TestWorld world;
    engine::CapturingGameServices* service = nullptr;
    MobileAchievementHandler* handler = nullptr;
};

} // namespace

TEST_F(AchievementsTest, EveryValueIsSentUnderItsOwnName) {
    // The order must match the enum's values, since the loop casts 0 to 14 to Achievement. Value 0
    // has to give lv_ch1 and value 14 lv_secret.
    const std::vector<std::string> names = {"lv_ch1",    "lv_ch2",  "lv_ch3",      "lv_ch4",    "lv_ch5",
                                            "lv_ep",     "lv_boss", "lv_friends",  "lv_selfie", "lv_fish",
                                            "lv_garden", "lv_song", "lv_treasure", "lv_all",    "lv_secret"};
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(AchievementId(static_cast<Achievement>(i)), names[i]);

    Achievements::Unlock(Achievement::lv_ch3);
    world.StepFrames(3);
    EXPECT_EQ(Reported(), (std::vector<std::string>{"lv_ch3"}));
    EXPECT_TRUE(world.log.Contains("Request to submit progress finished successfully."));
}

TEST_F(AchievementsTest, AchievementListedAsCompletedIsNotReportedAgain) {
    service->achievements.push_back({"lv_fish", true, 100.0});
    Achievements::Unlock(Achievement::lv_fish);
    world.StepFrames(3);
    // The list was asked for once, and its answer alone settles the unlock: nothing is sent and
    // nothing stays pending.
    EXPECT_EQ(service->loadRequests, 1);
    EXPECT_TRUE(service->reports.empty());
    EXPECT_TRUE(handler->PendingUnlocks().empty());
}

TEST_F(AchievementsTest, UnlockWhileSignedOutWaitsForTheNextSignIn) {
    service->signedIn = false;
    // The service already has lv_song as completed, which the handler can't learn while signed
    // out.
    service->achievements.push_back({"lv_song", true, 100.0});
    Achievements::Unlock(Achievement::lv_garden);
    Achievements::Unlock(Achievement::lv_song);
    Achievements::Unlock(Achievement::lv_garden);
    world.StepFrames(3);
    EXPECT_EQ(service->loadRequests, 0);
    EXPECT_TRUE(service->reports.empty());
    // Three unlocks leave two pending ids: the repeated lv_garden is kept once, at its first
    // place.
    EXPECT_EQ(handler->PendingUnlocks(), (std::vector<std::string>{"lv_garden", "lv_song"}));

    service->StartSignIn();
    world.StepFrames(4);
    // After the sign-in the list arrives, lv_song is dropped as completed and only lv_garden is
    // sent.
    EXPECT_EQ(Reported(), (std::vector<std::string>{"lv_garden"}));
    EXPECT_TRUE(handler->PendingUnlocks().empty());
}

TEST_F(AchievementsTest, FailedListOrReportKeepsTheUnlockForTheNextSignIn) {
    // First round: without a list the handler sends no report at all, and the unlock stays
    // pending.
    service->failLoad = true;
    Achievements::Unlock(Achievement::lv_boss);
    world.StepFrames(3);
    EXPECT_TRUE(service->reports.empty());
    EXPECT_EQ(handler->PendingUnlocks(), (std::vector<std::string>{"lv_boss"}));

    service->failLoad = false;
    // Second round: the list now loads but the report is refused. The attempt shows up in the
    // captured reports, yet the unlock must remain pending.
    service->failReport = true;
    service->StartSignIn();
    world.StepFrames(4);
    EXPECT_EQ(Reported(), (std::vector<std::string>{"lv_boss"}));
    EXPECT_TRUE(world.log.Contains("Request to submit progress failed with error. Error: service error"));
    EXPECT_EQ(handler->PendingUnlocks(), (std::vector<std::string>{"lv_boss"}));

    // Third round: both steps succeed, and only now is the pending list emptied.
    service->failReport = false;
    service->StartSignIn();
    world.StepFrames(4);
    EXPECT_TRUE(handler->PendingUnlocks().empty());
}

TEST_F(AchievementsTest, ReplacedHandlerIgnoresAnswersStillOwed) {
    Achievements::Unlock(Achievement::lv_ep);
    // No frame has passed since the unlock, so the first handler is replaced while its list
    // request is still unanswered.
    Achievements::InstallHandler(std::make_unique<MobileAchievementHandler>());
    // The fixture's pointer refers to the replaced handler and must not be used any more.
    handler = nullptr;
    world.StepFrames(4); // under ASan: the old handler's answers must not touch it
    EXPECT_TRUE(service->reports.empty());
}

TEST_F(AchievementsTest, HiddenRoomUnlocksTheSecretASecondAfterItStarts) {
    world.Spawn<DevelopRoomAchievement>();
    // The two steps lie on either side of one second: nothing is requested after 0.9, and the
    // unlock goes out by 1.1.
    world.StepSeconds(0.9f);
    EXPECT_EQ(service->loadRequests, 0);
    world.StepSeconds(0.2f);
    world.StepFrames(3);
    EXPECT_EQ(Reported(), (std::vector<std::string>{"lv_secret"}));
}

TEST_F(AchievementsTest, LoginSignsInOnceAndLogsTheOutcome) {
    service->signedIn = false;
    world.Spawn<MobileLogin>();
    world.StepFrames(3);
    EXPECT_EQ(service->signInRequests, 1);
    EXPECT_TRUE(world.log.Contains("Received auth status change event"));
    EXPECT_TRUE(world.log.Contains("Auth status: "));
    EXPECT_TRUE(world.log.Contains("Local player: Test player"));
}

TEST_F(AchievementsTest, LoginReportsARefusalAndAMissingService) {
    service->signedIn = false;
    service->signInSucceeds = false;
    world.Spawn<MobileLogin>();
    world.StepFrames(3);
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, "Failed login with error : service error"));

    service->available = false;
    world.Spawn<MobileLogin>();
    world.StepFrames(2);
    // The count is still the 1 from the refused login above, so the second login made no request
    // to an unavailable service.
    EXPECT_EQ(service->signInRequests, 1);
    EXPECT_TRUE(world.log.Contains("not available"));
}
