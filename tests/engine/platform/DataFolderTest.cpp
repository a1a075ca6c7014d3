/*
 * Runs the data folder's calls against a temporary folder on the real disk, with links,
 * permissions, pipes and sockets made by the system itself. Each path goes through one resolving
 * step that keeps it inside the root; on top of that, writes replace a file as a whole, appends
 * extend it in place and reads stop at a size limit. Failures come back as false or an empty
 * optional. The captured log is checked as closely as the results, because which failures are
 * told, how often and at what level is part of the behaviour.
 */
#include "engine/platform/DataFolder.h"
#include "engine/core/Log.h"
#include "tests/support/TempDataFolder.h"
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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
    // Missing parents are made too, which the check of the middle folder shows.
    ASSERT_TRUE(DataFolder::CreateFolder("saves/deep/er"));
    EXPECT_TRUE(DataFolder::FolderExists("saves/deep"));

    ASSERT_TRUE(DataFolder::WriteAtomic("saves/LV_S01.save", "{\n}"));
    EXPECT_TRUE(DataFolder::FileExists("saves/LV_S01.save"));
    EXPECT_FALSE(DataFolder::FileExists("saves")); // a folder is not a file
    EXPECT_EQ(DataFolder::ReadText("saves/LV_S01.save"), std::optional<std::string>("{\n}"));

    // The second write replaces the first as a whole; nothing of the old text stays.
    ASSERT_TRUE(DataFolder::WriteAtomic("saves/LV_S01.save", "second"));
    EXPECT_EQ(folder.Contents("saves/LV_S01.save"), "second");

    EXPECT_TRUE(DataFolder::DeleteFile("saves/LV_S01.save"));
    EXPECT_FALSE(DataFolder::FileExists("saves/LV_S01.save"));
    // Deleting a file that is not there gives false.
    EXPECT_FALSE(DataFolder::DeleteFile("saves/LV_S01.save"));
    // A missing file gives no value, which callers can tell from the empty text of an empty file.
    EXPECT_FALSE(DataFolder::ReadText("saves/LV_S01.save").has_value());
}

TEST_F(DataFolderTest, WriteCreatesMissingFoldersAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(DataFolder::WriteAtomic("CameraCaptures/1_x/0__PlayerPhoto.png", "png"));
    // A pattern that begins with a dot reaches hidden files, which the default pattern skips.
    // Temporary files have such names, so one left behind would show here and not in the next
    // check.
    EXPECT_EQ(DataFolder::ListFiles("CameraCaptures/1_x", ".*"), std::vector<std::string>{});
    EXPECT_EQ(DataFolder::ListFiles("CameraCaptures/1_x"), std::vector<std::string>{"0__PlayerPhoto.png"});
}

TEST_F(DataFolderTest, ReadTextDropsAByteOrderMark) {
    // Left in place, the three bytes of the mark would become part of the first key, and a lookup
    // of "key" would fail.
    folder.Plant("bom.txt", "\xEF\xBB\xBFkey\ttext");
    EXPECT_EQ(DataFolder::ReadText("bom.txt"), std::optional<std::string>("key\ttext"));
}

TEST_F(DataFolderTest, ListFilesMatchesThePatternSortedAndSkipsFoldersAndHiddenFiles) {
    // The files are planted out of order to show the sorting. "a.PNG" stays out of the results
    // below because the pattern tells capital letters from small ones.
    for (const char* name : {"3__PlayerPhoto.png", "0__PlayerPhoto.png", "notes.txt", ".hidden.png", "a.PNG"})
        folder.Plant(std::string("photos/") + name, "x");
    // The name fits the pattern, so just the check for a regular file keeps it out.
    fs::create_directories(folder.Path("photos/folder.png"));
    EXPECT_EQ(DataFolder::ListFiles("photos", "*.png"),
              (std::vector<std::string>{"0__PlayerPhoto.png", "3__PlayerPhoto.png"}));
    EXPECT_EQ(DataFolder::ListFiles("photos", "?__PlayerPhoto.*"),
              (std::vector<std::string>{"0__PlayerPhoto.png", "3__PlayerPhoto.png"}));
    EXPECT_TRUE(DataFolder::ListFiles("missing", "*.png").empty());
    // A pattern is matched against names within the folder; it cannot lead to another one.
    EXPECT_TRUE(DataFolder::ListFiles("photos", "../*").empty());
}

