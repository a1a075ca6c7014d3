/*
 * Tests turning records into indented JSON text and back, where a record is a struct whose
 * VisitFields hands each field's name and reference to a visitor. Written text is compared with
 * what nlohmann's ordered document produces, and the texts the reader accepts with what that
 * library parses. Reading has two levels of failure: text that does not parse to an object is
 * refused and the record stays as it was, while a single unfit value is dropped, reported by its
 * path, and the rest is still read. LogCapture lets the tests count the messages that go with each
 * outcome.
 */
#include "engine/platform/JsonRecord.h"
#include "engine/core/Log.h"
#include <charconv>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// The gap between 1 and 7 shows that the number itself is stored, not a position or a name.
enum class Mood { Calm = 0, Happy = 1, Angry = 7 };

struct Inner {
    int ID = 0;
    std::string Name = "inner";
    // One template serves writing and reading alike. The order of the calls is the order of the
    // members in the written text.
    template <class V> void VisitFields(V& v) {
        v.Field("ID", ID);
        v.Field("Name", Name);
    }
};

// Has one field of each supported kind. Most defaults are not zero, so a test can tell a kept
// default from a value that was cleared.
struct Sample {
    std::string version;
    bool isDebugData = false;
    int currentChapter = 1;
    float volume = 0.5f;
    double precise = 0.25;
    Mood mood = Mood::Happy;
    std::vector<int> counters;
    std::vector<std::string> names;
    Inner nested;
    std::vector<Inner> list;
    // A map, to stand for a field that is named to the visitor but neither written nor read.
    std::map<std::string, int> notWritten{{"a", 1}};
    template <class V> void VisitFields(V& v) {
        v.Field("version", version);
        v.Field("isDebugData", isDebugData);
        v.Field("currentChapter", currentChapter);
        v.Field("volume", volume);
        v.Field("precise", precise);
        v.Field("mood", mood);
        v.Field("counters", counters);
        v.Field("names", names);
        v.Field("nested", nested);
        v.Field("list", list);
        v.Skip("notWritten");
    }
};

struct Empty {
    template <class V> void VisitFields(V&) {}
};

// Every string and number form the writer meets, for comparing it with a document writer.
struct Edges {
    std::vector<std::string> texts;
    std::vector<float> floats;
    std::vector<double> doubles;
    std::vector<int> ints;
    // No enumerator has this value, but an enum class is backed by int, so it is well defined and
    // must be written as -3.
    Mood mood = static_cast<Mood>(-3);
    std::vector<Inner> none;
    // Empty lists before and after a filled one exercise commas and indentation around the short
    // [] form.
    std::vector<std::vector<int>> nested{{}, {1}, {}};
    Empty empty;
    std::vector<Empty> empties{Empty{}, Empty{}};
    template <class V> void VisitFields(V& v) {
        v.Field("texts", texts);
        v.Field("floats", floats);
        v.Field("doubles", doubles);
        v.Field("ints", ints);
        v.Field("mood", mood);
        v.Field("none", none);
        v.Field("nested", nested);
        v.Field("empty", empty);
        v.Field("empties", empties);
    }
};

// The written form as the ordered document type dumps it: the slot files' form since the first build.
struct DocumentWriter {
    // The object being filled belongs to the caller; the writer must not outlive it.
    nlohmann::ordered_json& object;
    template <class T> void Field(std::string_view name, T& value) { object[std::string(name)] = Of(value); }
    void Skip(std::string_view) {}

    // Picks the JSON form by type and calls itself for list items, while records come back in
    // through Field. The order of the branches matters: std::string can be iterated too, so it has
    // to be caught before the final list branch.
    template <class T> static nlohmann::ordered_json Of(T& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<std::int64_t>(value);
        } else if constexpr (std::is_same_v<T, float>) {
            // Takes the float's shortest decimal text and parses that as a double. Widening 0.1f
            // directly would give 0.10000000149011612 in the output; this way it stays 0.1.
            char text[32];
            auto end = std::to_chars(text, text + sizeof text, value).ptr;
            // to_chars writes no terminating NUL, so the string is built from the returned end
            // before strtod sees it.
            return std::strtod(std::string(text, end).c_str(), nullptr);
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (requires { value.VisitFields(std::declval<DocumentWriter&>()); }) {
            // Starts as an explicit object because a default-made document is null: a record
            // without fields would otherwise dump as null instead of {}.
            nlohmann::ordered_json inner = nlohmann::ordered_json::object();
            DocumentWriter writer{inner};
            value.VisitFields(writer);
            return inner;
        } else {
            // Explicit for the same reason: an empty list must dump as [], not null.
            nlohmann::ordered_json array = nlohmann::ordered_json::array();
            for (auto& item : value)
                array.push_back(Of(item));
            return array;
        }
    }
};

