/*
 * Pins the text of a full late-game record against a stored slot file in both directions:
 * serializing LateGameSave() must give the file's bytes, and parsing the file and serializing the
 * result must give them again.
 */
#include "foundation/save/PlainJsonSerialization.h"
#include "foundation/save/SaveData.h"
#include "tests/foundation/save/LateGameSave.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

const std::filesystem::path GoldenPath =
    std::filesystem::path(ZAD_TEST_SOURCE_DIR) / "tests/foundation/save/LateGameSlot.save";

std::string ReadGolden() {
    std::ifstream in(GoldenPath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// Slot files written by earlier builds must read back and be written again to the same bytes.
TEST(LateGameSlotTest, IsWrittenByteForByteAsPinned) {
    const std::string golden = ReadGolden();
    PlainJsonSerialization json;
    const std::string written = json.ToJson(LateGameSave(), true);
    // A golden file that cannot be opened reads as an empty string, so this reports it as such
    // instead of as a long text mismatch.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(written, golden);
}

TEST(LateGameSlotTest, ReadsBackToTheSameBytes) {
    const std::string golden = ReadGolden();
    ASSERT_FALSE(golden.empty());
    PlainJsonSerialization json;
    std::shared_ptr<SaveData> record = json.FromJson(golden);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->PlayerName, "Zoë \\ \"Zad\"\t½");
    EXPECT_EQ(record->ResourcesSaveData.size(), 260u);
    EXPECT_EQ(json.ToJson(*record, true), golden);
}
