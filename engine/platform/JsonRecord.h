#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// JSON of plain records. A record declares its fields once, in order, and the same declaration
// serves writing and reading:
//
//     template <class V> void VisitFields(V& v) { v.Field("ID", ID); v.Field("List", List); v.Skip("Map"); }
//
// Field types: int, float, double, bool, std::string, enums (as numbers), nested records and
// std::vector of any of these. A field that is never written is simply not visited (or named with
// Skip, which does nothing on writing and lets reading pass over a member of that name).
//
// The written form is the indented one: four spaces per level, `"name": value`, one member per
// line, members in declared order, [] and {} for empty lists and records, no final line break.
// Text is written and read straight from and into the fields; no document is built in between.
namespace engine::JsonRecords {

// How a read went. Converts to true when the text was one JSON object and the record was filled.
struct ReadReport {
    bool parsed = false;
    // Members of a known field that did not fit it (wrong type, out of range, a bad list element),
    // and members that repeat a field's name; each field concerned kept the value it had (a repeated
    // one the last value given).
    int dropped = 0;
    // Members that name no field of their record.
    int unknown = 0;
    // Why the text does not parse, with its line and column.
    std::string error;
    // The first few drops, each naming its member.
    std::vector<std::string> problems;

    static constexpr std::size_t kProblemsKept = 8;

    // Every member of the text went into a field.
    bool Complete() const { return parsed && dropped == 0 && unknown == 0; }
    explicit operator bool() const { return parsed; }
};

// Each: every drop is a warning and text that does not parse an error, as they happen.
// Quiet: nothing is logged; the caller tells the report in its own words.
enum class Logging { Each, Quiet };

namespace detail {

struct FieldProbe {
    template <class T> void Field(std::string_view, T&) {}
    void Skip(std::string_view) {}
};

template <class T>
concept Record = std::is_class_v<T> && requires(T& record, FieldProbe& probe) {
    record.VisitFields(probe);
};

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T> inline constexpr bool kUnsupported = false;

// Where a value sits ("list[2].ID"); a chain on the stack, made into text only for a message.
struct Path {
    const Path* parent = nullptr;
    std::string_view name;
    std::size_t index = 0;
    bool isIndex = false;
};
std::string PathText(const Path* path);

bool IsFinite(double value);
// A whole number from lo to hi.
bool WholeInRange(double value, double lo, double hi);

// ---- Writing

// The text being written: grown in steps, filled without a bounds check per byte.
class Output {
public:
    explicit Output(std::size_t expected) { buffer.resize(expected < 256 ? 256 : expected); }
    char* Room(std::size_t n) {
        if (used + n > buffer.size()) Grow(n);
        return buffer.data() + used;
    }
    void Advance(std::size_t n) { used += n; }
    void Put(char c) {
        *Room(1) = c;
        ++used;
    }
    template <std::size_t N> void Put(const char (&text)[N]) {
        std::memcpy(Room(N - 1), text, N - 1);
        used += N - 1;
    }
    void Put(std::string_view text) {
        if (!text.empty()) std::memcpy(Room(text.size()), text.data(), text.size());
        used += text.size();
    }
    void NewLine(int depth) {
        const std::size_t spaces = static_cast<std::size_t>(depth) * 4;
        char* at = Room(spaces + 1);
        *at = '\n';
        std::memset(at + 1, ' ', spaces);
        used += spaces + 1;
    }
    std::string Take() {
        buffer.resize(used);
        return std::move(buffer);
    }

private:
    void Grow(std::size_t n);
    std::string buffer;
    std::size_t used = 0;
};

void AppendQuoted(Output& out, std::string_view text);
void AppendInteger(Output& out, std::int64_t value);
// A float through its shortest text, so 0.1f is written 0.1 and not 0.10000000149011612.
void AppendFloat(Output& out, float value, const Path* path);
void AppendDouble(Output& out, double value, const Path* path);

template <class T> void WriteValue(Output& out, const T& value, int depth, const Path* path);

class FieldWriter {
public:
    FieldWriter(Output& out, int depth, const Path* path) : out(out), depth(depth), path(path) {}
    template <class T> void Field(std::string_view name, T& value) {
        if (any) out.Put(',');
        any = true;
        out.NewLine(depth + 1);
        AppendQuoted(out, name);
        out.Put(": ");
        const Path here{path, name};
        WriteValue(out, value, depth + 1, &here);
    }
    void Skip(std::string_view) {}
    bool Any() const { return any; }

private:
    Output& out;
    int depth;
    const Path* path;
    bool any = false;
};

template <class T> void WriteValue(Output& out, const T& value, int depth, const Path* path) {
    if constexpr (std::is_same_v<T, bool>) {
        if (value)
            out.Put("true");
        else
            out.Put("false");
    } else if constexpr (std::is_enum_v<T>) {
        AppendInteger(out, static_cast<std::int64_t>(value));
    } else if constexpr (std::is_same_v<T, int>) {
        AppendInteger(out, value);
    } else if constexpr (std::is_same_v<T, float>) {
        AppendFloat(out, value, path);
    } else if constexpr (std::is_same_v<T, double>) {
        AppendDouble(out, value, path);
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendQuoted(out, value);
    } else if constexpr (IsVector<T>::value) {
        out.Put('[');
        if (value.empty()) {
            out.Put(']');
            return;
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) out.Put(',');
            out.NewLine(depth + 1);
            const Path here{path, {}, i, true};
            WriteValue(out, value[i], depth + 1, &here);
        }
        out.NewLine(depth);
        out.Put(']');
    } else if constexpr (Record<T>) {
        out.Put('{');
        FieldWriter writer(out, depth, path);
        // The visitor only reads through the references it is handed.
        const_cast<T&>(value).VisitFields(writer);
        if (writer.Any()) out.NewLine(depth);
        out.Put('}');
    } else {
        static_assert(kUnsupported<T>, "this field type has no JSON form");
    }
}

// ---- Reading

// A number as it stands in the text, with what the document reader would have made of it.
struct Number {
    enum class Kind { Signed, Unsigned, Float } kind = Kind::Signed;
    std::int64_t asSigned = 0;
    std::uint64_t asUnsigned = 0;
    double asFloat = 0.0;
    std::string_view text;
    double ToDouble() const;
};

// A cursor over the text that checks its syntax as it goes; the first fault stops everything.
class Parser {
public:
    Parser(std::string_view text, ReadReport& report, Logging logging);

