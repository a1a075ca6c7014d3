#include "engine/platform/DataFolder.h"
#include "engine/core/Log.h"
#include "tests/support/TempDataFolder.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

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
