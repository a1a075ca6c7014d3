/*
 * Exercises the static key/value store against real files in a temporary data folder. Values are
 * set in memory, written by Save and read back by Load, so a Load between a set and a check proves
 * what reached the disk. Other tests plant damaged, partly usable or unreadable files and then
 * look at the getters, the log and the bytes left on disk. The rule running through them is that a
 * Save may replace content it could not fully use only after a copy of it has been put beside it.
 */
#include "engine/platform/KeyValueStore.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/TestWorld.h"
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using engine::KeyValueStore;

// Members are built in the order written and destroyed in reverse, so the log already captures
// while the folder is set up and still does while it is torn down.
class KeyValueStoreTest : public ::testing::Test {
protected:
    engine::LogCapture log;
    TempDataFolder folder;
};

TEST_F(KeyValueStoreTest, AbsentKeysGiveTheCallersDefault) {
    EXPECT_EQ(KeyValueStore::GetInt("DefaultLanguage"), 0);
    // Asking for a key with a default does not store that default: the call above answered 0 for
    // the same key, and this one still answers what its own caller passed.
    EXPECT_EQ(KeyValueStore::GetInt("DefaultLanguage", 5), 5);
    EXPECT_FLOAT_EQ(KeyValueStore::GetFloat("MusicVolume", 0.5f), 0.5f);
    EXPECT_EQ(KeyValueStore::GetString("Dummy_Achievements_Keys", "none"), "none");
    EXPECT_FALSE(KeyValueStore::HasKey("MusicVolume"));
}

TEST_F(KeyValueStoreTest, ValuesSurviveASaveAndAFreshLoad) {
    KeyValueStore::SetInt("SelectedLanguage", 3);
    KeyValueStore::SetFloat("MusicVolume", 0.1f);
    KeyValueStore::SetString("Dummy_Achievements_Keys", "Dummy_lv_ch1,Dummy_lv_ch2");
    KeyValueStore::SetString("Empty", "");
    EXPECT_TRUE(KeyValueStore::HasUnsavedChanges());
    ASSERT_TRUE(KeyValueStore::Save());
    EXPECT_FALSE(KeyValueStore::HasUnsavedChanges());
    // Load replaces what is in memory with the file's content. Without it the checks below would
    // only see the values set above.
    ASSERT_TRUE(KeyValueStore::Load());
    EXPECT_EQ(KeyValueStore::GetInt("SelectedLanguage"), 3);
    // Exact equality on purpose: 0.1f has no exact binary form, so the file must carry enough
    // digits to give back the very same float.
    EXPECT_EQ(KeyValueStore::GetFloat("MusicVolume"), 0.1f);
    EXPECT_EQ(KeyValueStore::GetString("Dummy_Achievements_Keys"), "Dummy_lv_ch1,Dummy_lv_ch2");
    EXPECT_TRUE(KeyValueStore::HasKey("Empty"));
}

TEST_F(KeyValueStoreTest, UnsavedChangesAreDroppedByLoad) {
    KeyValueStore::SetInt("a", 1);
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::SetInt("a", 2);
    // The 2 was never saved, so reading the file again brings back the 1.
    KeyValueStore::Load();
    EXPECT_EQ(KeyValueStore::GetInt("a"), 1);
}

TEST_F(KeyValueStoreTest, AKeyOfAnotherTypeAnswersTheDefault) {
    KeyValueStore::SetFloat("MusicVolume", 0.25f);
    // The stored 0.25 is not converted: a cast would give 0, while the -1 shows that the default
    // was used. A key holds one value of one type at a time.
    EXPECT_EQ(KeyValueStore::GetInt("MusicVolume", -1), -1);
    EXPECT_EQ(KeyValueStore::GetString("MusicVolume", "d"), "d");
    KeyValueStore::SetInt("MusicVolume", 1); // a set replaces the type too
    EXPECT_EQ(KeyValueStore::GetInt("MusicVolume"), 1);
    EXPECT_EQ(KeyValueStore::GetFloat("MusicVolume", 0.5f), 0.5f);
}

