/*
 * Writes the scalar parts of a record as JSON text and reads JSON text back through a cursor that
 * checks syntax as it moves. On writing, the field templates call the append functions, which fill
 * one growing buffer. On reading, BeginRecord brings the parser to the opening brace, the field
 * templates then pull names and values, and EndRecord makes sure that only space is left. A syntax
 * fault moves the cursor to the end and sticks, while a value that does not fit its field is only
 * counted and passed over. Drop messages wait in the parser until the whole text has parsed, so
 * Finish has to come after EndRecord.
 */
#include "engine/platform/JsonRecord.h"
#include "engine/core/Log.h"
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace engine::JsonRecords::detail {

namespace {

// Well-formed UTF-8 as the standard's table of byte sequences has it: no overlong forms, no
// surrogates, nothing past U+10FFFF. Returns the length of the sequence at `p`, or 0.
std::size_t Utf8Length(const unsigned char* p, const unsigned char* end) {
    // The caller must have at least one byte at `p`; the following bytes are bounds-checked below
    // before they are read.
    const unsigned char c = p[0];
    auto continuation = [&](std::size_t i, unsigned char lo, unsigned char hi) {
        return p + i < end && p[i] >= lo && p[i] <= hi;
    };
    // C0 and C1 are left out because they could only start overlong forms: C1 BF would spell 0x7F,
    // which fits in one byte.
    if (c >= 0xC2 && c <= 0xDF) return continuation(1, 0x80, 0xBF) ? 2 : 0;
    // After E0 the second byte starts at A0, since E0 9F BF would spell 0x7FF, which fits in two
    // bytes.
    if (c == 0xE0) return continuation(1, 0xA0, 0xBF) && continuation(2, 0x80, 0xBF) ? 3 : 0;
    if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF)
        return continuation(1, 0x80, 0xBF) && continuation(2, 0x80, 0xBF) ? 3 : 0;
    // After ED the second byte stops at 9F: ED A0 80 would be U+D800, the first surrogate.
    if (c == 0xED) return continuation(1, 0x80, 0x9F) && continuation(2, 0x80, 0xBF) ? 3 : 0;
    // F0 90 80 80 is U+10000, the first code point that needs four bytes, so a lower second byte
    // would be overlong.
    if (c == 0xF0)
        return continuation(1, 0x90, 0xBF) && continuation(2, 0x80, 0xBF) && continuation(3, 0x80, 0xBF) ? 4
                                                                                                         : 0;
    if (c >= 0xF1 && c <= 0xF3)
        return continuation(1, 0x80, 0xBF) && continuation(2, 0x80, 0xBF) && continuation(3, 0x80, 0xBF) ? 4
                                                                                                         : 0;
    // F4 8F BF BF is U+10FFFF, the last code point there is, hence the lower upper bound for the
    // second byte.
    if (c == 0xF4)
        return continuation(1, 0x80, 0x8F) && continuation(2, 0x80, 0xBF) && continuation(3, 0x80, 0xBF) ? 4
                                                                                                         : 0;
    // Stray continuation bytes, C0, C1 and F5 to FF end up here, and so would ASCII, which callers
    // handle before they call.
    return 0;
}

// Steps over whole sequences, so a continuation byte is met only when it stands where a character
// should start. Empty text is well formed.
bool IsWellFormedUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const std::size_t n = Utf8Length(p, end);
        if (n == 0) return false;
        p += n;
    }
    return true;
}

// Expects a code point up to 0x10FFFF that is no surrogate; ScanString rejects lone surrogates
// before it calls. U+00E9 takes the two-byte branch: 0xC0 | 3 gives C3 and 0x80 | 0x29 gives A9.
void AppendUtf8(std::string& out, unsigned codePoint) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

// What the C library makes of a number too large or too small for from_chars, in any locale.
double StrtodAnyLocale(std::string_view text) {
    // The copy gives strtod the terminating null that a view lacks, and lets the point be swapped
    // for the one the current locale expects. 1e999 comes back as infinity, which the field reader
    // then drops as out of range.
    std::string copy(text);
    const char point = std::localeconv()->decimal_point[0];
    if (point != '.')
        for (char& c : copy)
            if (c == '.') c = point;
    return std::strtod(copy.c_str(), nullptr);
}

} // namespace