// Takes a copy because VisitFields is not const. The dump keeps valid UTF-8 unescaped, and its
// replace handler substitutes invalid bytes where the default would throw.
template <class T> std::string DocumentText(T record) {
    return DocumentWriter::Of(record).dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

using engine::JsonRecords::Read;
using engine::JsonRecords::Write;

} // namespace

class JsonRecordTest : public ::testing::Test {
protected:
    // Made anew for each test, so message counts start at zero; loops over several cases clear it
    // themselves.
    engine::LogCapture log;
};

TEST_F(JsonRecordTest, WritesTheIndentedFormInDeclaredOrder) {
    Sample s;
    s.version = "0.1.0";
    s.counters = {3, -2};
    s.list = {Inner{5, "a"}};
    // The raw string is compared exactly, so its indentation is part of the test. Empty lists stay
    // on one line, and notWritten does not appear.
    EXPECT_EQ(Write(s), R"({
    "version": "0.1.0",
    "isDebugData": false,
    "currentChapter": 1,
    "volume": 0.5,
    "precise": 0.25,
    "mood": 1,
    "counters": [
        3,
        -2
    ],
    "names": [],
    "nested": {
        "ID": 0,
        "Name": "inner"
    },
    "list": [
        {
            "ID": 5,
            "Name": "a"
        }
    ]
})");
    EXPECT_EQ(Write(Empty{}), "{}");
}

TEST_F(JsonRecordTest, WritesByteForByteWhatTheDocumentWriterWrites) {
    Edges e;
    // Covers control characters, an embedded NUL, and UTF-8 that is cut short, overlong, a
    // surrogate or beyond the last code point. The NUL text needs its explicit length, or it would
    // end at "nul". The last entry is split in two literals because b is a hex digit and would be
    // taken into the escape before it.
    e.texts = {"",
               "plain",
               "quote\" backslash\\ slash/",
               "\x01\x07\b\f\n\r\t\x1f\x7f",
               std::string("nul\0inside", 11),
               "Zo\xc3\xab \xc2\xbd \xe6\x97\xa5 \xf0\x9f\x98\x80",
               "\xff",
               "bad \xff\xfe bytes",
               "cut \xc3",
               "\xc3(",
               "\xe2\x82",
               "surrogate \xed\xa0\x80",
               "too high \xf4\x90\x80\x80",
               "overlong \xc0\xaf \xe0\x80\xaf",
               "\x80 lone",
               "a\xf0\x9f\x98"
               "b"};
    // Includes negative zero, the smallest subnormal and the largest finite float, where sign,
    // precision or exponent form are easiest to get wrong.
    e.floats = {0.1f, -0.0f, 1e-45f, 3.4028235e38f, 16777216.0f, 1e10f, 123.456f, 5e-5f, -2.5f, 1.0f};
    e.doubles = {1e300, -3.5, 0.1, 1e21, 1e-7, 123456789012345680.0, 0.0, 1e15, 1e16};
    e.ints = {INT_MIN, INT_MAX, 0, -1, 42};
    EXPECT_EQ(Write(e), DocumentText(e));
    Sample s;
    s.list = {Inner{1, "a"}, Inner{}};
    EXPECT_EQ(Write(s), DocumentText(s));
}

TEST_F(JsonRecordTest, NumbersKeepTheirShortestFormAndLimits) {
    Sample s;
    s.volume = 0.1f;
    // Written as a subtraction because 2147483648 does not fit an int, so INT_MIN cannot be
    // spelled as one negated int literal.
    s.currentChapter = -2147483647 - 1;
    s.precise = 1e300;
    const std::string text = Write(s);
    // The comma in the searched text matters: it rules out a longer form that merely begins with
    // 0.1.
    EXPECT_NE(text.find("\"volume\": 0.1,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"currentChapter\": -2147483648,"), std::string::npos) << text;
    Sample back;
    ASSERT_TRUE(Read(text, back));
    EXPECT_EQ(back.volume, 0.1f);
    EXPECT_EQ(back.currentChapter, -2147483647 - 1);
    EXPECT_EQ(back.precise, 1e300);
}

