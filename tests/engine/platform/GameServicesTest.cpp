/*
 * Drives two game-service back ends, one that keeps achievements in a file in the data folder and
 * one that records requests in memory, through sign-in, progress reports and loading. Answers are
 * delivered when TestWorld steps a frame, not inside the call, so the tests make requests, call
 * StepFrames and then read what their lambdas captured. The local back end accepts reports only
 * after StartSignIn and a further frame. Failures arrive as answers with success false or an error
 * text, not as exceptions.
 */
#include "engine/platform/GameServices.h"
#include "engine/platform/CapturingGameServices.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/LocalGameServices.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/TestWorld.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sys/stat.h>

using namespace engine;

class GameServicesTest : public ::testing::Test {
protected:
    TestWorld world;
    // Refers into world, so world must stay declared above it: members are initialised in
    // declaration order.
    TempDataFolder& folder = world.dataFolder;
};

TEST_F(GameServicesTest, LocalSignInIsAnnouncedOnTheNextFrame) {
    LocalGameServices services;
    std::vector<AuthStatusChange> changes;
    // Declared after changes, so it is destroyed first and the lambda's reference does not outlive
    // the vector.
    Subscription s =
        services.AuthStatusChanged.Subscribe([&](const AuthStatusChange& c) { changes.push_back(c); });
    EXPECT_TRUE(services.IsAvailable());
    EXPECT_FALSE(services.IsSignedIn());
    services.StartSignIn();
    services.StartSignIn(); // one sign-in in flight at a time
    EXPECT_TRUE(changes.empty());
    world.StepFrames(1);
    // Two StartSignIn calls before the frame give one change: the second joins the sign-in already
    // under way and queues no announcement of its own.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].status, AuthStatus::SignedIn);
    EXPECT_EQ(changes[0].localPlayer, LocalGameServices::kLocalPlayer);
    EXPECT_TRUE(changes[0].error.empty());
    EXPECT_TRUE(services.IsSignedIn());
}

TEST_F(GameServicesTest, LocalAchievementsAreKeptInTheDataFolder) {
    {
        // The inner scope destroys this back end before the next one is made, so what the second
        // one lists can only have come from the file.
        LocalGameServices services;
        services.StartSignIn();
        world.StepFrames(1);
        std::vector<ReportAnswer> answers;
        services.ReportProgress("lv_ch1", 100.0, [&](const ReportAnswer& a) { answers.push_back(a); });
        services.ReportProgress("lv_fish", 40.0, [&](const ReportAnswer& a) { answers.push_back(a); });
        // A report lower than the stored 40 still gets a success answer; it just does not lower
        // the stored value.
        services.ReportProgress("lv_fish", 10.0, [&](const ReportAnswer& a) { answers.push_back(a); });
        EXPECT_TRUE(answers.empty());
        world.StepFrames(1);
        ASSERT_EQ(answers.size(), 3u);
        for (const ReportAnswer& a : answers)
            EXPECT_TRUE(a.success) << a.error;
    }
    LocalGameServices again;
    again.StartSignIn();
    world.StepFrames(1);
    std::optional<AchievementsAnswer> answer;
    again.LoadAchievements([&](const AchievementsAnswer& a) { answer = a; });
    EXPECT_FALSE(answer.has_value());
    world.StepFrames(1);
    ASSERT_TRUE(answer && answer->success);
    // Three reports leave two entries, because both lv_fish reports update the same one.
    ASSERT_EQ(answer->achievements.size(), 2u);
    EXPECT_EQ(answer->achievements[0].id, "lv_ch1");
    EXPECT_TRUE(answer->achievements[0].completed);
    EXPECT_EQ(answer->achievements[1].id, "lv_fish");
    EXPECT_FALSE(answer->achievements[1].completed);
    EXPECT_EQ(answer->achievements[1].percent, 40.0); // progress never goes back
}