// The chain links from the innermost place outwards, so it is collected first and then walked
// backwards. Name a, index 0, name c become "a[0].c": a point goes before a name only when text
// already stands there, and never before an index. A null path gives empty text.
std::string PathText(const Path* path) {
    std::vector<const Path*> chain;
    for (const Path* p = path; p; p = p->parent)
        chain.push_back(p);
    std::string text;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if ((*it)->isIndex) {
            text.push_back('[');
            text.append(std::to_string((*it)->index));
            text.push_back(']');
        } else {
            if (!text.empty()) text.push_back('.');
            text.append((*it)->name);
        }
    }
    return text;
}

bool IsFinite(double value) {
    return std::isfinite(value);
}

// Both bounds are included. 3.0 passes and 3.5 does not; NaN fails the first comparison and an
// infinity fails against finite bounds.
bool WholeInRange(double value, double lo, double hi) {
    return std::floor(value) == value && value >= lo && value <= hi;
}

// ---- Writing

void Output::Grow(std::size_t n) {
    // Doubling keeps the number of copies low over many small writes. With 256 bytes of which 250
    // are used, 10 more give 512, but 1000 more need 1250, so the exact need wins. Resizing can
    // move the buffer, so a pointer from an earlier Room call must not be used afterwards.
    std::size_t size = buffer.size() * 2;
    if (size < used + n) size = used + n;
    buffer.resize(size);
}

namespace {

// 0: written as it is; 1: escaped; 2: part of a multi-byte character.
constexpr unsigned char kEscapeClass[256] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, //
    0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, //
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, //
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, //
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, //
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, //
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, //
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, //
};

// Copies stretches of plain bytes in one go and stops only at those that need an escape. Bytes of
// class 2 are copied unchecked, so the caller has to make sure beforehand that the text is
// well-formed UTF-8.
void AppendEscaped(Output& out, std::string_view text) {
    out.Put('"');
    std::size_t run = 0; // start of the bytes not yet copied
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (kEscapeClass[c] != 1) continue;
        // For a, line break, b this writes "a" at i = 1 and sets `run` to 2; the copy after the
        // loop then writes "b".
        out.Put(text.substr(run, i - run));
        run = i + 1;
        switch (c) {
        case '"':
            out.Put("\\\"");
            break;
        case '\\':
            out.Put("\\\\");
            break;
        case '\b':
            out.Put("\\b");
            break;
        case '\f':
            out.Put("\\f");
            break;
        case '\n':
            out.Put("\\n");
            break;
        case '\r':
            out.Put("\\r");
            break;
        case '\t':
            out.Put("\\t");
            break;
        default: {
            static constexpr char kHex[] = "0123456789abcdef";
            const char escaped[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
            out.Put(std::string_view(escaped, sizeof escaped));
        }
        }
    }
    out.Put(text.substr(run));
    out.Put('"');
}

} // namespace

