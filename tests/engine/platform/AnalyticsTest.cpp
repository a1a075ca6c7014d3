#include "engine/platform/Analytics.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/platform/CapturingAnalytics.h"
#include "engine/platform/JsonLinesAnalytics.h"
#include "tests/support/TempDataFolder.h"
#include <gtest/gtest.h>
#include <memory>

using namespace engine;

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override { WallClock::SetFixed({2024, 5, 1, 10, 20, 30}); }
    void TearDown() override {
        WallClock::ClearFixed();
        Analytics::Install(nullptr);
    }
    LogCapture log;
    TempDataFolder folder;
};

TEST_F(AnalyticsTest, EventsReachTheInstalledBackEndInOrder) {
    auto capturing = std::make_unique<CapturingAnalytics>();
    CapturingAnalytics& events = *capturing;
    Analytics::Install(std::move(capturing));
    EXPECT_TRUE(Analytics::CustomEvent("custom_gameStart"));
    EXPECT_TRUE(Analytics::CustomEvent("custom_custom_enterPuzzleRoom-1", {{"floor", -1}}));
    EXPECT_FALSE(Analytics::CustomEvent(""));
    EXPECT_EQ(events.Names(),
              (std::vector<std::string>{"custom_gameStart", "custom_custom_enterPuzzleRoom-1"}));
    EXPECT_EQ(std::get<int>(events.events[1].params[0].second), -1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "without a name"));
}

TEST_F(AnalyticsTest, JsonLinesAppendsOneLinePerEvent) {
    Analytics::Install(std::make_unique<JsonLinesAnalytics>());
    Analytics::CustomEvent("custom_gameStart");
    Analytics::CustomEvent("custom_solvePuzzle9",
                           {{"floor", 24}, {"ratio", 0.5}, {"first", true}, {"by", "elevator"}});
    EXPECT_EQ(folder.Contents(JsonLinesAnalytics::kFileName),
              "{\"event\":\"custom_gameStart\",\"time\":\"2024-05-01T10:20:30\"}\n"
              "{\"event\":\"custom_solvePuzzle9\",\"time\":\"2024-05-01T10:20:30\",\"params\":"
              "{\"floor\":24,\"ratio\":0.5,\"first\":true,\"by\":\"elevator\"}}\n");
}

TEST_F(AnalyticsTest, ALineCutShortByAnEarlierCrashIsEndedFirst) {
    folder.Plant(JsonLinesAnalytics::kFileName, "{\"event\":\"custom_gam");
    JsonLinesAnalytics backEnd;
    backEnd.Send({"custom_gameStart", {}});
    EXPECT_EQ(folder.Contents(JsonLinesAnalytics::kFileName),
              "{\"event\":\"custom_gam\n{\"event\":\"custom_gameStart\",\"time\":\"2024-05-01T10:20:30\"}\n");
}

TEST_F(AnalyticsTest, AFailedAppendKeepsTheLogWhole) {
    JsonLinesAnalytics backEnd;
    backEnd.Send({"custom_gameStart", {}});
    const std::string before = folder.Contents(JsonLinesAnalytics::kFileName);
    DataFolder::InjectWriteFaultForTests(WriteFault::ShortWrite);
    backEnd.Send({"custom_solvePuzzle1", {}});
    EXPECT_EQ(folder.Contents(JsonLinesAnalytics::kFileName), before);
    EXPECT_TRUE(log.Contains(LogLevel::Error, JsonLinesAnalytics::kFileName));
}