TEST_F(DataFolderTest, DeleteFolderIsRecursiveButNeverTheWholeDataFolder) {
    folder.Plant("CameraCaptures/1_g/0__PlayerPhoto.png", "x");
    folder.Plant("keep.txt", "x");
    // An empty path and "." both mean the root itself, which must not be deleted.
    EXPECT_FALSE(DataFolder::DeleteFolder(""));
    EXPECT_FALSE(DataFolder::DeleteFolder("."));
    EXPECT_TRUE(DataFolder::FileExists("keep.txt"));
    EXPECT_TRUE(DataFolder::DeleteFolder("CameraCaptures/1_g"));
    EXPECT_FALSE(DataFolder::FolderExists("CameraCaptures/1_g"));
    // Just the named folder goes; its parent stays, even when empty.
    EXPECT_TRUE(DataFolder::FolderExists("CameraCaptures"));
    EXPECT_FALSE(DataFolder::DeleteFolder("CameraCaptures/1_g"));
}

TEST_F(DataFolderTest, RefusesPathsThatEscape) {
    // The outside folder lies next to the root and its name begins with the root's full name, so a
    // check that merely compares leading characters would take it for a path inside.
    const fs::path outside =
        fs::path(folder.path).parent_path() / (fs::path(folder.path).filename().string() + "-out");
    fs::create_directories(outside);
    fs::create_symlink(outside, folder.Path("link"));
    struct Case {
        const char* path;
        bool allowed;
    };
    // "saves/.." is refused although it would end at the root, and so is a backslash, although it
    // is an ordinary character in names here. The empty path is allowed and means the root.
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
        // The calls that change the disk must refuse the same paths as Resolve does.
        if (!c.allowed) {
            EXPECT_FALSE(DataFolder::WriteAtomic(c.path, "x"));
            EXPECT_FALSE(DataFolder::DeleteFolder(c.path));
        }
    }
    EXPECT_TRUE(fs::is_empty(outside));
    EXPECT_EQ(DataFolder::Resolve("./saves//x"), std::optional<std::string>(folder.path + "/saves/x"));
    // The system's file calls end a name at a zero byte and would open "a", which is not the name
    // that was checked.
    const std::string withNul("a\0b", 3);
    EXPECT_FALSE(DataFolder::Resolve(withNul).has_value());
    // The link itself may go, but what it points at stays.
    fs::create_directories(outside / "inner");
    EXPECT_FALSE(DataFolder::DeleteFolder("link"));
    EXPECT_TRUE(fs::exists(outside / "inner"));
    // This folder is outside the temporary root, so the test removes it by hand.
    fs::remove_all(outside);
}

class AtomicWriteFaultTest : public ::testing::TestWithParam<WriteFault> {
protected:
    engine::LogCapture log;
    TempDataFolder folder;
};

TEST_P(AtomicWriteFaultTest, AFailedWriteKeepsTheOldFileByteForByte) {
    // The length is given because a string made from the bare literal would end at the zero byte
    // after "old slot". The 22 bytes also count the literal's closing zero.
    const std::string old = std::string("old slot\0with binary\xff", 22);
    ASSERT_TRUE(DataFolder::WriteAtomic("saves/LV_S01.save", old));
    // The fault is armed after the first write, so it strikes the second.
    DataFolder::InjectWriteFaultForTests(GetParam());
    EXPECT_FALSE(DataFolder::WriteAtomic("saves/LV_S01.save", std::string(4096, 'n')));
    EXPECT_EQ(folder.Contents("saves/LV_S01.save"), old);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "saves/LV_S01.save"));
    // The old file must be the one thing left in the folder, whatever stage the write had reached.
    EXPECT_EQ(DataFolder::ListFiles("saves", "*"), std::vector<std::string>{"LV_S01.save"});
    EXPECT_EQ(DataFolder::ListFiles("saves", ".*"), std::vector<std::string>{}); // no temporary left
    // The fault was for one write only.
    EXPECT_TRUE(DataFolder::WriteAtomic("saves/LV_S01.save", "new"));
    EXPECT_EQ(folder.Contents("saves/LV_S01.save"), "new");
}

