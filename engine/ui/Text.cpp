/*
 * Turns a string with inline tags into a list of styled characters. Parse walks the text once,
 * letting ApplyTag change a running style and stamping that style on each character it emits. The
 * result is cached with the inputs it came from, and every public query calls Parse first,
 * directly or through another query, so a changed field is picked up at the next query. A tag that
 * cannot be applied falls through and is emitted as ordinary characters.
 */
#include "engine/ui/Text.h"
#include "engine/core/Text.h"
#include <algorithm>
#include <cctype>
#include <optional>

namespace engine::ui {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast matters: std::tolower is undefined for negative values, which a plain char may hold
    // for non-ASCII bytes.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return 10 + c - 'a';
    return -1;
}

std::optional<Color> ParseColor(std::string v) {
    // The size test keeps a lone quote from counting as its own closing quote.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#') {
        std::string h = v.substr(1);
        // Short forms double each digit: #F80 becomes FF8800, which gives 1, 136 / 255 = 0.533 and
        // 0.
        if (h.size() == 3 || h.size() == 4) {
            std::string wide;
            for (char c : h)
                wide += std::string(2, c);
            h = wide;
        }
        if (h.size() != 6 && h.size() != 8) return std::nullopt;
        // Alpha stays 1 when only six digits are given.
        float parts[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < h.size() / 2; ++i) {
            int hi = HexDigit(h[i * 2]);
            int lo = HexDigit(h[i * 2 + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return Color{parts[0], parts[1], parts[2], parts[3]};
    }
    std::string n = engine::Text::ToLower(v);
    if (n == "red") return Color::Red();
    if (n == "green") return Color::Green();
    if (n == "blue") return Color::Blue();
    if (n == "white") return Color::White();
    if (n == "black") return Color::Black();
    if (n == "yellow") return Color{1.0f, 1.0f, 0.0f};
    if (n == "orange") return Color{1.0f, 0.5f, 0.0f};
    if (n == "purple") return Color{0.627f, 0.125f, 0.941f};
    return std::nullopt;
}

// Base is the font size and current the size in effect. With base 40 and current 60, "150%" gives
// 60, "2em" gives 80, "-10" gives 50 and "20" gives 20.
std::optional<float> ParseSize(std::string v, float base, float current) {
    if (v.empty()) return std::nullopt;
    bool percent = v.back() == '%';
    if (percent) v.pop_back();
    if (engine::Text::EndsWith(v, "em")) {
        v.resize(v.size() - 2);
        auto em = engine::Text::ParseFloat(v);
        if (!em) return std::nullopt;
        return base * *em;
    }
    bool relative = v[0] == '+' || v[0] == '-';
    auto n = engine::Text::ParseFloat(v);
    if (!n) return std::nullopt;
    if (percent) return base * *n / 100.0f;
    if (relative) return current + *n;
    return *n;
}

// The high bits of the lead byte tell the length: 0xC3 shifted right by 5 is 6, so two bytes.
size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1; // an invalid byte counts as one character
}

// Colours and sizes are stacks, so a closing tag brings back the enclosing value. The flags are
// depths: in <b><b>x</b>y</b> the y is still bold.
struct Style {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0, italic = 0, underline = 0, strike = 0;
};

// Applies a tag; false when it is not one of ours and must show as text.
bool ApplyTag(const std::string& body, Style& style, float baseSize, bool& noparse, bool& isSprite) {
    std::string name = body;
    std::string value;
    // Name and value are both trimmed, so "size = 40" reads the same as "size=40".
    if (size_t eq = body.find('='); eq != std::string::npos) {
        name = body.substr(0, eq);
        value = engine::Text::Trim(body.substr(eq + 1));
    } else if (size_t sp = body.find(' '); sp != std::string::npos) {
        name = body.substr(0, sp);
    }
    name = engine::Text::ToLower(engine::Text::Trim(name));
    bool closing = !name.empty() && name[0] == '/';
    if (closing) name = name.substr(1);
    // Until the closing noparse arrives every other tag is refused, which makes the caller show it
    // as text.
    if (noparse) {
        if (closing && name == "noparse") {
            noparse = false;
            return true;
        }
        return false;
    }
    auto counter = [&](int& c) {
        // Stopping at 0 keeps a stray closing tag from cancelling a later opening one.
        c = closing ? std::max(0, c - 1) : c + 1;
        return true;
    };
    if (name == "b") return counter(style.bold);
    if (name == "i") return counter(style.italic);
    if (name == "u") return counter(style.underline);
    if (name == "s") return counter(style.strike);
    if (name == "color") {
        if (closing) {
            // A closing tag without an opening one is swallowed; popping an empty vector would be
            // undefined.
            if (!style.colors.empty()) style.colors.pop_back();
            return true;
        }
        auto c = ParseColor(value);
        // An unreadable colour leaves the style alone and the whole tag shows as text.
        if (!c) return false;
        style.colors.push_back(*c);
        return true;
    }
    if (name == "size") {
        if (closing) {
            if (!style.sizes.empty()) style.sizes.pop_back();
            return true;
        }
        // Relative sizes build on the innermost open size, so nested ones add up.
        float current = style.sizes.empty() ? baseSize : style.sizes.back();
        auto s = ParseSize(value, baseSize, current);
        if (!s) return false;
        style.sizes.push_back(*s);
        return true;
    }
    if (name == "noparse") {
        if (!closing) noparse = true;
        return true;
    }
    if (name == "sprite") {
        // Only the opening form yields a character; a closing one is dropped silently.
        isSprite = !closing;
        return true;
    }
    // Layout tags that change no character; accepted so they never show as text.
    static const char* known[] = {"br",          "align",     "alpha",     "cspace", "font",  "indent",
                                  "line-height", "margin",    "mark",      "mspace", "nobr",  "pos",
                                  "rotate",      "smallcaps", "space",     "sub",    "sup",   "voffset",
                                  "width",       "lowercase", "uppercase", "link",   "style", "gradient"};
    // A match has no effect on the style; for br, Parse adds the line break itself.
    for (const char* k : known)
        if (name == k) return true;
    return false;
}

} // namespace

