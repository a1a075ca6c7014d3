#include "engine/platform/DataFolder.h"
#include "engine/core/Log.h"
#include "tests/support/TempDataFolder.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <system_error>
#include <unistd.h>
#include <utility>

using engine::DataFolder;
using engine::WriteFault;
namespace fs = std::filesystem;

class DataFolderTest : public ::testing::Test {
protected:
    engine::LogCapture log;
    TempDataFolder folder;
};

TEST_F(DataFolderTest, WritesReadsListsAndDeletes) {
    EXPECT_FALSE(DataFolder::FolderExists("saves"));
    ASSERT_TRUE(DataFolder::CreateFolder("saves/deep/er"));
    EXPECT_TRUE(DataFolder::FolderExists("saves/deep"));

    ASSERT_TRUE(DataFolder::WriteAtomic("saves/LV_S01.save", "{\n}"));
    EXPECT_TRUE(DataFolder::FileExists("saves/LV_S01.save"));
    EXPECT_FALSE(DataFolder::FileExists("saves")); // a folder is not a file
    EXPECT_EQ(DataFolder::ReadText("saves/LV_S01.save"), std::optional<std::string>("{\n}"));

    ASSERT_TRUE(DataFolder::WriteAtomic("saves/LV_S01.save", "second"));
    EXPECT_EQ(folder.Contents("saves/LV_S01.save"), "second");

    EXPECT_TRUE(DataFolder::DeleteFile("saves/LV_S01.save"));
    EXPECT_FALSE(DataFolder::FileExists("saves/LV_S01.save"));
    EXPECT_FALSE(DataFolder::DeleteFile("saves/LV_S01.save"));
    EXPECT_FALSE(DataFolder::ReadText("saves/LV_S01.save").has_value());
}

TEST_F(DataFolderTest, WriteCreatesMissingFoldersAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(DataFolder::WriteAtomic("CameraCaptures/1_x/0__PlayerPhoto.png", "png"));
    EXPECT_EQ(DataFolder::ListFiles("CameraCaptures/1_x", ".*"), std::vector<std::string>{});
    EXPECT_EQ(DataFolder::ListFiles("CameraCaptures/1_x"), std::vector<std::string>{"0__PlayerPhoto.png"});
}

TEST_F(DataFolderTest, ReadTextDropsAByteOrderMark) {
    folder.Plant("bom.txt", "\xEF\xBB\xBFkey\ttext");
    EXPECT_EQ(DataFolder::ReadText("bom.txt"), std::optional<std::string>("key\ttext"));
}

TEST_F(DataFolderTest, ListFilesMatchesThePatternSortedAndSkipsFoldersAndHiddenFiles) {
    for (const char* name : {"3__PlayerPhoto.png", "0__PlayerPhoto.png", "notes.txt", ".hidden.png", "a.PNG"})
        folder.Plant(std::string("photos/") + name, "x");
    fs::create_directories(folder.Path("photos/folder.png"));
    EXPECT_EQ(DataFolder::ListFiles("photos", "*.png"),
              (std::vector<std::string>{"0__PlayerPhoto.png", "3__PlayerPhoto.png"}));
    EXPECT_EQ(DataFolder::ListFiles("photos", "?__PlayerPhoto.*"),
              (std::vector<std::string>{"0__PlayerPhoto.png", "3__PlayerPhoto.png"}));
    EXPECT_TRUE(DataFolder::ListFiles("missing", "*.png").empty());
    EXPECT_TRUE(DataFolder::ListFiles("photos", "../*").empty());
}

TEST_F(DataFolderTest, DeleteFolderIsRecursiveButNeverTheWholeDataFolder) {
    folder.Plant("CameraCaptures/1_g/0__PlayerPhoto.png", "x");
    folder.Plant("keep.txt", "x");
    EXPECT_FALSE(DataFolder::DeleteFolder(""));
    EXPECT_FALSE(DataFolder::DeleteFolder("."));
    EXPECT_TRUE(DataFolder::FileExists("keep.txt"));
    EXPECT_TRUE(DataFolder::DeleteFolder("CameraCaptures/1_g"));
    EXPECT_FALSE(DataFolder::FolderExists("CameraCaptures/1_g"));
    EXPECT_TRUE(DataFolder::FolderExists("CameraCaptures"));
    EXPECT_FALSE(DataFolder::DeleteFolder("CameraCaptures/1_g"));
}