// The stages leave different things behind: a fault at opening leaves nothing to clear away, while
// one at the renaming comes when a complete temporary file is already there.
INSTANTIATE_TEST_SUITE_P(EveryStage, AtomicWriteFaultTest,
                         ::testing::Values(WriteFault::Open, WriteFault::ShortWrite, WriteFault::Sync,
                                           WriteFault::Rename));

TEST_F(DataFolderTest, WriteIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
    ASSERT_TRUE(DataFolder::WriteAtomic("saves/LV_S01.save", "old"));
    // Without the right to write, the folder takes no new entry, so the temporary file cannot be
    // made. The old file itself is not locked.
    fs::permissions(folder.Path("saves"), fs::perms::owner_read | fs::perms::owner_exec);
    // Root may write in spite of the permissions, and the failure tested here would not occur.
    if (::access(folder.Path("saves").c_str(), W_OK) == 0)
        GTEST_SKIP() << "permissions do not bind this user";
    EXPECT_FALSE(DataFolder::WriteAtomic("saves/LV_S01.save", "new"));
    EXPECT_EQ(folder.Contents("saves/LV_S01.save"), "old");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "saves/LV_S01.save"));
}

TEST_F(DataFolderTest, WriteFailsWhereTheFolderIsAFileOrTheTargetAFolder) {
    // A file stands where a folder is needed. It must not be removed to make room.
    folder.Plant("saves", "a file where the folder should be");
    EXPECT_FALSE(DataFolder::WriteAtomic("saves/LV_S01.save", "x"));
    EXPECT_EQ(folder.Contents("saves"), "a file where the folder should be");
    // Here the target itself is a folder, and a file cannot be renamed over one.
    ASSERT_TRUE(DataFolder::CreateFolder("photos/0__PlayerPhoto.png"));
    EXPECT_FALSE(DataFolder::WriteAtomic("photos/0__PlayerPhoto.png", "x"));
    EXPECT_TRUE(DataFolder::FolderExists("photos/0__PlayerPhoto.png"));
    // The empty path resolves to the root, which is allowed as a path but cannot be written as a
    // file.
    EXPECT_FALSE(DataFolder::WriteAtomic("", "x"));
}

TEST(DataFolderRootTest, SetRootMakesThePathAbsoluteWithoutATrailingSlash) {
    // The root is shared by the whole process, so the former one is kept and set again at the end.
    const std::string before = DataFolder::Root();
    DataFolder::SetRoot("/tmp/zad-root-test/");
    EXPECT_EQ(DataFolder::Root(), "/tmp/zad-root-test");
    // A relative root is turned into an absolute one when it is set, so a later change of the
    // working directory does not move the folder.
    DataFolder::SetRoot("relative/dir");
    EXPECT_TRUE(fs::path(DataFolder::Root()).is_absolute());
    EXPECT_TRUE(DataFolder::Root().ends_with("/relative/dir"));
    DataFolder::SetRoot(before);
}

TEST_F(DataFolderTest, AnUnreachablePathIsReportedWithTheSystemsReason) {
    // A link loop inside the folder: the path is inside, just not reachable.
    fs::create_symlink("loop", folder.Path("loop"));
    EXPECT_FALSE(DataFolder::Resolve("loop/LV_S01.save").has_value());
    // The expected text is taken from the system's own error code, so the test does not depend on
    // how a platform words it.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             std::make_error_code(std::errc::too_many_symbolic_link_levels).message()));
    // An escape from the folder has a message of its own, which would send the reader after the
    // wrong cause here.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "leads out"));
}