void AppendQuoted(Output& out, std::string_view text) {
    // The classes of all bytes are combined by OR, so one pass tells whether anything needs an
    // escape (bit 1) or a UTF-8 check (bit 2).
    unsigned char seen = 0;
    for (const char c : text)
        seen |= kEscapeClass[static_cast<unsigned char>(c)];
    if (seen == 0) {
        // Nothing to escape: room for the text and both quotes is taken once, and the bytes count
        // as written only after Advance.
        char* at = out.Room(text.size() + 2);
        at[0] = '"';
        std::memcpy(at + 1, text.data(), text.size());
        at[text.size() + 1] = '"';
        out.Advance(text.size() + 2);
        return;
    }
    // Broken UTF-8 goes through the document writer, whose replacement characters earlier files have.
    if ((seen & 2) && !IsWellFormedUtf8(text)) {
        // The dump brings its own quotes and escapes, so nothing is added around it.
        out.Put(nlohmann::ordered_json(std::string(text))
                    .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
        return;
    }
    AppendEscaped(out, text);
}

void AppendInteger(Output& out, std::int64_t value) {
    // The longest value, -9223372036854775808, has 20 characters, so 24 are enough and the
    // conversion cannot run out of room. Advance then counts only the characters really written.
    char* at = out.Room(24);
    out.Advance(static_cast<std::size_t>(std::to_chars(at, at + 24, value).ptr - at));
}

void AppendDouble(Output& out, double value, const Path* path) {
    // JSON has no form for NaN or infinity, so the file stays readable at the price of the value;
    // the path is used only for this warning.
    if (!std::isfinite(value)) {
        Log::Warning("JSON member \"" + PathText(path) + "\" is not a finite number; 0 is written instead");
        value = 0.0;
    }
    // Numbers keep the exact form the document writer gives them; they are rare in records.
    out.Put(nlohmann::ordered_json(value).dump());
}

void AppendFloat(Output& out, float value, const Path* path) {
    // Infinity and NaN skip the text step and go straight to AppendDouble, which warns and writes
    // 0.
    if (!std::isfinite(value)) {
        AppendDouble(out, static_cast<double>(value), path);
        return;
    }
    // The conversion may use all but the last byte, which is kept for the terminator that strtod
    // needs.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text - 1, value);
    *result.ptr = '\0';
    AppendDouble(out, std::strtod(text, nullptr), path);
}

// ---- Reading

double Number::ToDouble() const {
    // Only the member that `kind` names was filled by ReadNumber. Integers beyond 2^53 may be
    // rounded here.
    switch (kind) {
    case Kind::Signed:
        return static_cast<double>(asSigned);
    case Kind::Unsigned:
        return static_cast<double>(asUnsigned);
    case Kind::Float:
        return asFloat;
    }
    return asFloat;
}

// The parser keeps pointers into the text and a reference to the report, so both must outlive it.
Parser::Parser(std::string_view text, ReadReport& report, Logging logging)
    : begin(text.data()), at(text.data()), end(text.data() + text.size()), report(report), logging(logging) {}

bool Parser::Fail(const char* why) {
    // The first fault is the one reported; later calls, made while the callers unwind, change
    // nothing.
    if (failed) return false;
    failed = true;
    int line = 1;
    int column = 1;
    for (const char* p = begin; p < at; ++p) {
        if (*p == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    report.error = "at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + why;
    // With the cursor at the end, Peek yields a null character and Consume fails, so loops still
    // running stop soon. This must follow the count above, which needs the old cursor.
    at = end;
    return false;
}

// Unlike Fail, this replaces any earlier error and gives no position, because the text parsed and
// only its kind is wrong.
void Parser::FailWhole(std::string why) {
    failed = true;
    report.error = std::move(why);
    at = end;
}

void Parser::SkipByteOrderMark() {
    if (end - at >= 3 && std::string_view(at, 3) == "\xEF\xBB\xBF") at += 3;
}

// Compares just the length of the word. For "truex" it succeeds and leaves the cursor at x, where
// the caller fails as it finds no comma or closing bracket.
bool Parser::ReadLiteral(std::string_view word) {
    if (static_cast<std::size_t>(end - at) < word.size() || std::string_view(at, word.size()) != word)
        return Fail("not a value");
    at += word.size();
    return true;
}

bool Parser::ReadHex4(unsigned& value) {
    if (end - at < 4) return Fail("a \\u escape needs four hexadecimal digits");
    value = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = *at++;
        value <<= 4;
        if (c >= '0' && c <= '9')
            value |= static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            value |= static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            value |= static_cast<unsigned>(c - 'A' + 10);
        else
            return Fail("a \\u escape needs four hexadecimal digits");
    }
    return true;
}

// With a null `out` the string is checked just as strictly but stored nowhere, which is how
// SkipValue passes over strings. Text is appended, so the caller clears `out` first; after a
// failure it may hold part of the string.
bool Parser::ScanString(std::string* out) {
    if (!Consume('"')) return Fail("expected a string");
    const char* run = at;
    auto flush = [&] {
        if (out) out->append(run, static_cast<std::size_t>(at - run));
    };
    while (at != end) {
        const auto c = static_cast<unsigned char>(*at);
        if (c == '"') {
            flush();
            ++at;
            return true;
        }
        if (c < 0x20) return Fail("a control character must be escaped in a string");
        if (c >= 0x80) {
            // The whole sequence is stepped over at once and stays in the current run, so it is
            // copied unchanged at the next flush.
            const std::size_t n = Utf8Length(reinterpret_cast<const unsigned char*>(at),
                                             reinterpret_cast<const unsigned char*>(end));
            if (n == 0) return Fail("a string holds bytes that are not UTF-8");
            at += n;
            continue;
        }
        if (c != '\\') {
            ++at;
            continue;
        }
        // The run has to be stored while the cursor still stands on the backslash, or the escape's
        // own characters would be copied too.
        flush();
        ++at;
        // The text ends right after a backslash, which is reported as an unclosed string.
        if (at == end) break;
        const char e = *at++;
        char plain = 0;
        switch (e) {
        case '"':
            plain = '"';
            break;
        case '\\':
            plain = '\\';
            break;
        case '/':
            plain = '/';
            break;
        case 'b':
            plain = '\b';
            break;
        case 'f':
            plain = '\f';
            break;
        case 'n':
            plain = '\n';
            break;
        case 'r':
            plain = '\r';
            break;
        case 't':
            plain = '\t';
            break;
        case 'u': {
            unsigned codePoint = 0;
            if (!ReadHex4(codePoint)) return false;
            if (codePoint >= 0xDC00 && codePoint <= 0xDFFF)
                return Fail("a low surrogate escape must follow a high one");
            if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
                unsigned low = 0;
                if (end - at < 2 || at[0] != '\\' || at[1] != 'u')
                    return Fail("a high surrogate escape must be followed by a low one");
                at += 2;
                if (!ReadHex4(low)) return false;
                if (low < 0xDC00 || low > 0xDFFF)
                    return Fail("a high surrogate escape must be followed by a low one");
                codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
            }
            if (out) AppendUtf8(*out, codePoint);
            break;
        }
        default:
            return Fail("an unknown escape in a string");
        }
        if (plain && out) out->push_back(plain);
        // The next run starts behind the escape, whose character has been appended already.
        run = at;
    }
    return Fail("a string is not closed");
}

bool Parser::ReadString(std::string& out) {
    // Without this, a value read from the text would be added to the one the field already holds.
    out.clear();
    return ScanString(&out);
}

bool Parser::ReadKey(std::string_view& key) {
    if (Peek() != '"') return Fail("expected a member name");
    // Names almost never hold an escape: then the name is the text itself.
    const char* start = at + 1;
    // Looks ahead with its own pointer, so the cursor is still on the opening quote if the slow
    // way is needed.
    for (const char* p = start; p != end; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"') {
            key = std::string_view(start, static_cast<std::size_t>(p - start));
            at = p + 1;
            return true;
        }
        // Bytes outside ASCII leave the quick way too, because ScanString is what checks them as
        // UTF-8 and reports faults with a position.
        if (c == '\\' || c < 0x20 || c >= 0x80) break;
    }
    scratch.clear();
    if (!ScanString(&scratch)) return false;
    key = scratch;
    return true;
}

