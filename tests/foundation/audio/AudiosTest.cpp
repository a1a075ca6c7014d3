/*
 * Guards the list of audio id constants against accidental edits. The id list is expanded a second
 * time into rows of name, value and constant, and the tests compare the three, count the ids by
 * prefix and pin down unusual spellings. Adding or removing an id means updating the counts here.
 */
#include "foundation/audio/Audios.h"
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct Row {
    std::string name;
    std::string value;
    const char* constant;
};

// The included list is a run of macro calls, expanded here into initialisers: the plain form uses
// the name as its value, the other gives the value separately. The static is filled on the first
// call and then reused.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
#define ZAD_AUDIO_ID(name) {#name, #name, Audios::name},
#define ZAD_AUDIO_ID_VALUE(name, value) {#name, value, Audios::name},
#include "foundation/audio/AudioIdList.inc"
#undef ZAD_AUDIO_ID
#undef ZAD_AUDIO_ID_VALUE
    };
    return rows;
}

} // namespace

TEST(AudiosTest, EveryConstantHoldsItsTableValueAndNoTwoShareOne) {
    std::set<std::string> seen;
    for (const Row& row : Rows()) {
        // Converted to a string so that the characters are compared, not the pointers.
        EXPECT_EQ(std::string(row.constant), row.value) << row.name;
        EXPECT_TRUE(seen.insert(row.value).second) << "duplicate " << row.value;
    }
    // Equals the group counts further down, 371 in sum, plus the 3 ids outside the groups.
    EXPECT_EQ(seen.size(), 374u);
}

TEST(AudiosTest, OnlyTheTwoHyphenatedIdsDifferFromTheirNames) {
    std::map<std::string, std::string> differing;
    for (const Row& row : Rows())
        if (row.name != row.value) differing[row.name] = row.value;
    const std::map<std::string, std::string> expected = {
        {"FOOTSTEPS_freeze_CLEAN_001", "FOOTSTEPS_freeze_CLEAN-001"},
        {"LUPA_LOOP_glued", "LUPA_LOOP-glued"},
    };
    EXPECT_EQ(differing, expected);
}

TEST(AudiosTest, GroupsHoldTheirIds) {
    // Longest prefixes first, so "LV_00_" is not read as "LV_0".
    const std::vector<std::pair<std::string, int>> groups = {
        {"LV_00_", 246}, {"LV_02_", 32}, {"LV_03_", 20},       {"LV_04_", 6}, {"LV_05_", 30},
        {"LV_ASMR_", 6}, {"LV_SFX_", 5}, {"LV_Fanfarria_", 2}, {"LV_OO_", 1}, {"UI_", 23},
    };
    std::map<std::string, int> counted;
    int outside = 0;
    for (const Row& row : Rows()) {
        bool grouped = false;
        for (const auto& [prefix, count] : groups)
            if (row.value.rfind(prefix, 0) == 0) {
                ++counted[prefix];
                grouped = true;
                // Stops at the first match, so an id is counted in one group at most.
                break;
            }
        if (!grouped) ++outside;
    }
    for (const auto& [prefix, count] : groups)
        EXPECT_EQ(counted[prefix], count) << prefix;
    EXPECT_EQ(outside, 3);
    EXPECT_EQ(counted.count("LV_01_"), 0u);
}

TEST(AudiosTest, IdsSpelledWithTheLetterOKeepIt) {
    // These ids have the letter O where a zero might be expected. Changing it to a digit in the
    // list would alter the lookup key, so the exact text is fixed here.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {Audios::LV_00_ZAD_ROLLOUT_O1, "LV_00_ZAD_ROLLOUT_O1"},
        {Audios::LV_00_ZAD_ROLLOUT_O3, "LV_00_ZAD_ROLLOUT_O3"},
        {Audios::LV_00_TOWER_CIRCLE_IN_O2, "LV_00_TOWER_CIRCLE_IN_O2"},
        {Audios::UI_LIBRO_O1, "UI_LIBRO_O1"},
        {Audios::LV_OO_TOWER_PUZZLE_PICK_UP, "LV_OO_TOWER_PUZZLE_PICK_UP"},
    };
    for (const auto& [constant, text] : cases)
        EXPECT_STREQ(constant, text);
}