TEST_F(DataFolderTest, RefusesPathsThatEscape) {
    const fs::path outside =
        fs::path(folder.path).parent_path() / (fs::path(folder.path).filename().string() + "-out");
    fs::create_directories(outside);
    fs::create_symlink(outside, folder.Path("link"));
    struct Case {
        const char* path;
        bool allowed;
    };
    const Case cases[] = {
        {"saves/LV_S01.save", true},
        {"./saves//x", true},
        {"", true},
        {"..", false},
        {"../x", false},
        {"saves/../../x", false},
        {"saves/..", false},
        {"/etc/passwd", false},
        {"link/x", false},
        {"link", false},
        {"a\\..\\b", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(DataFolder::Resolve(c.path).has_value(), c.allowed);
        if (!c.allowed) {
            EXPECT_FALSE(DataFolder::WriteAtomic(c.path, "x"));
            EXPECT_FALSE(DataFolder::DeleteFolder(c.path));
        }
    }
    EXPECT_TRUE(fs::is_empty(outside));
    EXPECT_EQ(DataFolder::Resolve("./saves//x"), std::optional<std::string>(folder.path + "/saves/x"));
    const std::string withNul("a\0b", 3);
    EXPECT_FALSE(DataFolder::Resolve(withNul).has_value());
    // The link itself may go, but what it points at stays.
    fs::create_directories(outside / "inner");
    EXPECT_FALSE(DataFolder::DeleteFolder("link"));
    EXPECT_TRUE(fs::exists(outside / "inner"));
    fs::remove_all(outside);
}

class AtomicWriteFaultTest : public ::testing::TestWithParam<WriteFault> {
protected:
    engine::LogCapture log;
    TempDataFolder folder;
};

TEST_P(AtomicWriteFaultTest, AFailedWriteKeepsTheOldFileByteForByte) {
    const std::string old = std::string("old slot\0with binary\xff", 22);
    ASSERT_TRUE(DataFolder::WriteAtomic("saves/LV_S01.save", old));
    DataFolder::InjectWriteFaultForTests(GetParam());
    EXPECT_FALSE(DataFolder::WriteAtomic("saves/LV_S01.save", std::string(4096, 'n')));
    EXPECT_EQ(folder.Contents("saves/LV_S01.save"), old);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "saves/LV_S01.save"));
    EXPECT_EQ(DataFolder::ListFiles("saves", "*"), std::vector<std::string>{"LV_S01.save"});
    EXPECT_EQ(DataFolder::ListFiles("saves", ".*"), std::vector<std::string>{}); // no temporary left
    // The fault was for one write only.
    EXPECT_TRUE(DataFolder::WriteAtomic("saves/LV_S01.save", "new"));
    EXPECT_EQ(folder.Contents("saves/LV_S01.save"), "new");
}

INSTANTIATE_TEST_SUITE_P(EveryStage, AtomicWriteFaultTest,
                         ::testing::Values(WriteFault::Open, WriteFault::ShortWrite, WriteFault::Sync,
                                           WriteFault::Rename));

TEST_F(DataFolderTest, WriteIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
    ASSERT_TRUE(DataFolder::WriteAtomic("saves/LV_S01.save", "old"));
    fs::permissions(folder.Path("saves"), fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(folder.Path("saves").c_str(), W_OK) == 0)
        GTEST_SKIP() << "permissions do not bind this user";
    EXPECT_FALSE(DataFolder::WriteAtomic("saves/LV_S01.save", "new"));
    EXPECT_EQ(folder.Contents("saves/LV_S01.save"), "old");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "saves/LV_S01.save"));
}

TEST_F(DataFolderTest, WriteFailsWhereTheFolderIsAFileOrTheTargetAFolder) {
    folder.Plant("saves", "a file where the folder should be");
    EXPECT_FALSE(DataFolder::WriteAtomic("saves/LV_S01.save", "x"));
    EXPECT_EQ(folder.Contents("saves"), "a file where the folder should be");
    ASSERT_TRUE(DataFolder::CreateFolder("photos/0__PlayerPhoto.png"));
    EXPECT_FALSE(DataFolder::WriteAtomic("photos/0__PlayerPhoto.png", "x"));
    EXPECT_TRUE(DataFolder::FolderExists("photos/0__PlayerPhoto.png"));
    EXPECT_FALSE(DataFolder::WriteAtomic("", "x"));
}

TEST(DataFolderRootTest, SetRootMakesThePathAbsoluteWithoutATrailingSlash) {
    const std::string before = DataFolder::Root();
    DataFolder::SetRoot("/tmp/zad-root-test/");
    EXPECT_EQ(DataFolder::Root(), "/tmp/zad-root-test");
    DataFolder::SetRoot("relative/dir");
    EXPECT_TRUE(fs::path(DataFolder::Root()).is_absolute());
    EXPECT_TRUE(DataFolder::Root().ends_with("/relative/dir"));
    DataFolder::SetRoot(before);
}