TEST_F(GameServicesTest, LocalRefusesWhileSignedOutAndKeepsADamagedFile) {
    LocalGameServices services;
    std::optional<ReportAnswer> report;
    services.ReportProgress("lv_ch1", 100.0, [&](const ReportAnswer& a) { report = a; });
    world.StepFrames(1);
    ASSERT_TRUE(report);
    EXPECT_FALSE(report->success);
    // A refused report must not create the file either.
    EXPECT_FALSE(DataFolder::FileExists(LocalGameServices::kFileName));

    services.StartSignIn();
    world.StepFrames(1);
    // Planted after the sign-in has finished, so the refusals below come from the cut-off JSON and
    // not from being signed out.
    folder.Plant(LocalGameServices::kFileName, "{\"achievements\": [");
    std::optional<AchievementsAnswer> load;
    services.LoadAchievements([&](const AchievementsAnswer& a) { load = a; });
    services.ReportProgress("lv_ch2", 100.0, [&](const ReportAnswer& a) { report = a; });
    world.StepFrames(1);
    ASSERT_TRUE(load);
    EXPECT_FALSE(load->success);
    EXPECT_FALSE(load->error.empty());
    EXPECT_FALSE(report->success);
    // The damaged bytes must survive the report: writing a fresh list with only lv_ch2 would
    // destroy whatever could still be recovered from the file.
    EXPECT_EQ(folder.Contents(LocalGameServices::kFileName), "{\"achievements\": [");
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, LocalGameServices::kFileName));
}

TEST_F(GameServicesTest, LocalLeavesAnAchievementsFileItCannotReadAlone) {
    LocalGameServices services;
    services.StartSignIn();
    world.StepFrames(1);
    const std::string path = folder.Path(LocalGameServices::kFileName);
    struct Case {
        const char* what;
        // Text the logged error must contain; it also selects which kind of file the loop sets up.
        std::string told;
    };
    const Case cases[] = {
        {"a FIFO", "FIFO"},
        {"past the bound", std::to_string(LocalGameServices::kMaxFileBytes + 1) + " bytes"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the error logged for the FIFO could satisfy the file name check of the
        // second case.
        world.log.Clear();
        // On the first pass nothing is there yet; remove then returns false and does not throw.
        std::filesystem::remove(path);
        if (c.told == "FIFO") {
            // Opening a FIFO for reading normally blocks until a writer appears, so a back end
            // that simply opened the path would hang the test instead of failing it.
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        } else {
            folder.Plant(LocalGameServices::kFileName, "{\"achievements\": []}");
            // Grows the small valid document to one byte past the limit, the smallest size that
            // has to be refused. The error is expected to state that size in bytes.
            std::filesystem::resize_file(path, LocalGameServices::kMaxFileBytes + 1);
        }
        std::optional<ReportAnswer> report;
        services.ReportProgress("lv_ch1", 100.0, [&](const ReportAnswer& a) { report = a; });
        world.StepFrames(1);
        ASSERT_TRUE(report);
        EXPECT_FALSE(report->success);
        EXPECT_TRUE(world.log.Contains(LogLevel::Error, LocalGameServices::kFileName));
        EXPECT_TRUE(world.log.Contains(LogLevel::Error, c.told));
        if (c.told == "FIFO") {
            // A save that replaced the path would leave a regular file here, even if the answer
            // had reported failure.
            EXPECT_TRUE(std::filesystem::is_fifo(path)) << "it was written over";
        } else {
            EXPECT_EQ(std::filesystem::file_size(path), LocalGameServices::kMaxFileBytes + 1);
        }
    }
}

TEST_F(GameServicesTest, LocalReportsAFailedWrite) {
    LocalGameServices services;
    services.StartSignIn();
    world.StepFrames(1);
    // Set just before the report, so the write of the achievements file is the one that meets the
    // fault.
    DataFolder::InjectWriteFaultForTests(WriteFault::Sync);
    std::optional<ReportAnswer> report;
    services.ReportProgress("lv_ch1", 100.0, [&](const ReportAnswer& a) { report = a; });
    world.StepFrames(1);
    ASSERT_TRUE(report);
    EXPECT_FALSE(report->success);
    // No earlier file existed, so a failed write must leave nothing under the final name, not even
    // a partial file.
    EXPECT_FALSE(DataFolder::FileExists(LocalGameServices::kFileName));
}

TEST_F(GameServicesTest, CapturingAnswersOnTheNextFrameAndCanFail) {
    CapturingGameServices services;
    // No StartSignIn is needed here: this back end starts out signed in, and its list can be
    // filled directly.
    services.achievements = {{"lv_ch1", true, 100.0}};
    std::vector<std::string> calls;
    services.LoadAchievements([&](const AchievementsAnswer& a) {
        calls.push_back(a.success ? "listed " + std::to_string(a.achievements.size()) : "error");
    });
    services.ReportProgress("lv_ch2", 100.0,
                            [&](const ReportAnswer& a) { calls.push_back(a.success ? "ok" : a.error); });
    EXPECT_TRUE(calls.empty());
    world.StepFrames(1);
    // Answers come in call order. The load lists 1 entry although lv_ch2 was reported before the
    // same frame, so that report is not yet in the list it was given.
    EXPECT_EQ(calls, (std::vector<std::string>{"listed 1", "ok"}));
    ASSERT_EQ(services.achievements.size(), 2u);
    EXPECT_TRUE(services.achievements[1].completed);

    calls.clear();
    services.failLoad = true;
    services.failReport = true;
    services.errorText = "boom";
    services.LoadAchievements(
        [&](const AchievementsAnswer& a) { calls.push_back(a.success ? "listed" : a.error); });
    services.ReportProgress("lv_ch3", 100.0,
                            [&](const ReportAnswer& a) { calls.push_back(a.success ? "ok" : a.error); });
    world.StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"boom", "boom"}));
    // The failed lv_ch3 report is recorded next to lv_ch2, so reports holds what was asked for,
    // not what succeeded. loadRequests likewise counts the failed load.
    EXPECT_EQ(services.reports.size(), 2u);
    EXPECT_EQ(services.loadRequests, 2);
}