TEST_F(JsonRecordTest, NotFiniteNumbersAreWrittenAsZeroWithAWarning) {
    Sample s;
    // JSON has no spelling for NaN, so writing it as it is would make the whole text unreadable.
    s.volume = std::numeric_limits<float>::quiet_NaN();
    const std::string text = Write(s);
    EXPECT_NE(text.find("\"volume\": 0.0,"), std::string::npos) << text;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "volume"));
}

TEST_F(JsonRecordTest, RoundTripsEveryFieldType) {
    Sample s;
    // Mixes quotes, a backslash, non-ASCII letters and a newline, so both escaping and unescaping
    // are exercised.
    s.version = "1.2.3 \"quoted\" \\ ünïcode \n";
    s.isDebugData = true;
    s.currentChapter = 4;
    s.volume = 0.75f;
    s.precise = -3.5;
    s.mood = Mood::Angry;
    s.counters = {1, 2, 3};
    s.names = {"x", ""};
    s.nested = Inner{9, "n"};
    s.list = {Inner{1, "a"}, Inner{2, "b"}};
    // Starts from defaults that differ from every value set above, so a field that is not carried
    // over shows up.
    Sample back;
    ASSERT_TRUE(Read(Write(s), back));
    EXPECT_EQ(back.version, s.version);
    EXPECT_TRUE(back.isDebugData);
    EXPECT_EQ(back.currentChapter, 4);
    EXPECT_EQ(back.volume, 0.75f);
    EXPECT_EQ(back.precise, -3.5);
    EXPECT_EQ(back.mood, Mood::Angry);
    EXPECT_EQ(back.counters, s.counters);
    EXPECT_EQ(back.names, s.names);
    EXPECT_EQ(back.nested.ID, 9);
    ASSERT_EQ(back.list.size(), 2u);
    EXPECT_EQ(back.list[1].Name, "b");
    // Writing the copy again also compares what is not checked one by one, such as nested.Name and
    // the first list entry.
    EXPECT_EQ(Write(back), Write(s));
}

TEST_F(JsonRecordTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    Sample back;
    back.counters = {42};
    ASSERT_TRUE(
        Read(R"({"currentChapter": 3, "unknown": {"deep": [1, 2]}, "nested": {"ID": 4, "Extra": 1}})", back));
    EXPECT_EQ(back.currentChapter, 3);
    EXPECT_EQ(back.version, "");
    EXPECT_EQ(back.volume, 0.5f);
    EXPECT_EQ(back.counters, std::vector<int>{42}); // missing: what the record held stays
    EXPECT_EQ(back.nested.ID, 4);
    // The nested record is filled in place: its ID changes while the absent Name keeps its
    // default.
    EXPECT_EQ(back.nested.Name, "inner");
    // Unknown members, at the top or inside nested, are passed over without a warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(JsonRecordTest, NoneStringsAndListsReadAsEmpty) {
    Sample back;
    back.version = "x";
    back.names = {"y"};
    ASSERT_TRUE(Read(R"({"version": null, "names": null, "nested": null})", back));
    // A null empties strings and lists instead of counting as missing, so the earlier "x" and "y"
    // are gone. A null record is not blanked: its Name still reads "inner".
    EXPECT_EQ(back.version, "");
    EXPECT_TRUE(back.names.empty());
    EXPECT_EQ(back.nested.Name, "inner");
}