TEST_F(DataFolderTest, AnUnreachablePathIsReportedWithTheSystemsReason) {
    // A link loop inside the folder: the path is inside, just not reachable.
    fs::create_symlink("loop", folder.Path("loop"));
    EXPECT_FALSE(DataFolder::Resolve("loop/LV_S01.save").has_value());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             std::make_error_code(std::errc::too_many_symbolic_link_levels).message()));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "leads out"));
}

TEST_F(DataFolderTest, AnUnreadableFolderIsReportedWithTheSystemsReason) {
    ASSERT_TRUE(DataFolder::CreateFolder("saves"));
    fs::permissions(folder.Path("saves"), fs::perms::none);
    if (::access(folder.Path("saves").c_str(), R_OK | X_OK) == 0)
        GTEST_SKIP() << "permissions do not bind this user";
    EXPECT_FALSE(DataFolder::FileExists("saves/LV_S01.save"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "saves/LV_S01.save"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, std::make_error_code(std::errc::permission_denied).message()));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "leads out"));
}

TEST_F(DataFolderTest, RawReadsKeepEveryByteAndLargeFilesReadWhole) {
    const std::string bom = "\xEF\xBB\xBF{\"a\": 1}";
    folder.Plant("prefs.json", bom);
    EXPECT_EQ(DataFolder::ReadRaw("prefs.json"), std::optional<std::string>(bom));
    std::string big(3 * 1024 * 1024 + 17, 'x');
    big[12345] = '\0';
    folder.Plant("big.save", big);
    const std::uint64_t before = DataFolder::FilesReadForTests();
    EXPECT_EQ(DataFolder::ReadRaw("big.save"), std::optional<std::string>(big));
    auto bytes = DataFolder::ReadBytes("big.save");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), big.size());
    EXPECT_EQ(DataFolder::FilesReadForTests(), before + 2);
    EXPECT_FALSE(DataFolder::ReadRaw("missing.save").has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0); // a missing file is no error
}

TEST_F(DataFolderTest, AStampChangesWithEveryWriteAndOnlyThen) {
    EXPECT_FALSE(DataFolder::Stamp("saves/LV_S01.save").has_value());
    ASSERT_TRUE(DataFolder::WriteAtomic("saves/LV_S01.save", "one"));
    const auto first = DataFolder::Stamp("saves/LV_S01.save");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size, 3u);
    DataFolder::ReadText("saves/LV_S01.save");
    EXPECT_EQ(DataFolder::Stamp("saves/LV_S01.save"), first);
    // Same size, written at once: still another version of the file.
    ASSERT_TRUE(DataFolder::WriteAtomic("saves/LV_S01.save", "two"));
    EXPECT_NE(DataFolder::Stamp("saves/LV_S01.save"), first);
    EXPECT_FALSE(DataFolder::Stamp("saves").has_value());
}

TEST(DataFolderSweepTest, TheFirstUseRemovesTemporaryFilesOfDeadWritesOnly) {
    engine::LogCapture log;
    TempDataFolder folder;
    const std::string self = std::to_string(::getpid());
    const std::string dead = "99999999"; // above any process id the system hands out
    const char* stale[] = {".LV_S01.save.{dead}.3.tmp", ".prefs.json.{self}.1.tmp",
                           "CameraCaptures/1_g/.0__PlayerPhoto.png.{dead}.12.tmp"};
    const char* kept[] = {".LV_S02.save.1.4.tmp", // process 1 is alive
                          ".hidden.png",          "LV_S01.save", "LV_S01.save.99999999.3.tmp",
                          ".x.y.z.tmp",           "..1.2.tmp"};
    auto named = [&](std::string name) {
        for (auto [mark, value] : {std::pair{"{dead}", dead}, std::pair{"{self}", self}})
            if (auto at = name.find(mark); at != std::string::npos) name.replace(at, 6, value);
        return name;
    };
    for (const char* name : stale)
        folder.Plant("saves/" + named(name), "half a write");
    for (const char* name : kept)
        folder.Plant("saves/" + named(name), "x");

    EXPECT_FALSE(DataFolder::FileExists("saves/LV_S03.save")); // the first use of this folder
    for (const char* name : stale)
        EXPECT_FALSE(fs::exists(folder.Path("saves/" + named(name)))) << name;
    for (const char* name : kept)
        EXPECT_TRUE(fs::exists(folder.Path("saves/" + named(name)))) << name;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Removed 3 temporary files"));

    // Only once per folder: a later one is a write in flight of another run, or its own business.
    folder.Plant("saves/" + named(stale[0]), "x");
    EXPECT_FALSE(DataFolder::FileExists("saves/LV_S03.save"));
    EXPECT_TRUE(fs::exists(folder.Path("saves/" + named(stale[0]))));
}