TEST_F(KeyValueStoreTest, DeleteKeyAndDeleteAllArePersisted) {
    KeyValueStore::SetInt("Dummy_lv_ch1", 1);
    KeyValueStore::SetInt("Dummy_lv_ch2", 1);
    KeyValueStore::DeleteKey("Dummy_lv_ch1");
    // Deleting a key that was never set does no harm, and the Save after it still succeeds.
    KeyValueStore::DeleteKey("never there");
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::Load();
    EXPECT_FALSE(KeyValueStore::HasKey("Dummy_lv_ch1"));
    EXPECT_TRUE(KeyValueStore::HasKey("Dummy_lv_ch2"));
    KeyValueStore::DeleteAll();
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::Load();
    EXPECT_FALSE(KeyValueStore::HasKey("Dummy_lv_ch2"));
}

TEST_F(KeyValueStoreTest, NotFiniteFloatsAreRefused) {
    KeyValueStore::SetFloat("SfxVolume", 0.3f);
    // The file is JSON, which has no spelling for NaN or infinity. Both calls must leave the
    // earlier 0.3 in place and not clear the key.
    KeyValueStore::SetFloat("SfxVolume", std::nanf(""));
    KeyValueStore::SetFloat("SfxVolume", INFINITY);
    EXPECT_EQ(KeyValueStore::GetFloat("SfxVolume"), 0.3f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "SfxVolume"));
}

TEST_F(KeyValueStoreTest, ADamagedFileReadsAsEmptyAndStaysUntilTheNextSave) {
    // The second text lacks its closing brace, and the last is valid JSON whose top level is a
    // list, not an object. The third needs its explicit length of 11: it holds zero bytes, and
    // without the count the string would end at the first of them, after 8 bytes.
    const std::string cases[] = {
        "",
        "{\"ints\": {\"SelectedLanguage\": 3}",
        std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11),
        "[1, 2]",
    };
    for (const std::string& damaged : cases) {
        SCOPED_TRACE(damaged);
        // Each round must log its own error; without this an entry left from the round before
        // would satisfy the check.
        log.Clear();
        folder.Plant(KeyValueStore::kFileName, damaged);
        EXPECT_FALSE(KeyValueStore::Load());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, KeyValueStore::kFileName));
        EXPECT_EQ(KeyValueStore::GetInt("SelectedLanguage", 7), 7);
        EXPECT_TRUE(KeyValueStore::SaveIfChanged()); // nothing changed, nothing written
        EXPECT_EQ(folder.Contents(KeyValueStore::kFileName), damaged);
    }
    KeyValueStore::SetInt("SelectedLanguage", 2);
    ASSERT_TRUE(KeyValueStore::Save());
    // Each Plant replaced the file before it, so the last text is the one kept. Finding it under
    // the plain name, with no number, also shows that the failed loads made no copies themselves;
    // the first real Save does.
    EXPECT_EQ(folder.Contents(std::string(KeyValueStore::kFileName) + ".damaged"), cases[3]);
    KeyValueStore::Load();
    EXPECT_EQ(KeyValueStore::GetInt("SelectedLanguage"), 2);
}

TEST_F(KeyValueStoreTest, TheDamagedFileIsKeptByteForByteOrNotWrittenOver) {
    // The three bytes in front of the brace must turn up in the copy too, so the copy has to come
    // from the raw file and not from text written anew.
    const std::string damaged = "\xEF\xBB\xBF{\"ints\": {\"SelectedLanguage\": 3}";
    folder.Plant(KeyValueStore::kFileName, damaged);
    EXPECT_FALSE(KeyValueStore::Load());
    KeyValueStore::SetInt("SelectedLanguage", 2);

    // Without its copy the damaged file must not be replaced.
    engine::DataFolder::InjectWriteFaultForTests(engine::WriteFault::Rename);
    // The injected fault strikes while the copy is being made, and Save gives up before it touches
    // the store's own file. It serves for one failure: the Save further down succeeds with nothing
    // reset.
    EXPECT_FALSE(KeyValueStore::Save());
    EXPECT_EQ(folder.Contents(KeyValueStore::kFileName), damaged);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "kept aside"));

    // The 2 set before the failed attempt is still pending, so a plain retry writes it.
    ASSERT_TRUE(KeyValueStore::Save());
    EXPECT_EQ(folder.Contents(std::string(KeyValueStore::kFileName) + ".damaged"), damaged);
    KeyValueStore::Load();
    EXPECT_EQ(KeyValueStore::GetInt("SelectedLanguage"), 2);
}

