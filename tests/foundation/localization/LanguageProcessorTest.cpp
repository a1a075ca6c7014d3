/*
 * Checks the parser that turns a language file into a table of keys and texts, and the font set
 * lookups that go with it. Parsing rules are written as a list of small files, each with its
 * expected table, exact numbers of errors and warnings, and pieces of the log. Separate tests
 * cover custom separators, invalid columns and the check of all files in a settings object. A bad
 * row is reported and skipped, while a file that is empty or not valid UTF-8 gives no rows at all.
 */
#include "foundation/localization/LanguageProcessor.h"
#include "foundation/localization/FontLocalizationSettings.h"
#include "foundation/localization/LanguageData.h"
#include "foundation/localization/LocalizationSettings.h"
#include "foundation/localization/TextAsset.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

using Localization::LanguageProcessor;

namespace {

// The two counts are exact, so an extra message fails a case. The logged fragments need only occur
// somewhere in the log.
struct ParseCase {
    const char* name;
    std::string file;
    std::map<std::string, std::string> expected;
    int errors;
    int warnings;
    std::vector<std::string> logged;
};

// Each case gets its own world, so its message counts start from an empty log. The world must be
// declared first, because the processor is spawned in it.
class LanguageFileTest : public ::testing::TestWithParam<ParseCase> {
protected:
    TestWorld world;
    LanguageProcessor& processor = world.Spawn<LanguageProcessor>();
};

TEST_P(LanguageFileTest, ParsesAsTheFileRulesSay) {
    const ParseCase& c = GetParam();
    const Localization::TextTable table = processor.ProcessText(c.file);
    // Copied into an ordered map, so the comparison does not depend on the order in which the
    // table yields its rows.
    const std::map<std::string, std::string> sorted(table.begin(), table.end());
    EXPECT_EQ(sorted, c.expected);
    EXPECT_EQ(world.log.Count(engine::LogLevel::Error), c.errors);
    EXPECT_EQ(world.log.Count(engine::LogLevel::Warning), c.warnings);
    for (const std::string& fragment : c.logged)
        EXPECT_TRUE(world.log.Contains(fragment)) << fragment;
}

// A line feed ends a row even at the end of the file: "a\tA\n" has a second, empty row and logs
// one error. Carriage returns and blanks are kept as part of the text. A tab with nothing around
// it is valid and stores an empty text under an empty key. Keys are stored with their blanks too,
// although the database strips blanks from the key it is asked for. One invalid byte sequence
// rejects the whole file, including its good rows.
INSTANTIATE_TEST_SUITE_P(
    Snippets, LanguageFileTest,
    ::testing::Values(
        ParseCase{"TwoRows", "a\tA\nb\tB", {{"a", "A"}, {"b", "B"}}, 0, 0, {}},
        ParseCase{"TrailingLineFeedGivesAnEmptyMissingRow",
                  "a\tA\n",
                  {{"a", "A"}},
                  1,
                  0,
                  {"File Localization.LanguageData have missing text for key "}},
        ParseCase{"CarriageReturnsStay", "a\tA\r\nb\tB\r", {{"a", "A\r"}, {"b", "B\r"}}, 0, 0, {}},
        ParseCase{"KeyWithoutTabIsSkipped",
                  "lonely\na\tA",
                  {{"a", "A"}},
                  1,
                  0,
                  {"File Localization.LanguageData have missing text for key lonely"}},
        ParseCase{
            "ExtraCellsWarnAndAreIgnored",
            "a\tA\textra\tmore",
            {{"a", "A"}},
            0,
            1,
            {"File Localization.LanguageData have more than 2 columns in key a. Key must be the first, and "
             "the text the second. Ignoring any other column.\nFull row: a\tA\textra\tmore"}},
        ParseCase{"RepeatedKeyKeepsItsFirstText",
                  "a\tfirst\nb\tB\na\tsecond",
                  {{"a", "first"}, {"b", "B"}},
                  1,
                  0,
                  {"key a"}},
        ParseCase{"EmptyCellsCount", "\t\nk\t", {{"", ""}, {"k", ""}}, 0, 0, {}},
        ParseCase{"TextIsVerbatim",
                  "k\t  <b>Hi</b>, there \nk2\tx\ty",
                  {{"k", "  <b>Hi</b>, there "}, {"k2", "x"}},
                  0,
                  1,
                  {}},
        ParseCase{"KeyWithBlankIsStoredAsWritten", "my key\tText", {{"my key", "Text"}}, 0, 0, {}},
        ParseCase{"EmptyFile", "", {}, 1, 0, {"empty"}},
        ParseCase{"InvalidUtf8", "a\tA\nb\t\xff\xfe", {}, 1, 0, {"UTF-8"}},
        ParseCase{"Utf8Text", "hola\t\xc2\xa1Hola!", {{"hola", "\xc2\xa1Hola!"}}, 0, 0, {}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(LanguageProcessorTest, CustomSeparatorsAndColumnsAreHonoured) {
    TestWorld world;
    LanguageProcessor& processor = world.Spawn<LanguageProcessor>();
    processor.splitLines = ';';
    processor.splitElements = '=';
    // Key and text swap places: "A=a;B=b" splits into two rows, and in the first one column 1
    // gives key "a" and column 0 gives text "A".
    processor.keyIndex = 1;
    processor.textIndex = 0;
    const Localization::TextTable table = processor.ProcessText("A=a;B=b");
    EXPECT_EQ(table.at("a"), "A");
    EXPECT_EQ(table.at("b"), "B");
}

TEST(LanguageProcessorTest, InvalidColumnIndexesAreReportedAndReadNothing) {
    TestWorld world;
    LanguageProcessor& processor = world.Spawn<LanguageProcessor>();
    // The pairs try a negative key column, a negative text column, and one column used for both.
    // The last is refused although the column exists.
    for (auto [key, text] : {std::pair{-1, 1}, std::pair{0, -3}, std::pair{1, 1}}) {
        processor.keyIndex = key;
        processor.textIndex = text;
        // Cleared on each pass, so the count below belongs to one pair alone.
        world.log.Clear();
        EXPECT_TRUE(processor.ProcessText("a\tA").empty());
        EXPECT_EQ(world.log.Count(engine::LogLevel::Error), 1);
    }
}

TEST(LanguageProcessorTest, VerifyAllSettingsReportsEveryBadRowOfEveryFile) {
    TestWorld world;
    LanguageProcessor& processor = world.Spawn<LanguageProcessor>();
    auto settings = std::make_shared<Localization::LocalizationSettings>();
    settings->name = "Localization Settings";
    for (const char* text : {"a\tA\nbad", "b\tB\nworse\n"}) {
        Localization::LanguageData entry;
        entry.source = std::make_shared<Localization::TextAsset>();
        entry.source->text = text;
        settings->languageData.push_back(entry);
    }
    // An entry without a file, which must be reported without ending the check.
    settings->languageData.push_back(Localization::LanguageData{});
    processor.settings = settings;
    processor.VerifyAllSettings();
    EXPECT_TRUE(world.log.Contains(
        engine::LogLevel::Info,
        "Checking all languages from settings Localization Settings. All errors will be log."));
    // The first file has one bad row, "bad". The second has "worse" and the empty row after its
    // last line feed, which makes three.
    EXPECT_EQ(world.log.Count("have missing text for key"), 3);
    EXPECT_EQ(world.log.Count("is missing"), 1);
}

TEST(FontLocalizationSettingsTest, FirstEntryOfAFontOrRoleWinsAndMissingOnesFallBack) {
    using Localization::FontUseCase;
    Localization::FontLocalizationSettings set;
    set.defaultFont = "Fallback";
    // Font "A" has two roles and the common role has two fonts, so both directions meet a
    // duplicate. The first entry wins each time: "A" maps to the common role, and the common role
    // maps to "A".
    set.perUseCaseSettings = {{FontUseCase::Common_WhiteWithBlackOutline, "A"},
                              {FontUseCase::Numbers_BlackWithWhiteOutline, "A"},
                              {FontUseCase::Common_WhiteWithBlackOutline, "B"}};
    EXPECT_EQ(set.GetUseCasePerFont("A"), FontUseCase::Common_WhiteWithBlackOutline);
    EXPECT_EQ(set.GetFontPerUseCase(FontUseCase::Common_WhiteWithBlackOutline), "A");
    EXPECT_EQ(set.GetFontPerUseCase(FontUseCase::Numbers_BlackWithWhiteOutline), "A");
    EXPECT_TRUE(set.DoesFontExist("B"));
    EXPECT_FALSE(set.DoesFontExist("C"));
    // A font that is not listed counts as having the common role, while a role that is not listed
    // gets the default font.
    EXPECT_EQ(set.GetUseCasePerFont("C"), FontUseCase::Common_WhiteWithBlackOutline);
    EXPECT_EQ(set.GetFontPerUseCase(FontUseCase::Puzzle_ShiningCyan), "Fallback");
    // Three entries leave two in each direction: fonts "A" and "B", and the common and numbers
    // roles.
    EXPECT_EQ(set.UseCasePerFont().size(), 2u);
    EXPECT_EQ(set.FontPerUseCase().size(), 2u);
}

} // namespace