TEST_F(DataFolderTest, AnUnreadableFolderIsReportedWithTheSystemsReason) {
    ASSERT_TRUE(DataFolder::CreateFolder("saves"));
    // With no permissions at all, the system cannot even say whether a file is in there.
    fs::permissions(folder.Path("saves"), fs::perms::none);
    if (::access(folder.Path("saves").c_str(), R_OK | X_OK) == 0)
        GTEST_SKIP() << "permissions do not bind this user";
    // The answer is the same false as for a missing file, so the log is what tells the two apart.
    EXPECT_FALSE(DataFolder::FileExists("saves/LV_S01.save"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "saves/LV_S01.save"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, std::make_error_code(std::errc::permission_denied).message()));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "leads out"));
}

TEST_F(DataFolderTest, RawReadsKeepEveryByteAndLargeFilesReadWhole) {
    const std::string bom = "\xEF\xBB\xBF{\"a\": 1}";
    folder.Plant("prefs.json", bom);
    // Unlike ReadText, a raw read keeps the mark, so the bytes can be compared with the file or
    // written back.
    EXPECT_EQ(DataFolder::ReadRaw("prefs.json"), std::optional<std::string>(bom));
    // The odd 17 bytes make the size no multiple of a usual buffer, so a last, partly filled block
    // has to be read too.
    std::string big(3 * 1024 * 1024 + 17, 'x');
    // A zero byte in the middle would cut the text short if it were handled as a C string.
    big[12345] = '\0';
    folder.Plant("big.save", big);
    const std::uint64_t before = DataFolder::FilesReadForTests();
    EXPECT_EQ(DataFolder::ReadRaw("big.save"), std::optional<std::string>(big));
    auto bytes = DataFolder::ReadBytes("big.save");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), big.size());
    // Two reads count as two, however many blocks each one took.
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
    // Reading leaves the stamp as it was.
    EXPECT_EQ(DataFolder::Stamp("saves/LV_S01.save"), first);
    // Same size, written at once: still another version of the file.
    ASSERT_TRUE(DataFolder::WriteAtomic("saves/LV_S01.save", "two"));
    // Both texts have 3 bytes, so the size cannot tell the versions apart and another part of the
    // stamp has to.
    EXPECT_NE(DataFolder::Stamp("saves/LV_S01.save"), first);
    // A folder gets no stamp, just like a missing file.
    EXPECT_FALSE(DataFolder::Stamp("saves").has_value());
}

TEST(DataFolderSweepTest, TheFirstUseRemovesTemporaryFilesOfDeadWritesOnly) {
    engine::LogCapture log;
    TempDataFolder folder;
    const std::string self = std::to_string(::getpid());
    const std::string dead = "99999999"; // above any process id the system hands out
    // A temporary name is a dot, the target's name, a process id, a number and ".tmp". One with
    // this process's own id counts as dead as well, because the folder is used here for the first
    // time and no write of this run can be under way.
    const char* stale[] = {".LV_S01.save.{dead}.3.tmp", ".prefs.json.{self}.1.tmp",
                           "CameraCaptures/1_g/.0__PlayerPhoto.png.{dead}.12.tmp"};
    // Each of these misses one condition: the process is alive, the ending is another, the leading
    // dot is missing, the id and number are not digits, or the target's name is empty.
    const char* kept[] = {".LV_S02.save.1.4.tmp", // process 1 is alive
                          ".hidden.png",          "LV_S01.save", "LV_S01.save.99999999.3.tmp",
                          ".x.y.z.tmp",           "..1.2.tmp"};
    auto named = [&](std::string name) {
        // Both marks are six characters long, hence the 6 in the replacement.
        for (auto [mark, value] : {std::pair{"{dead}", dead}, std::pair{"{self}", self}})
            if (auto at = name.find(mark); at != std::string::npos) name.replace(at, 6, value);
        return name;
    };
    for (const char* name : stale)
        folder.Plant("saves/" + named(name), "half a write");
    for (const char* name : kept)
        folder.Plant("saves/" + named(name), "x");

    // Even a question about a file that does not exist counts as use and starts the sweep, which
    // also goes into subfolders.
    EXPECT_FALSE(DataFolder::FileExists("saves/LV_S03.save")); // the first use of this folder
    for (const char* name : stale)
        EXPECT_FALSE(fs::exists(folder.Path("saves/" + named(name)))) << name;
    for (const char* name : kept)
        EXPECT_TRUE(fs::exists(folder.Path("saves/" + named(name)))) << name;
    // The count matches the three stale names above; the kept ones are not in it.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Removed 3 temporary files"));

    // Only once per folder: a later one is a write in flight of another run, or its own business.
    folder.Plant("saves/" + named(stale[0]), "x");
    // The file planted again has the same dead id as before, so it stays just because the folder
    // has already been swept.
    EXPECT_FALSE(DataFolder::FileExists("saves/LV_S03.save"));
    EXPECT_TRUE(fs::exists(folder.Path("saves/" + named(stale[0]))));
}