TEST_F(JsonRecordTest, WrongTypesAreLoggedAndKeepTheirDefaults) {
    struct Case {
        const char* json;
        const char* member;
    };
    // Besides plain type mismatches there are values that do not fit: 2.5 is not whole, 3000000000
    // exceeds INT_MAX and 1e300 exceeds the float range. Each path names the innermost offender,
    // as in list[0].ID.
    const Case cases[] = {
        {R"({"currentChapter": "3"})", "currentChapter"},
        {R"({"currentChapter": 2.5})", "currentChapter"},
        {R"({"currentChapter": 3000000000})", "currentChapter"},
        {R"({"isDebugData": 1})", "isDebugData"},
        {R"({"volume": "loud"})", "volume"},
        {R"({"volume": 1e300})", "volume"},
        {R"({"mood": true})", "mood"},
        {R"({"version": 12})", "version"},
        {R"({"counters": {"a": 1}})", "counters"},
        {R"({"counters": [1, "two", 3]})", "counters[1]"},
        {R"({"nested": [1]})", "nested"},
        {R"({"list": [{"ID": "bad"}]})", "list[0].ID"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        log.Clear();
        Sample back;
        // Not the default, so the case with a wrong second element shows that the list is kept
        // whole and not left holding just the 1 read before it.
        back.counters = {7};
        // A wrong value does not fail the read; it is only reported.
        ASSERT_TRUE(Read(c.json, back));
        // The quotes make the match exact: a warning about "counters" would not pass for
        // "counters[1]".
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, std::string("\"") + c.member + "\""));
        EXPECT_EQ(back.currentChapter, 1);
        EXPECT_FALSE(back.isDebugData);
        EXPECT_EQ(back.volume, 0.5f);
        EXPECT_EQ(back.mood, Mood::Happy);
        EXPECT_EQ(back.version, "");
        EXPECT_EQ(back.counters, std::vector<int>{7});
        EXPECT_EQ(back.nested.Name, "inner");
    }
    // An element whose own field is wrong still counts; only that field keeps its default.
    Sample back;
    ASSERT_TRUE(Read(R"({"list": [{"ID": "bad", "Name": "kept"}]})", back));
    ASSERT_EQ(back.list.size(), 1u);
    EXPECT_EQ(back.list[0].ID, 0);
    EXPECT_EQ(back.list[0].Name, "kept");
}

TEST_F(JsonRecordTest, WholeNumbersWrittenWithAPointStillReadAsInts) {
    Sample back;
    // 3.0 has no fractional part and is taken, unlike 2.5. Mood is set to 0 because its default is
    // 1, so the change can be seen.
    ASSERT_TRUE(Read(R"({"currentChapter": 3.0, "mood": 0})", back));
    EXPECT_EQ(back.currentChapter, 3);
    EXPECT_EQ(back.mood, Mood::Calm);
}

TEST_F(JsonRecordTest, TextThatDoesNotParseLeavesTheRecordUntouched) {
    const std::string valid = R"({"currentChapter": 3, "version": "v"})";
    // Some entries are valid JSON but not an object. The one with the trailing comma holds a good
    // currentChapter before the error, and the 100000 open brackets would strain a parser that
    // recurses. The binary entry needs its length of 18 because it contains NUL bytes.
    const std::string cases[] = {
        "",
        valid.substr(0, valid.size() / 2),
        std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18),
        "[1, 2, 3]",
        "\"just a string\"",
        "{\"a\": 1} trailing",
        "{\"currentChapter\": 3,}",
        std::string(100000, '['),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        log.Clear();
        Sample back;
        // Neither the default 1 nor the 3 in the texts, so both a reset and a half-applied read
        // would be noticed.
        back.currentChapter = 9;
        EXPECT_FALSE(Read(text, back));
        EXPECT_EQ(back.currentChapter, 9);
        EXPECT_EQ(back.version, "");
        // One error for each refused text, however far the reader got.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    }
}

TEST_F(JsonRecordTest, InvalidUtf8InAStringIsReplacedNotThrown) {
    Sample s;
    s.version = "bad \xff\xfe bytes";
    std::string text;
    EXPECT_NO_THROW(text = Write(s));
    Sample back;
    ASSERT_TRUE(Read(text, back));
    // rfind from position 0 is a starts-with test: the text before the bad bytes must come through
    // unchanged.
    EXPECT_EQ(back.version.rfind("bad ", 0), 0u);
}