TEST_F(GameServicesTest, CapturingSignedOutRefusesAndSignInCanFail) {
    CapturingGameServices services;
    services.signedIn = false;
    services.signInSucceeds = false;
    services.errorText = "no account";
    std::vector<AuthStatusChange> changes;
    Subscription s =
        services.AuthStatusChanged.Subscribe([&](const AuthStatusChange& c) { changes.push_back(c); });
    std::optional<ReportAnswer> report;
    services.ReportProgress("lv_ch1", 100.0, [&](const ReportAnswer& a) { report = a; });
    services.StartSignIn();
    world.StepFrames(1);
    ASSERT_TRUE(report);
    EXPECT_FALSE(report->success);
    // A failed sign-in is announced through the same event as a successful one, with the reason in
    // error.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].error, "no account");
    EXPECT_FALSE(services.IsSignedIn());

    services.signInSucceeds = true;
    // A failed attempt must not block a later one; both are counted in signInRequests.
    services.StartSignIn();
    world.StepFrames(1);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].status, AuthStatus::SignedIn);
    EXPECT_EQ(changes[1].localPlayer, "Test player");
    EXPECT_TRUE(services.IsSignedIn());
    EXPECT_EQ(services.signInRequests, 2);
}

TEST_F(GameServicesTest, AnswersOfADestroyedBackEndAreDropped) {
    bool called = false;
    {
        // Destroyed with a load and a sign-in still waiting for their frame; neither may run
        // against the dead object.
        auto services = std::make_unique<CapturingGameServices>();
        services->LoadAchievements([&](const AchievementsAnswer&) { called = true; });
        services->StartSignIn();
    }
    // One frame more than an answer normally takes, so a late delivery would be caught too.
    world.StepFrames(2);
    EXPECT_FALSE(called);
}

TEST_F(GameServicesTest, TheInstalledBackEndIsReplaceable) {
    EXPECT_NE(dynamic_cast<LocalGameServices*>(&GameServices::Installed()), nullptr);
    auto capturing = std::make_unique<CapturingGameServices>();
    // Install takes over the unique_ptr, so the address is kept here for the comparison. It is not
    // used after the next Install.
    CapturingGameServices* raw = capturing.get();
    GameServices::Install(std::move(capturing));
    EXPECT_EQ(&GameServices::Installed(), raw);
    // Installing null brings the local back end back, so Installed can still return a reference,
    // and later tests find the default in place.
    GameServices::Install(nullptr);
    EXPECT_NE(dynamic_cast<LocalGameServices*>(&GameServices::Installed()), nullptr);
}