namespace {

// Something other than a regular file at `path`, as a user or another program might leave there.
bool PlantOddFile(const std::string& kind, const std::string& path) {
    fs::create_directories(fs::path(path).parent_path());
    if (kind == "FIFO") return ::mkfifo(path.c_str(), 0644) == 0;
    if (kind == "folder") return fs::create_directory(path);
    if (kind == "socket") {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // sun_path is a short array of fixed size, and a longer path would be written past its end
        // by the copy below. The caller's assertion then stops the test.
        if (fd < 0 || path.size() >= sizeof address.sun_path) return false;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        // Binding is what creates the socket's file at the path.
        const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        // The file stays on disk after the descriptor is closed, as only removing it by name would
        // take it away.
        return bound;
    }
    return false;
}

} // namespace

TEST_F(DataFolderTest, WhatIsNotARegularFileIsRefusedWithoutBlockingAndNeverWrittenOver) {
    struct Case {
        const char* kind;
        bool logged; // a folder is simply no file
    };
    const Case cases[] = {{"FIFO", true}, {"socket", true}, {"folder", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        log.Clear();
        // Each kind gets a folder of its own, so one odd file does not stand in the way of the
        // next.
        const std::string name = std::string("odd-") + c.kind + "/analytics.jsonl";
        ASSERT_TRUE(PlantOddFile(c.kind, folder.Path(name)));
        engine::ReadFailure failure = engine::ReadFailure::None;
        // A plain open of a FIFO for reading waits for a writer, so the kind of file has to be
        // found out without waiting.
        EXPECT_FALSE(DataFolder::ReadRaw(name, DataFolder::kDefaultReadLimit, &failure).has_value());
        EXPECT_EQ(failure, engine::ReadFailure::NotRegular);
        EXPECT_FALSE(DataFolder::ReadText(name).has_value());
        EXPECT_FALSE(DataFolder::ReadBytes(name).has_value());
        EXPECT_FALSE(DataFolder::ReadPart(name, 0, 10).has_value());
        // Checked before the writes below, whose own errors would blur the result for a folder.
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, name), c.logged);

        // A rename replaces a FIFO or a socket without complaint, so the write has to look at the
        // target beforehand.
        EXPECT_FALSE(DataFolder::WriteAtomic(name, "{}"));
        EXPECT_FALSE(DataFolder::AppendLine(name, "{}"));
        std::error_code ec;
        // symlink_status looks at the entry itself and does not open it, so it cannot block on the
        // FIFO.
        const fs::file_status status = fs::symlink_status(folder.Path(name), ec);
        EXPECT_FALSE(fs::is_regular_file(status)) << "it was written over";
        EXPECT_TRUE(fs::exists(status));
    }
}