// Checks the JSON grammar by hand before converting, as from_chars alone would also take forms
// such as leading zeros or "inf".
bool Parser::ReadNumber(Number& number) {
    const char* start = at;
    bool negative = false;
    if (at != end && *at == '-') {
        negative = true;
        ++at;
    }
    auto digits = [&] {
        const char* from = at;
        while (at != end && *at >= '0' && *at <= '9')
            ++at;
        return at != from;
    };
    if (at == end) return Fail("a number is cut short");
    // A leading zero stands alone. For "012" the number ends after the 0, and the caller fails at
    // the 1.
    if (*at == '0') {
        ++at;
    } else if (!digits()) {
        return Fail("not a number");
    }
    // A point or an exponent makes the number a float even when its value is whole; ReadInteger
    // still accepts 1e2 as 100.
    bool whole = true;
    if (at != end && *at == '.') {
        ++at;
        if (!digits()) return Fail("a number needs digits after its point");
        whole = false;
    }
    if (at != end && (*at == 'e' || *at == 'E')) {
        ++at;
        if (at != end && (*at == '+' || *at == '-')) ++at;
        if (!digits()) return Fail("a number needs digits in its exponent");
        whole = false;
    }
    number.text = std::string_view(start, static_cast<std::size_t>(at - start));
    // As the document reader has it: whole numbers as integers while they fit, else as floats.
    if (whole) {
        // 5 is kept as unsigned and -5 as signed. 18446744073709551615 still fits as unsigned,
        // while one more falls through to the float below.
        if (negative) {
            const auto r = std::from_chars(start, at, number.asSigned);
            if (r.ec == std::errc()) {
                number.kind = Number::Kind::Signed;
                return true;
            }
        } else {
            const auto r = std::from_chars(start, at, number.asUnsigned);
            if (r.ec == std::errc()) {
                number.kind = Number::Kind::Unsigned;
                return true;
            }
        }
    }
    number.kind = Number::Kind::Float;
    const auto r = std::from_chars(start, at, number.asFloat);
    // On a range error from_chars leaves the value unset, so strtod supplies the infinity, zero or
    // tiny number.
    if (r.ec != std::errc()) number.asFloat = StrtodAnyLocale(number.text);
    return true;
}