    bool Failed() const { return failed; }
    // Fails with `why` at the cursor; always returns false.
    bool Fail(const char* why);
    // Fails for the text as a whole.
    void FailWhole(std::string why);
    void SkipSpace() {
        while (at != end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t'))
            ++at;
    }
    char Peek() const { return at == end ? '\0' : *at; }
    bool AtEnd() const { return at == end; }
    bool Consume(char c) {
        if (at == end || *at != c) return false;
        ++at;
        return true;
    }
    void SkipByteOrderMark();

    bool ReadLiteral(std::string_view word);
    // The string at the cursor, unescaped into `out`.
    bool ReadString(std::string& out);
    // A member name: a view into the text when it holds no escape, else into a scratch buffer.
    bool ReadKey(std::string_view& key);
    bool ReadNumber(Number& number);
    // Passes over any value, checking it.
    bool SkipValue();

    // What the value at the cursor is, in the document reader's words ("array", "number", …).
    const char* TypeName() const;

    // A member that did not fit its field; always returns false.
    bool Drop(std::string message);
    bool WrongType(const Path* path, const char* wanted);
    // A member whose field an earlier member of the same object filled already.
    void Repeated(const Path* path, std::string_view key);
    void Unknown() { ++report.unknown; }

    // The messages of drops, told once the whole text has parsed.
    void Finish();

private:
    bool ScanString(std::string* out);
    bool ReadHex4(unsigned& value);

    const char* begin;
    const char* at;
    const char* end;
    ReadReport& report;
    Logging logging;
    bool failed = false;
    std::string scratch;
    std::vector<std::string> pending; // drop messages, logged when the text parsed
};

template <class T> bool ReadValue(Parser& p, T& value, const Path* path);

// The fields of one object that a member went into so far, by their place in the declaration.
class SeenFields {
public:
    // False when the field had a member already.
    bool Add(int index) {
        const auto at = static_cast<std::size_t>(index);
        if (at < 64) {
            const std::uint64_t bit = std::uint64_t{1} << at;
            const bool fresh = (first & bit) == 0;
            first |= bit;
            return fresh;
        }
        if (rest.size() <= at - 64) rest.resize(at - 63, false);
        const bool fresh = !rest[at - 64];
        rest[at - 64] = true;
        return fresh;
    }

private:
    std::uint64_t first = 0;
    std::vector<bool> rest;
};

// Finds the field a member names and reads the member into it. Members usually come in declared
// order, so the field after the last one found is tried first.
class MemberReader {
public:
    MemberReader(Parser& parser, std::string_view key, const Path* path, int expected)
        : parser(parser), key(key), path(path), expected(expected) {}
    template <class T> void Field(std::string_view name, T& value) {
        if (!Matches(name)) return;
        const Path here{path, name};
        ReadValue(parser, value, &here);
    }
    void Skip(std::string_view name) {
        if (Matches(name)) parser.SkipValue();
    }
    bool Found() const { return found; }
    // The position after the field found, for the next member.
    int Next() const { return foundIndex; }
    void SearchAll() {
        onlyExpected = false;
        index = 0;
    }

private:
    bool Matches(std::string_view name) {
        const int at = index++;
        if (found || (onlyExpected && at != expected) || name != key) return false;
        found = true;
        foundIndex = at + 1;
        return true;
    }