TEST_F(DataFolderTest, AFileOverItsBoundIsRefusedNamingItsSizeAndLeftOnDisk) {
    // Sparse, so the giant costs no disk.
    ASSERT_TRUE(DataFolder::WriteAtomic("saves/LV_S01.save", "{}"));
    // Truncate also lengthens a file. The 64-bit type is needed because 50 shifted left by 30 does
    // not fit an int.
    ASSERT_EQ(::truncate(folder.Path("saves/LV_S01.save").c_str(), std::int64_t{50} << 30), 0);
    struct Case {
        const char* name;
        std::uint64_t size; // 0: the giant planted above
        std::uint64_t limit;
        bool read;
    };
    // The limit itself is still allowed: 1000 bytes pass a limit of 1000 and 1001 do not. An empty
    // file is a successful read of nothing, even with a limit of 0.
    const Case cases[] = {
        {"saves/LV_S01.save", 0, 8 << 20, false},
        {"at.json", 1000, 1000, true},
        {"over.json", 1001, 1000, false},
        {"empty.json", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // A size of 0 marks the giant, which must not be planted over, so the empty file has to be
        // told apart by its name.
        if (c.size > 0 || std::string(c.name) == "empty.json") folder.Plant(c.name, std::string(c.size, 'x'));
        const std::uint64_t onDisk = fs::file_size(folder.Path(c.name));
        engine::ReadFailure failure = engine::ReadFailure::None;
        const std::optional<std::string> bytes = DataFolder::ReadRaw(c.name, c.limit, &failure);
        EXPECT_EQ(bytes.has_value(), c.read);
        // The reason tells a caller that the file is there but too large, which the missing value
        // alone does not say.
        EXPECT_EQ(failure, c.read ? engine::ReadFailure::None : engine::ReadFailure::TooLarge);
        EXPECT_EQ(DataFolder::ReadBytes(c.name, c.limit).has_value(), c.read);
        if (!c.read) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.name));
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::to_string(onDisk) + " bytes"));
            // Only the giant's message gives the size in GiB as well: 50 * 2^30 bytes is "50.0
            // GiB".
            EXPECT_EQ(log.Contains(engine::LogLevel::Error, "(50.0 GiB)"), onDisk == std::uint64_t{50} << 30);
        }
        // Refusing a file must not shorten or remove it, so its size is compared again.
        EXPECT_EQ(fs::file_size(folder.Path(c.name)), onDisk);
    }
}