// Keeps its own stack of open brackets instead of calling itself, so deep nesting costs heap and
// not call stack. For {"a":[1]} it pushes { and [, reads 1, pops both on ] and }, and returns when
// the stack is empty.
bool Parser::SkipValue() {
    std::string open; // the containers we are in, innermost last
    for (;;) {
        SkipSpace();
        const char c = Peek();
        if (c == '{' || c == '[') {
            ++at;
            SkipSpace();
            // An empty container is never pushed; it counts as a finished value and goes on to the
            // loop below. Otherwise the cursor is brought to its first value.
            if (!Consume(c == '{' ? '}' : ']')) {
                open.push_back(c);
                if (c == '{') {
                    if (!ScanString(nullptr)) return false;
                    SkipSpace();
                    if (!Consume(':')) return Fail("expected ':' after a member name");
                }
                continue;
            }
        } else if (c == '"') {
            if (!ScanString(nullptr)) return false;
        } else if (c == 't') {
            if (!ReadLiteral("true")) return false;
        } else if (c == 'f') {
            if (!ReadLiteral("false")) return false;
        } else if (c == 'n') {
            if (!ReadLiteral("null")) return false;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            Number ignored;
            if (!ReadNumber(ignored)) return false;
        } else {
            return Fail(AtEnd() ? "the text ends where a value was expected" : "not a value");
        }
        // After a value: close what ends here, or go on to the next element or member.
        for (;;) {
            if (open.empty()) return true;
            SkipSpace();
            const char container = open.back();
            // After a comma the outer loop must find a value, so [1,] fails as "not a value"; in
            // an object the next name is required first.
            if (Consume(',')) {
                if (container == '{') {
                    SkipSpace();
                    if (!ScanString(nullptr)) return false;
                    SkipSpace();
                    if (!Consume(':')) return Fail("expected ':' after a member name");
                }
                break;
            }
            if (Consume(container == '{' ? '}' : ']')) {
                open.pop_back();
                continue;
            }
            return Fail(container == '{' ? "expected ',' or '}' after a member"
                                         : "expected ',' or ']' after a list element");
        }
    }
}

const char* Parser::TypeName() const {
    // Judges by the first character alone. Text that is no value at all also falls to "number",
    // but then the SkipValue that callers run next fails and the word is not reported.
    switch (Peek()) {
    case '{':
        return "object";
    case '[':
        return "array";
    case '"':
        return "string";
    case 't':
    case 'f':
        return "boolean";
    case 'n':
        return "null";
    default:
        return "number";
    }
}

// Counts each drop, yet only the first ones go into the report, while `pending` takes all that are
// to be logged. The copy has to come before the move. The false result lets callers return it
// directly without the parse having failed.
bool Parser::Drop(std::string message) {
    ++report.dropped;
    if (report.problems.size() < ReadReport::kProblemsKept) report.problems.push_back(message);
    if (logging == Logging::Each) pending.push_back(std::move(message));
    return false;
}

bool Parser::WrongType(const Path* path, const char* wanted) {
    // TypeName looks at the cursor, so the message is built before SkipValue moves on. If the
    // value itself is malformed, the syntax error stands and no drop is counted.
    std::string message = "JSON member \"" + PathText(path) + "\" holds " + TypeName() + " where " + wanted +
                          " was expected; the field keeps its default";
    if (!SkipValue()) return false;
    return Drop(std::move(message));
}

void Parser::Repeated(const Path* path, std::string_view key) {
    const Path here{path, key};
    // The result is ignored because parsing goes on; the repeat counts as a drop although the
    // field took the new value.
    Drop("JSON member \"" + PathText(&here) +
         "\" appears more than once in its object; only the last one is read");
}

void Parser::Finish() {
    for (const std::string& message : pending)
        Log::Warning(message);
    pending.clear();
}

bool BeginRecord(Parser& parser) {
    // The mark is accepted only as the very first bytes, so it has to be tried before space is
    // skipped.
    parser.SkipByteOrderMark();
    parser.SkipSpace();
    if (parser.Peek() == '{') return true;
    if (parser.AtEnd()) return parser.Fail("the text holds no value");
    // Taken now because SkipValue moves the cursor past the value. "[1]" is then reported as an
    // array, while "[1" keeps its syntax error with a position.
    const char* type = parser.TypeName();
    // Another kind of value is named only when it parses.
    if (parser.SkipValue() && EndRecord(parser))
        parser.FailWhole(std::string("the text holds ") + type + ", not an object");
    return false;
}

bool EndRecord(Parser& parser) {
    parser.SkipSpace();
    if (parser.AtEnd()) return true;
    return parser.Fail("text follows the value");
}

ReadReport ReadFailed(Parser&, ReadReport& report, Logging logging) {
    report.parsed = false;
    // What was counted before the fault concerns a record that is thrown away, so only the error
    // text remains in the report.
    report.dropped = 0;
    report.unknown = 0;
    report.problems.clear();
    if (logging == Logging::Each)
        Log::Error("The JSON text was not read (" + report.error + "); the record is left as it was");
    return report;
}

} // namespace engine::JsonRecords::detail