TEST_F(KeyValueStoreTest, EntriesOfTheWrongTypeAreSkippedAndTheRestKept) {
    folder.Plant(KeyValueStore::kFileName,
                 R"({"ints": {"a": 1, "b": "x", "c": 1.5, "d": 9999999999}, "floats": {"f": 0.5, "g": []},)"
                 R"( "strings": {"s": "t", "u": 3}, "other": 1})");
    // Skipped entries do not make the load fail; false is for a file that is unusable as a whole.
    EXPECT_TRUE(KeyValueStore::Load());
    EXPECT_EQ(KeyValueStore::GetInt("a"), 1);
    EXPECT_FALSE(KeyValueStore::HasKey("b"));
    EXPECT_FALSE(KeyValueStore::HasKey("c"));
    // 9999999999 is past 2147483647, the largest 32-bit int, so the entry is dropped and not
    // wrapped or clamped.
    EXPECT_FALSE(KeyValueStore::HasKey("d"));
    EXPECT_EQ(KeyValueStore::GetFloat("f"), 0.5f);
    EXPECT_FALSE(KeyValueStore::HasKey("g"));
    EXPECT_EQ(KeyValueStore::GetString("s"), "t");
    EXPECT_FALSE(KeyValueStore::HasKey("u"));
    // One warning for each bad entry: b is text, c has a fraction, d is too large, g is a list and
    // u is a number among the strings.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 5);
}

TEST_F(KeyValueStoreTest, AFailedSaveKeepsTheOldFileAndTheChangesPending) {
    KeyValueStore::SetInt("a", 1);
    ASSERT_TRUE(KeyValueStore::Save());
    const std::string old = folder.Contents(KeyValueStore::kFileName);
    KeyValueStore::SetInt("a", 2);
    engine::DataFolder::InjectWriteFaultForTests(engine::WriteFault::Rename);
    EXPECT_FALSE(KeyValueStore::Save());
    EXPECT_EQ(folder.Contents(KeyValueStore::kFileName), old);
    // The changes must stay marked as pending, since SaveIfChanged writes nothing when it sees
    // none, and the 2 would then never reach the disk.
    EXPECT_TRUE(KeyValueStore::HasUnsavedChanges());
    EXPECT_TRUE(KeyValueStore::Save());
}

TEST_F(KeyValueStoreTest, ChangesAreWrittenOnTheNextFrameOfTheLiveRuntime) {
    TestWorld world;
    // This has to come after the world is built and before the first set: a change of root makes
    // the store start again from the new folder's file, so values set earlier would be gone.
    engine::DataFolder::SetRoot(folder.path); // the fixture's folder, not the world's own
    KeyValueStore::SetFloat("MusicVolume", 0.0f);
    KeyValueStore::SetFloat("MusicVolume", 0.2f);
    // Setting only touches memory; no file has been written yet. The frame below writes once for
    // both sets, and the later value, 0.2, is the one found.
    EXPECT_FALSE(folder.Contents(KeyValueStore::kFileName).size() > 0);
    world.StepFrames(1);
    EXPECT_FALSE(KeyValueStore::HasUnsavedChanges());
    KeyValueStore::Load();
    EXPECT_EQ(KeyValueStore::GetFloat("MusicVolume"), 0.2f);
}

TEST_F(KeyValueStoreTest, ANewDataFolderStartsFromItsOwnFile) {
    KeyValueStore::SetInt("a", 1);
    ASSERT_TRUE(KeyValueStore::Save());
    {
        // While it lives, this second folder is the data root, so the store no longer sees the key
        // saved in the first.
        TempDataFolder other;
        EXPECT_FALSE(KeyValueStore::HasKey("a"));
        KeyValueStore::SetInt("b", 2);
    }
    // Back in the first folder the store reads that folder's file again: a is there, and b, set
    // under the other root, has not come along.
    engine::DataFolder::SetRoot(folder.path);
    EXPECT_EQ(KeyValueStore::GetInt("a"), 1);
    EXPECT_FALSE(KeyValueStore::HasKey("b"));
}

