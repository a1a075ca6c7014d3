/*
 * Stateless string helpers that return new values and leave their input as it is. Float
 * conversions go through to_chars and from_chars, so the user's locale plays no part. Parsing
 * trims first and reports failure as an empty optional. Letter case and whitespace are judged on
 * ASCII bytes, which leaves multi-byte UTF-8 characters intact.
 */
#include "engine/core/Text.h"
#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine::Text {

// Makes one pass over the pattern; inserted arguments are not scanned again. With "a" as the only
// argument, "{0}_{{x}}" gives "a_{x}".
std::string Format(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c == '{') {
            size_t close = pattern.find('}', i);
            if (close != std::string_view::npos) {
                int index = -1;
                auto inner = pattern.substr(i + 1, close - i - 1);
                auto [ptr, ec] = std::from_chars(inner.data(), inner.data() + inner.size(), index);
                // The whole text between the braces must be a valid index, so "{0:D2}", or "{7}"
                // with two arguments, fails here and its characters are copied as they are.
                if (ec == std::errc() && ptr == inner.data() + inner.size() && index >= 0 &&
                    index < static_cast<int>(args.size())) {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

std::string FromInt(long long value) {
    return std::to_string(value);
}

std::string FromFloat(float value) {
    // to_chars would write these as nan and inf, so they get their names here.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, ptr) : std::string("0");
}

std::string FromFloatFixed(double value, int decimals) {
    char buf[64];
    auto [ptr, ec] =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals < 0 ? 0 : decimals);
    return ec == std::errc() ? std::string(buf, ptr) : std::string("0");
}

std::optional<int> ParseInt(std::string_view text) {
    std::string t = Trim(text);
    const char* b = t.data();
    const char* e = t.data() + t.size();
    // from_chars takes neither a leading plus nor leading spaces, hence the Trim and this step.
    if (b != e && *b == '+') ++b;
    int v = 0;
    auto [ptr, ec] = std::from_chars(b, e, v);
    // ptr must reach the end, which rejects "12px"; a number too large for int sets ec.
    if (ec != std::errc() || ptr != e || b == e) return std::nullopt;
    return v;
}

std::optional<float> ParseFloat(std::string_view text) {
    std::string t = Trim(text);
    const char* b = t.data();
    const char* e = t.data() + t.size();
    if (b != e && *b == '+') ++b;
    float v = 0;
    auto [ptr, ec] = std::from_chars(b, e, v);
    // "1,5" is rejected because reading stops at the comma, short of the end.
    if (ec != std::errc() || ptr != e || b == e) return std::nullopt;
    return v;
}

std::string Trim(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t' || text[b] == '\r' || text[b] == '\n'))
        ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t' || text[e - 1] == '\r' || text[e - 1] == '\n'))
        --e;
    return std::string(text.substr(b, e - b));
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    // i runs one past the last character to emit the final piece: "a,,b" gives "a", "" and "b",
    // and an empty text gives one empty part.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            parts.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

std::string ToLower(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string ToUpper(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty from would match at pos without moving it on, and the loop would not end.
    if (from.empty()) return std::string(text);
    std::string out;
    size_t pos = 0;
    for (;;) {
        size_t hit = text.find(from, pos);
        if (hit == std::string_view::npos) {
            out.append(text.substr(pos));
            return out;
        }
        out.append(text.substr(pos, hit - pos));
        out.append(to);
        // The search goes on after the match in the input, so inserted text is not matched again:
        // "aaa" with "aa" replaced by "a" gives "aa".
        pos = hit + from.size();
    }
}

std::string RemoveWhitespace(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\v' && c != '\f') out += c;
    return out;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}
bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size test must come first, since the subtraction would wrap around for a longer suffix.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}
bool Contains(std::string_view text, std::string_view fragment) {
    return text.find(fragment) != std::string_view::npos;
}

bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int extra;
        unsigned int cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c >> 5) == 0x6 && c >= 0xC2) {
            // Lead bytes 0xC0 and 0xC1 are left out because they could only encode values below
            // 0x80.
            extra = 1;
            cp = c & 0x1F;
        } else if ((c >> 4) == 0xE) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c >> 3) == 0x1E) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= text.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(text[i + k]);
            if ((cc >> 6) != 0x2) return false;
            // Each continuation byte adds six bits: E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Rejects overlong forms, surrogates and values past 0x10FFFF.
        if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += extra + 1;
    }
    return true;
}

// Continuation bytes are skipped, so the two bytes of "é" count as one.
int CodePointCount(std::string_view text) {
    int count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

} // namespace engine::Text