    Parser& parser;
    std::string_view key;
    const Path* path;
    int expected;
    int index = 0;
    int foundIndex = 0;
    bool onlyExpected = true;
    bool found = false;
};

template <class Integer> bool ReadInteger(Parser& p, Integer& value, const Path* path) {
    using Limits = std::numeric_limits<Integer>;
    Number n;
    if (!p.ReadNumber(n)) return false;
    bool fits = false;
    if (n.kind == Number::Kind::Unsigned) {
        fits = n.asUnsigned <= static_cast<std::uint64_t>(Limits::max());
        if (fits) value = static_cast<Integer>(n.asUnsigned);
    } else if (n.kind == Number::Kind::Signed) {
        fits = n.asSigned >= static_cast<std::int64_t>(Limits::min()) &&
               n.asSigned <= static_cast<std::int64_t>(Limits::max());
        if (fits) value = static_cast<Integer>(n.asSigned);
    } else {
        fits =
            WholeInRange(n.asFloat, static_cast<double>(Limits::min()), static_cast<double>(Limits::max()));
        if (fits) value = static_cast<Integer>(n.asFloat);
    }
    if (fits) return true;
    std::string message = "JSON member \"" + PathText(path) + "\" holds ";
    message.append(n.text);
    message.append(", which is not a whole number in range; the field keeps its default");
    return p.Drop(std::move(message));
}

template <class T> bool ReadValue(Parser& p, T& value, const Path* path) {
    p.SkipSpace();
    const char c = p.Peek();
    const bool isNumber = c == '-' || (c >= '0' && c <= '9');
    if constexpr (std::is_same_v<T, bool>) {
        if (c == 't') return p.ReadLiteral("true") && (value = true, true);
        if (c == 'f') return p.ReadLiteral("false") && (value = false, true);
        return p.WrongType(path, "true or false");
    } else if constexpr (std::is_enum_v<T>) {
        if (!isNumber) return p.WrongType(path, "a whole number");
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(p, raw, path)) return false;
        value = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_same_v<T, int>) {
        if (!isNumber) return p.WrongType(path, "a whole number");
        return ReadInteger(p, value, path);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        if (!isNumber) return p.WrongType(path, "a number");
        Number n;
        if (!p.ReadNumber(n)) return false;
        const double d = n.ToDouble();
        if (!IsFinite(static_cast<T>(d)))
            return p.Drop("JSON member \"" + PathText(path) +
                          "\" is out of range; the field keeps its default");
        value = static_cast<T>(d);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (c == 'n') { // a string that is none
            if (!p.ReadLiteral("null")) return false;
            value.clear();
            return true;
        }
        if (c != '"') return p.WrongType(path, "a string");
        return p.ReadString(value);
    } else if constexpr (IsVector<T>::value) {
        if (c == 'n') { // a list that is none
            if (!p.ReadLiteral("null")) return false;
            value.clear();
            return true;
        }
        if (c != '[') return p.WrongType(path, "a list");
        p.Consume('[');
        p.SkipSpace();
        T items;
        if (p.Consume(']')) {
            value = std::move(items);
            return true;
        }
        // One bad element spoils the list: a list with holes would shift every index after it.
        bool whole = true;
        for (std::size_t i = 0;; ++i) {
            if (whole) {
                const Path here{path, {}, i, true};
                items.emplace_back();
                whole = ReadValue(p, items.back(), &here);
            } else if (!p.SkipValue()) {
                return false;
            }
            if (p.Failed()) return false;
            p.SkipSpace();
            if (p.Consume(',')) continue;
            if (p.Consume(']')) break;
            return p.Fail("expected ',' or ']' after a list element");
        }
        if (!whole) return false;
        value = std::move(items);
        return true;
    } else if constexpr (Record<T>) {
        if (c == 'n') return p.ReadLiteral("null");
        if (c != '{') return p.WrongType(path, "an object");
        p.Consume('{');
        p.SkipSpace();
        if (p.Consume('}')) return true;
        int expected = 0;
        SeenFields seen;
        for (;;) {
            p.SkipSpace();
            std::string_view key;
            if (!p.ReadKey(key)) return false;
            p.SkipSpace();
            if (!p.Consume(':')) return p.Fail("expected ':' after a member name");
            MemberReader reader(p, key, path, expected);
            value.VisitFields(reader);
            if (!reader.Found()) {
                reader.SearchAll();
                value.VisitFields(reader);
            }
            if (reader.Found()) {
                expected = reader.Next();
                // The later value stands, as in the document reader; the earlier one is lost.
                if (!seen.Add(reader.Next() - 1)) p.Repeated(path, key);
            } else {
                p.Unknown();
                if (!p.SkipValue()) return false;
            }
            if (p.Failed()) return false;
            p.SkipSpace();
            if (p.Consume(',')) continue;
            if (p.Consume('}')) return true;
            return p.Fail("expected ',' or '}' after a member");
        }
    } else {
        static_assert(kUnsupported<T>, "this field type has no JSON form");
    }
}

// Past a byte-order mark and space to the record's '{'; false (and failed) when the text is not
// an object.
bool BeginRecord(Parser& parser);
// Only space may follow the record.
bool EndRecord(Parser& parser);
// The report of a text that was not read, logged unless quiet.
ReadReport ReadFailed(Parser& parser, ReadReport& report, Logging logging);

} // namespace detail