TEST_F(KeyValueStoreTest, EveryDamagedFileGetsACopyOfItsOwn) {
    // Damaged twice, in two runs: the second copy goes beside the first.
    const std::string first = "{\"ints\": ";
    const std::string second = "not json either";
    // The first round leaves its text under ".damaged" and a good file in its place. The second
    // Plant overwrites that good file, and its Save finds ".damaged" taken and goes on to
    // ".damaged.2".
    for (const std::string& damaged : {first, second}) {
        folder.Plant(KeyValueStore::kFileName, damaged);
        EXPECT_FALSE(KeyValueStore::Load());
        KeyValueStore::SetInt("SelectedLanguage", 2);
        ASSERT_TRUE(KeyValueStore::Save());
    }
    const std::string kept = std::string(KeyValueStore::kFileName) + ".damaged";
    EXPECT_EQ(folder.Contents(kept), first);
    EXPECT_EQ(folder.Contents(kept + ".2"), second);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, kept + ".2"));
}

TEST_F(KeyValueStoreTest, AFileReadInPartIsKeptBeforeItIsWritten) {
    struct Case {
        const char* what;
        std::string text;
        // True when the store can use everything in the text, in which case a Save loses nothing
        // and no copy is wanted.
        bool whole;
    };
    const Case cases[] = {
        {"an int that is text", R"({"ints": {"a": 1, "b": "x"}})", false},
        {"a float that is a list", R"({"floats": {"f": []}, "ints": {"a": 1}})", false},
        {"a section that is no object", R"({"ints": {"a": 1}, "strings": 3})", false},
        {"a section this build does not know", R"({"ints": {"a": 1}, "newer": {"k": 1}})", false},
        {"every entry fits", R"({"ints": {"a": 1}, "floats": {}, "strings": {}})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the copies of earlier rounds as well; a leftover ".damaged" would fail the last
        // case, which expects none. Plant is relied on to make the folder again.
        std::filesystem::remove_all(folder.path);
        folder.Plant(KeyValueStore::kFileName, c.text);
        EXPECT_TRUE(KeyValueStore::Load());
        EXPECT_EQ(KeyValueStore::GetInt("a"), 1);
        KeyValueStore::SetInt("a", 2);
        ASSERT_TRUE(KeyValueStore::Save());
        const std::string kept = std::string(KeyValueStore::kFileName) + ".damaged";
        EXPECT_EQ(std::filesystem::exists(folder.Path(kept)), !c.whole);
        if (!c.whole) {
            EXPECT_EQ(folder.Contents(kept), c.text);
        }
        // Written whole now: the next save keeps nothing more.
        KeyValueStore::SetInt("a", 3);
        ASSERT_TRUE(KeyValueStore::Save());
        EXPECT_FALSE(std::filesystem::exists(folder.Path(kept + ".2")));
    }
}

TEST_F(KeyValueStoreTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    // These files cannot be planted as text, so each case brings a function that makes its file at
    // the given path. A failing ASSERT inside one leaves only that function, and the test body
    // goes on.
    struct Case {
        const char* what;
        std::function<void(const std::string&)> plant;
    };
    const Case cases[] = {
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"past the bound",
         [](const std::string& path) {
             // The unnamed stream closes at the end of this statement, so the text is on disk
             // before truncate stretches the file to one byte past the limit.
             std::ofstream(path) << "{}";
             ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(KeyValueStore::kMaxFileBytes + 1)), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        std::filesystem::remove_all(folder.path);
        // Neither mkfifo nor ofstream makes missing parent folders.
        std::filesystem::create_directories(folder.path);
        const std::string path = folder.Path(KeyValueStore::kFileName);
        c.plant(path);
        const auto before = std::filesystem::status(path);
        // A size is only defined for a regular file. The 0 for the FIFO switches off the size
        // check at the end of the round.
        const auto size = std::filesystem::is_regular_file(before) ? std::filesystem::file_size(path) : 0;
        // Opening a FIFO for reading normally waits for a writer, and there is none here, so a
        // plain open would hang the test.
        EXPECT_FALSE(KeyValueStore::Load()); // without blocking
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, KeyValueStore::kFileName));
        EXPECT_EQ(KeyValueStore::GetInt("SelectedLanguage", 7), 7);
        KeyValueStore::SetInt("SelectedLanguage", 2);
        // Content that was never read cannot be copied aside either, so unlike with a damaged
        // file, Save must refuse even though a change is pending.
        EXPECT_FALSE(KeyValueStore::Save());
        EXPECT_EQ(std::filesystem::status(path).type(), before.type());
        if (size) {
            EXPECT_EQ(std::filesystem::file_size(path), size);
        }
    }
}