TEST_F(JsonRecordTest, AcceptsExactlyTheTextsTheDocumentReaderAccepts) {
    // Acceptance concerns grammar, not fit: the 30-digit currentChapter is accepted although no
    // int can hold it. The two counters entries that go on after "two" show that the rest of a
    // dropped list must still be well formed.
    const std::string cases[] = {
        R"({})",
        " \t\r\n{ } \n",
        "\xEF\xBB\xBF{\"currentChapter\": 2}",
        R"({"version": "a\"b\\c\/d\b\f\n\r\t\u0041\u00e9\u20ac\ud83d\ude00"})",
        R"({"version": "\ud83d"})",
        R"({"version": "\ude00"})",
        R"({"version": "\ud83d\u0041"})",
        R"({"version": "\x"})",
        R"({"version": "\u12"})",
        "{\"version\": \"tab\tinside\"}",
        "{\"version\": \"bad \xff byte\"}",
        "{\"version\": \"overlong \xc0\xaf\"}",
        "{\"version\": \"surrogate \xed\xa0\x80\"}",
        "{\"version\": \"Zo\xc3\xab \xf0\x9f\x98\x80\"}",
        R"({"currentChapter": 01})",
        R"({"currentChapter": 1.})",
        R"({"currentChapter": .5})",
        R"({"currentChapter": -})",
        R"({"currentChapter": +1})",
        R"({"currentChapter": 1e})",
        R"({"currentChapter": 1e+5, "precise": -0.0e-3})",
        R"({"currentChapter": 123456789012345678901234567890})",
        R"({"unknown": [1, {"a": [true, false, null, "x"]}, [], {}], "more": {"deep": {"deeper": []}}})",
        R"({"unknown": [1, 2,]})",
        R"({"unknown": {"a": 1,}})",
        R"({"unknown": {"a" 1}})",
        R"({"unknown": {1: 1}})",
        R"({"unknown": tru})",
        R"({"unknown": nul})",
        R"({"a": 1 "b": 2})",
        R"({"a": 1}{})",
        R"({"a": 1})",
        R"({"list": [{"ID": 1}, {"ID": 2}]})",
        R"({"list": [{"ID": 1} {"ID": 2}]})",
        R"({"counters": [1, "two", 3, {"x": [}]})",
        R"({"counters": [1, "two", 3, {"x": []}]})",
        "[1, 2]",
        "null",
        "",
        "   ",
        "{",
        "{\"a\"",
        "{\"a\":",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        bool accepted = false;
        try {
            // A list or a bare null parses without throwing but still counts as refused, since a
            // record needs an object at the top.
            accepted = nlohmann::ordered_json::parse(text).is_object();
        } catch (const nlohmann::ordered_json::exception&) {
        }
        Sample back;
        // Only the verdict is compared, so dropped values do not matter here, and Quiet keeps the
        // expected refusals out of the log.
        EXPECT_EQ(static_cast<bool>(Read(text, back, engine::JsonRecords::Logging::Quiet)), accepted);
    }
}

TEST_F(JsonRecordTest, EscapesAndCharactersReadAsTheyWereMeant) {
    Sample back;
    ASSERT_TRUE(Read(R"({"version": "a\"b\\c\/d\b\f\n\r\t\u0041\u00e9\u20ac\ud83d\ude00\u0000end"})", back));
    EXPECT_EQ(back.version, std::string("a\"b\\c/d\b\f\n\r\tA\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\0end", 26));
    ASSERT_TRUE(Read("{\"ver\\u0073ion\": \"by an escaped name\"}", back));
    EXPECT_EQ(back.version, "by an escaped name");
}

TEST_F(JsonRecordTest, TheReportSaysWhatWasDroppedAndWhatNamedNoField) {
    using engine::JsonRecords::Logging;
    Sample back;
    engine::JsonRecords::ReadReport whole = Read(R"({"currentChapter": 3, "nested": {"ID": 2}})", back);
    EXPECT_TRUE(whole.Complete());
    EXPECT_EQ(whole.dropped, 0);

    // A wrong element drops the whole list; it is told once, by the element's path.
    back = Sample{};
    back.names = {"kept"};
    engine::JsonRecords::ReadReport partial =
        Read(R"({"names": ["Forest", "Village", 7], "list": [{"ID": "x"}], "extra": 1, "currentChapter": 4})",
             back, Logging::Quiet);
    // The report converts to true once the text has parsed; Complete is the stricter question of
    // whether anything was lost.
    EXPECT_TRUE(partial);
    EXPECT_FALSE(partial.Complete());
    // One for names, because of the 7 at index 2, and one for the ID inside list. The member extra
    // is counted under unknown instead.
    EXPECT_EQ(partial.dropped, 2);
    EXPECT_EQ(partial.unknown, 1);
    EXPECT_EQ(back.names, std::vector<std::string>{"kept"});
    EXPECT_EQ(back.currentChapter, 4);
    ASSERT_EQ(partial.problems.size(), 2u);
    EXPECT_NE(partial.problems[0].find("\"names[2]\""), std::string::npos) << partial.problems[0];
    EXPECT_NE(partial.problems[1].find("\"list[0].ID\""), std::string::npos) << partial.problems[1];
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0); // quiet: the caller tells it

    // Told as warnings otherwise, once the whole text is known to parse.
    back = Sample{};
    EXPECT_TRUE(Read(R"({"currentChapter": "3"})", back));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    log.Clear();
    // The wrong currentChapter comes before the text breaks off, yet no warning may appear:
    // warnings wait until the end of the text is reached.
    EXPECT_FALSE(Read(R"({"currentChapter": "3", "version": )", back));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);

    engine::JsonRecords::ReadReport broken = Read("{\n  \"version\": x\n}", back, Logging::Quiet);
    EXPECT_FALSE(broken);
    // Lines and columns count from 1: two spaces, nine characters of quoted name, a colon and a
    // space put the x at column 14.
    EXPECT_NE(broken.error.find("line 2, column 14"), std::string::npos) << broken.error;
    // Still the one error from the read before; the quiet read added none.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(JsonRecordTest, DeeplyNestedUnknownMembersArePassedOverWithoutRecursion) {
    // 200000 levels would overflow the stack of a reader that called itself for each. The known
    // member placed after them shows that the matching end was found.
    const std::string deep =
        "{\"unknown\": " + std::string(200000, '[') + std::string(200000, ']') + ", \"currentChapter\": 6}";
    Sample back;
    engine::JsonRecords::ReadReport report = Read(deep, back);
    ASSERT_TRUE(report);
    EXPECT_EQ(back.currentChapter, 6);
    // The whole nest counts as one unknown member, not one for each level.
    EXPECT_EQ(report.unknown, 1);
}