// The indented text of the record.
template <class T> std::string Write(const T& record) {
    static_assert(detail::Record<T>, "a record needs template <class V> void VisitFields(V&)");
    // Records of a kind are written again and again at much the same size.
    static thread_local std::size_t lastSize = 0;
    detail::Output out(lastSize + lastSize / 8);
    detail::WriteValue(out, record, 0, nullptr);
    std::string text = out.Take();
    lastSize = text.size();
    return text;
}

// Members are matched by name: a missing one keeps the value already in `record`, an unknown one
// is passed over, one of the wrong type keeps its value and is reported. Text that is not one JSON
// object leaves the record untouched and gives a report that converts to false.
template <class T> ReadReport Read(std::string_view text, T& record, Logging logging = Logging::Each) {
    static_assert(detail::Record<T>, "a record needs template <class V> void VisitFields(V&)");
    ReadReport report;
    detail::Parser parser(text, report, logging);
    if (!detail::BeginRecord(parser)) return detail::ReadFailed(parser, report, logging);
    // Filled aside: text that turns out not to parse must leave the record as it was.
    T filled = record;
    detail::ReadValue(parser, filled, nullptr);
    if (parser.Failed() || !detail::EndRecord(parser)) return detail::ReadFailed(parser, report, logging);
    parser.Finish();
    record = std::move(filled);
    report.parsed = true;
    return report;
}

} // namespace engine::JsonRecords
