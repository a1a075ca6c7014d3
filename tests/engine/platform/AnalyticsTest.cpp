/*
 * Sends events through the static front and straight into the back end that writes JSON lines,
 * then compares the log file byte for byte. The clock is fixed before each test, so the time in
 * each new line is known. Clock and installed back end are shared by the whole process, so both
 * are put back afterwards. Most of the file tests plant a log first and check what an append does
 * to it, down to a torn last line, a failed write and a log that has grown past its bound.
 */
#include "engine/platform/Analytics.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/platform/CapturingAnalytics.h"
#include "engine/platform/JsonLinesAnalytics.h"
#include "tests/support/TempDataFolder.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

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
    // Ownership moves into Install below, so a reference is taken first. It is of use only while
    // this back end stays installed.
    CapturingAnalytics& events = *capturing;
    Analytics::Install(std::move(capturing));
    EXPECT_TRUE(Analytics::CustomEvent("custom_gameStart"));
    EXPECT_TRUE(Analytics::CustomEvent("custom_custom_enterPuzzleRoom-1", {{"floor", -1}}));
    // An event without a name is refused with a warning and does not reach the back end, so two
    // names are expected below.
    EXPECT_FALSE(Analytics::CustomEvent(""));
    EXPECT_EQ(events.Names(),
              (std::vector<std::string>{"custom_gameStart", "custom_custom_enterPuzzleRoom-1"}));
    // The value must still be held as an int; std::get throws if it was turned into another type.
    EXPECT_EQ(std::get<int>(events.events[1].params[0].second), -1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "without a name"));
}

TEST_F(AnalyticsTest, JsonLinesAppendsOneLinePerEvent) {
    Analytics::Install(std::make_unique<JsonLinesAnalytics>());
    Analytics::CustomEvent("custom_gameStart");
    // One value of each kind, as each is written in its own way: numbers and booleans bare, text
    // in quotes. The event before it has no values, and its line has no "params" at all.
    Analytics::CustomEvent("custom_solvePuzzle9",
                           {{"floor", 24}, {"ratio", 0.5}, {"first", true}, {"by", "elevator"}});
    EXPECT_EQ(folder.Contents(JsonLinesAnalytics::kFileName),
              "{\"event\":\"custom_gameStart\",\"time\":\"2024-05-01T10:20:30\"}\n"
              "{\"event\":\"custom_solvePuzzle9\",\"time\":\"2024-05-01T10:20:30\",\"params\":"
              "{\"floor\":24,\"ratio\":0.5,\"first\":true,\"by\":\"elevator\"}}\n");
}

TEST_F(AnalyticsTest, ALineCutShortByAnEarlierCrashIsEndedFirst) {
    // The planted piece has no line end. Without one added first, the new event would be glued to
    // it and both would be unreadable.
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
    // A short write can leave the beginning of a line in the file, so the back end has to bring
    // the log back to its former length.
    DataFolder::InjectWriteFaultForTests(WriteFault::ShortWrite);
    backEnd.Send({"custom_solvePuzzle1", {}});
    EXPECT_EQ(folder.Contents(JsonLinesAnalytics::kFileName), before);
    EXPECT_TRUE(log.Contains(LogLevel::Error, JsonLinesAnalytics::kFileName));
}

namespace {

// The time here is the one set in SetUp; the two must change together.
const std::string kStart = "{\"event\":\"custom_gameStart\",\"time\":\"2024-05-01T10:20:30\"}\n";

} // namespace