TEST_F(DataFolderTest, AppendingAddsWholeLinesAndKeepsEveryByteBefore) {
    const std::string line = "{\"event\":\"e\"}";
    struct Case {
        const char* what;
        std::string planted;
        std::string after;
    };
    // A line end goes in front only when the last line is torn, so the new line starts on its own
    // and earlier bytes stay as they are.
    const Case cases[] = {
        {"no file", "", line + "\n"},
        {"whole lines", "a\nb\n", "a\nb\n" + line + "\n"},
        {"a torn last line", "a\n{\"ev", "a\n{\"ev\n" + line + "\n"},
        {"a byte-order mark",
         "\xEF\xBB\xBF"
         "a\n",
         "\xEF\xBB\xBF"
         "a\n" +
             line + "\n"},
        {"binary bytes", std::string("\0\xff\xfe\r\n", 5), std::string("\0\xff\xfe\r\n", 5) + line + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without the file of the one before, and the first case needs it to be
        // missing.
        fs::remove(folder.Path("log/a.jsonl"));
        if (!c.planted.empty()) folder.Plant("log/a.jsonl", c.planted);
        // Without a file there is no stamp, and the inode check below is skipped.
        const auto before = DataFolder::Stamp("log/a.jsonl");
        std::uint64_t size = 0;
        ASSERT_TRUE(DataFolder::AppendLine("log/a.jsonl", line, &size));
        EXPECT_EQ(folder.Contents("log/a.jsonl"), c.after);
        EXPECT_EQ(size, c.after.size());
        if (before) {
            EXPECT_EQ(DataFolder::Stamp("log/a.jsonl")->inode, before->inode) << "the file was replaced";
        }
    }
    // A failed append leaves no part of its line.
    const std::string kept = folder.Contents("log/a.jsonl");
    // An append works on the file itself, so a short write has touched the real log and has to be
    // undone there.
    for (WriteFault fault : {WriteFault::Open, WriteFault::ShortWrite}) {
        DataFolder::InjectWriteFaultForTests(fault);
        EXPECT_FALSE(DataFolder::AppendLine("log/a.jsonl", std::string(1000, 'x')));
        EXPECT_EQ(folder.Contents("log/a.jsonl"), kept);
    }
    EXPECT_EQ(DataFolder::ReadPart("log/a.jsonl", 1, 3), kept.substr(1, 3));
    // Just 2 bytes are left from this offset, and a request for 10 gives those 2.
    EXPECT_EQ(DataFolder::ReadPart("log/a.jsonl", kept.size() - 2, 10), kept.substr(kept.size() - 2));
    // An offset past the end is no failure: it gives an empty text, not a missing value.
    EXPECT_EQ(DataFolder::ReadPart("log/a.jsonl", kept.size() + 5, 10), std::optional<std::string>(""));
}

TEST_F(DataFolderTest, KeptCopiesAreNumberedAndNeverReplaced) {
    folder.Plant("prefs.json", "first");
    // The first copy has no number, and the second one gets 2. The name is returned so that the
    // caller can tell where the copy went.
    EXPECT_EQ(DataFolder::KeepCopy("prefs.json", "damaged"),
              std::optional<std::string>("prefs.json.damaged"));
    folder.Plant("prefs.json", "second");
    // A copy under the same name would destroy the first damaged file.
    EXPECT_EQ(DataFolder::KeepCopy("prefs.json", "damaged"),
              std::optional<std::string>("prefs.json.damaged.2"));
    folder.Plant("prefs.json", "third");
    EXPECT_EQ(DataFolder::KeepCopy("prefs.json", "damaged"),
              std::optional<std::string>("prefs.json.damaged.3"));
    EXPECT_EQ(folder.Contents("prefs.json.damaged"), "first");
    EXPECT_EQ(folder.Contents("prefs.json.damaged.2"), "second");
    EXPECT_EQ(folder.Contents("prefs.json.damaged.3"), "third");
    // Nothing to copy, or too much: no copy.
    EXPECT_FALSE(DataFolder::KeepCopy("missing.json", "damaged").has_value());
    // "third" has 5 bytes and the limit is 4.
    EXPECT_FALSE(DataFolder::KeepCopy("prefs.json", "damaged", 4).has_value());
    EXPECT_FALSE(fs::exists(folder.Path("prefs.json.damaged.4")));
}

TEST_F(DataFolderTest, AFolderThatCannotBeUsedIsToldOnceWithTheSystemsReason) {
    struct Case {
        const char* what;
        std::string reason;
    };
    const Case cases[] = {
        {"a link loop", std::make_error_code(std::errc::too_many_symbolic_link_levels).message()},
        {"a file", std::make_error_code(std::errc::not_a_directory).message()},
    };
    const std::string before = DataFolder::Root();
    // Each case gets a root of its own, which also gives it a fresh chance to report.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        const std::string root = folder.Path("root-" + std::to_string(++n));
        if (std::string(c.what) == "a link loop")
            fs::create_symlink(root, root);
        else
            folder.Plant(fs::path(root).filename().string(), "not a folder");
        DataFolder::SetRoot(root);
        // What a boot and the title ask of the folder.
        for (int round = 0; round < 3; ++round) {
            // Seven calls in three rounds make 21 failures, and the log may hold a single error
            // for all of them. Each call still has to give its own negative answer.
            EXPECT_FALSE(DataFolder::FileExists("prefs.json"));
            EXPECT_FALSE(DataFolder::ReadText("prefs.json").has_value());
            EXPECT_FALSE(DataFolder::Stamp("saves/LV_S01.save").has_value());
            EXPECT_FALSE(DataFolder::CreateFolder("saves"));
            EXPECT_FALSE(DataFolder::WriteAtomic("saves/LV_S01.save", "{}"));
            EXPECT_FALSE(DataFolder::AppendLine("analytics.jsonl", "{}"));
            EXPECT_TRUE(DataFolder::ListFiles("CameraCaptures").empty());
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        // The calls must not fall back to warnings once the error has been told.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, root));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.reason));
        EXPECT_FALSE(log.Contains("outside"));
        // Put back within the loop, since the bad root would otherwise stay in force after the
        // test for the whole process.
        DataFolder::SetRoot(before);
    }
}