TEST_F(JsonRecordTest, MembersInAnyOrderAndRepeatedOnesStillFindTheirFields) {
    Sample back;
    ASSERT_TRUE(Read(R"({"list": [{"Name": "b", "ID": 2}], "version": "v", "isDebugData": true,
                         "currentChapter": 2, "currentChapter": 5, "notWritten": {"a": 9}})",
                     back));
    EXPECT_EQ(back.version, "v");
    EXPECT_TRUE(back.isDebugData);
    EXPECT_EQ(back.currentChapter, 5);
    ASSERT_EQ(back.list.size(), 1u);
    EXPECT_EQ(back.list[0].ID, 2);
    EXPECT_EQ(back.list[0].Name, "b");
    EXPECT_EQ(back.notWritten.at("a"), 1); // a skipped field is passed over, not read
}

TEST_F(JsonRecordTest, AMemberRepeatedInItsObjectMakesTheReadPartial) {
    using engine::JsonRecords::Logging;
    struct Case {
        const char* text;
        int dropped;
        int unknown;
        const char* named; // the member the report names, or none
    };
    // Each value replaced by a later one counts as dropped, so three currentChapter members give
    // 2. Repeats of a name that matches no field are counted as unknown each time, and not as
    // dropped.
    const Case cases[] = {
        {R"({"version": "first", "version": "last"})", 1, 0, "\"version\""},
        {R"({"nested": {"ID": 1, "Name": "n", "ID": 2}})", 1, 0, "\"nested.ID\""},
        {R"({"list": [{"ID": 1}, {"ID": 2, "ID": 3}]})", 1, 0, "\"list[1].ID\""},
        {R"({"currentChapter": 1, "version": "v", "currentChapter": 2, "currentChapter": 3})", 2, 0,
         "\"currentChapter\""},
        // The same name in sibling objects, or at two depths, is no repeat.
        {R"({"list": [{"ID": 1}, {"ID": 2}], "nested": {"ID": 3}})", 0, 0, nullptr},
        {R"({"other": 1, "other": 2})", 0, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Sample back;
        const engine::JsonRecords::ReadReport report = Read(c.text, back, Logging::Quiet);
        ASSERT_TRUE(report);
        EXPECT_EQ(report.dropped, c.dropped);
        EXPECT_EQ(report.unknown, c.unknown);
        // Unknown members alone also make a report incomplete, as the last case shows with nothing
        // dropped.
        EXPECT_EQ(report.Complete(), c.dropped == 0 && c.unknown == 0);
        if (c.named) {
            ASSERT_FALSE(report.problems.empty());
            EXPECT_NE(report.problems[0].find(c.named), std::string::npos) << report.problems[0];
        }
    }
    // The last value stands, as the document reader has it.
    Sample back;
    Read(cases[0].text, back, Logging::Quiet);
    EXPECT_EQ(back.version, "last");
    Read(cases[2].text, back, Logging::Quiet);
    ASSERT_EQ(back.list.size(), 2u);
    EXPECT_EQ(back.list[1].ID, 3);
}