// The inputs are public fields with no setters to mark a change, so they are compared with the
// values last parsed. maxVisibleCharacters is not among them, as it only limits how much of the
// result is shown.
void Text::Parse() const {
    if (parsed && parsedFrom == text && parsedColor == color && parsedSize == fontSize &&
        parsedRich == richText)
        return;
    parsed = true;
    parsedFrom = text;
    parsedColor = color;
    parsedSize = fontSize;
    parsedRich = richText;
    info = {};
    Style style;
    bool noparse = false;
    auto emit = [&](std::string ch, bool sprite) {
        CharacterInfo c;
        c.character = std::move(ch);
        // An empty stack means no tag is open, so the component's own colour applies.
        c.color = style.colors.empty() ? color : style.colors.back();
        c.size = style.sizes.empty() ? fontSize : style.sizes.back();
        c.bold = style.bold > 0;
        c.italic = style.italic > 0;
        c.underline = style.underline > 0;
        c.strikethrough = style.strike > 0;
        c.isSprite = sprite;
        info.characterInfo.push_back(std::move(c));
    };
    size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            size_t close = text.find('>', i + 1);
            // An empty pair <> is not a tag and shows as it is.
            if (close != std::string::npos && close > i + 1) {
                std::string body = text.substr(i + 1, close - i - 1);
                bool sprite = false;
                // A body with another < in it is refused, so in "1 <2 <b>x" the first < shows as
                // text and the scan still reaches <b>.
                if (body.find('<') == std::string::npos && ApplyTag(body, style, fontSize, noparse, sprite)) {
                    std::string lower = engine::Text::ToLower(engine::Text::Trim(body));
                    if (lower == "br") emit("\n", false);
                    if (sprite) emit("\xEF\xBF\xBC", true);
                    i = close + 1;
                    continue;
                }
            }
        }
        // Limits a sequence cut off at the end of the string to the bytes that are left.
        size_t len = std::min(CodePointLength(static_cast<unsigned char>(text[i])), text.size() - i);
        emit(text.substr(i, len), false);
        i += len;
    }
    info.characterCount = static_cast<int>(info.characterInfo.size());
}

const Text::TextInfo& Text::GetTextInfo() const {
    Parse();
    return info;
}

std::string Text::GetParsedText() const {
    Parse();
    std::string out;
    for (const CharacterInfo& c : info.characterInfo)
        out += c.character;
    return out;
}

int Text::VisibleCharacterCount() const {
    Parse();
    // A negative limit shows nothing, and one above the count shows everything.
    return std::clamp(maxVisibleCharacters, 0, info.characterCount);
}

std::string Text::VisibleText() const {
    // This call also parses, so info is current for the loop below.
    int n = VisibleCharacterCount();
    std::string out;
    for (int k = 0; k < n; ++k)
        out += info.characterInfo[static_cast<size_t>(k)].character;
    return out;
}

} // namespace engine::ui