TEST_F(AnalyticsTest, EveryPlantedLogKeepsItsBytesAndGetsTheLineAppended) {
    struct Case {
        const char* what;
        std::string planted;
        std::string after; // what follows the planted bytes
    };
    // An extra line end is expected just where the planted bytes do not finish with one. The last
    // case gives its length because a string made from the bare literal would stop at the leading
    // zero byte.
    const Case cases[] = {
        {"whole lines", kStart, kStart},
        {"a byte-order mark", "\xEF\xBB\xBF" + kStart, kStart},
        {"a line torn by a kill", kStart + "{\"event\":\"cus", "\n" + kStart},
        {"lines this writer never makes", "not json\r\n[1,2]\n", kStart},
        {"bytes that are not text", std::string("\0\xff\xfe\x89PNG", 8), "\n" + kStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Plant(JsonLinesAnalytics::kFileName, c.planted);
        // Writing a new file and renaming it over the old one would change the inode, while an
        // append keeps it.
        const auto before = DataFolder::Stamp(JsonLinesAnalytics::kFileName);
        JsonLinesAnalytics backEnd;
        backEnd.Send({"custom_gameStart", {}});
        EXPECT_EQ(folder.Contents(JsonLinesAnalytics::kFileName), c.planted + c.after);
        // Appended to, not replaced.
        EXPECT_EQ(DataFolder::Stamp(JsonLinesAnalytics::kFileName)->inode, before->inode);
    }
}

TEST_F(AnalyticsTest, ALogThatIsNoRegularFileIsLeftAloneWithoutBlocking) {
    for (const char* kind : {"FIFO", "folder"}) {
        SCOPED_TRACE(kind);
        // Without this, the error from the first kind would satisfy the check for the second.
        log.Clear();
        const std::string path = folder.Path(JsonLinesAnalytics::kFileName);
        std::filesystem::remove_all(path);
        // A plain open of a FIFO for writing waits until someone reads from it, so a back end that
        // does so would hang here.
        if (std::string(kind) == "FIFO")
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        else
            std::filesystem::create_directory(path);
        JsonLinesAnalytics backEnd;
        backEnd.Send({"custom_gameStart", {}});
        EXPECT_TRUE(log.Contains(LogLevel::Error, JsonLinesAnalytics::kFileName));
        EXPECT_FALSE(std::filesystem::is_regular_file(path));
        EXPECT_TRUE(std::filesystem::exists(path));
    }
}

TEST_F(AnalyticsTest, PastItsBoundTheLogDropsItsOldestWholeLines) {
    constexpr std::uint64_t bound = 4096;
    std::string planted = "\xEF\xBB\xBF";
    int lines = 0;
    // The planted log ends at most 40 bytes below the bound and a new line has 58, so the first
    // event already goes over it.
    while (planted.size() < bound - 40)
        planted += "{\"event\":\"old" + std::to_string(lines++) + "\"}\n";
    folder.Plant(JsonLinesAnalytics::kFileName, planted);
    JsonLinesAnalytics backEnd(JsonLinesAnalytics::kFileName, bound);
    for (int i = 0; i < 3; ++i)
        backEnd.Send({"custom_gameStart", {}});

    const std::string after = folder.Contents(JsonLinesAnalytics::kFileName);
    EXPECT_LE(after.size(), bound);
    // A cut may take at most about half of the log, so that recent history is left and not each
    // event forces another cut.
    EXPECT_GE(after.size(), bound / 2);
    ASSERT_EQ(after.rfind("\xEF\xBB\xBF", 0), 0u) << "the byte-order mark stays";
    EXPECT_TRUE(after.ends_with(kStart + kStart + kStart));
    // Every line left is whole, and they are the newest ones in their order.
    std::size_t at = 3;
    // -1 means that no old line has been seen. The first one found sets the number, and each later
    // one must be exactly one higher.
    int expected = -1;
    while (at < after.size()) {
        const std::size_t end = after.find('\n', at);
        ASSERT_NE(end, std::string::npos);
        const std::string line = after.substr(at, end + 1 - at);
        if (line != kStart) {
            ASSERT_EQ(line.rfind("{\"event\":\"old", 0), 0u) << line;
            // The text before the number is 13 characters long, and stoi stops at the quote after
            // the digits.
            const int number = std::stoi(line.substr(13));
            if (expected >= 0) {
                EXPECT_EQ(number, expected);
            }
            expected = number + 1;
        }
        at = end + 1;
    }
    // Old lines are numbered from 0 to lines - 1, so one more than the last number seen equals the
    // count.
    EXPECT_EQ(expected, lines) << "the last old line is kept";
    EXPECT_TRUE(log.Contains(LogLevel::Info, "oldest lines were dropped"));
}
