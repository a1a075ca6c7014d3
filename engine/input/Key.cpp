/*
 * Converts between Key values and their text names through one table indexed by the numeric value
 * of the key. KeyName reads the table directly, while ParseKey lowers its input, tries a few
 * aliases and bare digits, and then searches the same table. Both directions rely on the table
 * following the order of the Key enum, so enum and table have to be edited together.
 */
#include "engine/input/Key.h"
#include "engine/core/Text.h"
#include <iterator>
#include <string>

namespace engine {

namespace {

// The position of a name is the numeric value of its key: "space" stands at 1, so it names the key
// whose value is 1. A new name goes in at the same place as its key, because an entry out of order
// still compiles and shifts the meaning of those around it.
constexpr std::string_view kNames[] = {"",
                                       "space",
                                       "enter",
                                       "tab",
                                       "backquote",
                                       "quote",
                                       "semicolon",
                                       "comma",
                                       "period",
                                       "slash",
                                       "backslash",
                                       "leftBracket",
                                       "rightBracket",
                                       "minus",
                                       "equals",
                                       "a",
                                       "b",
                                       "c",
                                       "d",
                                       "e",
                                       "f",
                                       "g",
                                       "h",
                                       "i",
                                       "j",
                                       "k",
                                       "l",
                                       "m",
                                       "n",
                                       "o",
                                       "p",
                                       "q",
                                       "r",
                                       "s",
                                       "t",
                                       "u",
                                       "v",
                                       "w",
                                       "x",
                                       "y",
                                       "z",
                                       "digit0",
                                       "digit1",
                                       "digit2",
                                       "digit3",
                                       "digit4",
                                       "digit5",
                                       "digit6",
                                       "digit7",
                                       "digit8",
                                       "digit9",
                                       "leftShift",
                                       "rightShift",
                                       "leftAlt",
                                       "rightAlt",
                                       "leftCtrl",
                                       "rightCtrl",
                                       "escape",
                                       "leftArrow",
                                       "rightArrow",
                                       "upArrow",
                                       "downArrow",
                                       "backspace",
                                       "pageDown",
                                       "pageUp",
                                       "home",
                                       "end",
                                       "insert",
                                       "delete",
                                       "f1",
                                       "f2",
                                       "f3",
                                       "f4",
                                       "f5",
                                       "f6",
                                       "f7",
                                       "f8",
                                       "f9",
                                       "f10",
                                       "f11",
                                       "f12"};
// Stops the build when a key is added without a name or a name without a key. Only the counts are
// compared, so two names in the wrong order pass.
static_assert(std::size(kNames) == static_cast<size_t>(Key::Count), "one name per key");

} // namespace

// The view points at a string literal, so it stays valid for the whole run.
std::string_view KeyName(Key key) {
    size_t i = static_cast<size_t>(key);
    // A value outside the table gives an empty view, the same answer as the blank entry at 0, so
    // callers cannot tell the two apart.
    return i < std::size(kNames) ? kNames[i] : std::string_view();
}

// Returns nothing for a name it does not know, and leaves the choice of a fallback to the caller.
std::optional<Key> ParseKey(std::string_view name) {
    std::string lower = Text::ToLower(name);
    if (lower.empty()) return std::nullopt;
    // These short forms are not in the table, so the search below would miss them. They are
    // compared with lowered text and must themselves be written in lower case.
    if (lower == "esc") return Key::Escape;
    if (lower == "return") return Key::Enter;
    if (lower == "up") return Key::UpArrow;
    if (lower == "down") return Key::DownArrow;
    if (lower == "left") return Key::LeftArrow;
    if (lower == "right") return Key::RightArrow;
    // Relies on the ten digit keys standing in a row: "7" gives Digit0 + 7, the same key that
    // "digit7" finds through the table.
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (lower[0] - '0'));
    // Starts at 1 to pass over the blank entry. The table holds mixed case, so each name is
    // lowered too: "LEFTSHIFT" and "leftShift" both match. That work is repeated on each call, so
    // a parsed key is better kept than looked up every frame.
    for (size_t i = 1; i < std::size(kNames); ++i)
        if (Text::ToLower(kNames[i]) == lower) return static_cast<Key>(i);
    return std::nullopt;
}

} // namespace engine
