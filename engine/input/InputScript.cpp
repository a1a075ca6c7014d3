/*
 * Reads a text script into a list of input events ordered by time. Loading pulls the whole file
 * into memory within a size bound, then parsing goes line by line: comments are cut, words split,
 * the time checked, and the remaining words handed to a parser that either fills an entry or
 * returns a reason. An empty reason means success throughout. A bad line costs just that line,
 * while a file that can't be read gives an empty script.
 */
#include "engine/input/InputScript.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/input/Key.h"
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Runs of whitespace count as one separator, and a blank line gives an empty list, which Parse
// takes as nothing to do.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}

bool ParseNumber(const std::string& word, float& out) {
    auto v = Text::ParseFloat(word);
    // Infinity and NaN are refused along with unparsable words. A NaN time would break the
    // ordering the sort relies on, and an infinite one would never come due.
    if (!v || !std::isfinite(*v)) return false;
    out = *v;
    return true;
}

bool ParseUpDown(const std::string& word, bool& down) {
    // The comma expression assigns first and then returns true, meaning the word was recognised;
    // the direction itself goes out through the reference, so "up" returns true with down set to
    // false.
    if (word == "down") return (down = true), true;
    if (word == "up") return (down = false), true;
    return false;
}

// Fills the entry from the words after the time; returns the reason when the line is wrong.
std::string ParseEntry(const std::vector<std::string>& w, InputScript::Entry& e) {
    // The caller must pass at least two words, the time being w[0]. A failing line may leave the
    // entry partly filled, so an entry that comes with a reason has to be dropped.
    const std::string& what = w[1];
    if (what == "key") {
        if (w.size() != 4 || !ParseUpDown(w[2], e.down)) return "expected \"key down|up NAME\"";
        if (!ParseKey(w[3])) return "unknown key \"" + w[3] + "\"";
        e.kind = InputScript::Kind::Key;
        // Stored as KeyName spells it rather than as typed, which is also how the injector names
        // keyboard controls.
        e.control = std::string(KeyName(*ParseKey(w[3])));
        return {};
    }
    if (what == "button") {
        if (w.size() != 4 || !ParseUpDown(w[2], e.down)) return "expected \"button down|up CONTROL\"";
        e.kind = InputScript::Kind::Button;
        e.control = w[3];
        return {};
    }
    if (what == "stick") {
        if (w.size() != 5 || (w[2] != "left" && w[2] != "right")) return "expected \"stick left|right X Y\"";
        if (!ParseNumber(w[3], e.value.x) || !ParseNumber(w[4], e.value.y))
            return "the stick needs two numbers";
        e.kind = InputScript::Kind::Stick;
        e.control = w[2] + "Stick";
        return {};
    }
    if (what == "pointer") {
        if (w.size() != 4 && w.size() != 5) return "expected \"pointer X Y [down|up]\"";
        if (!ParseNumber(w[2], e.value.x) || !ParseNumber(w[3], e.value.y))
            return "the pointer needs two numbers";
        e.kind = InputScript::Kind::Pointer;
        if (w.size() == 5) {
            if (!ParseUpDown(w[4], e.down)) return "a pointer ends with down or up";
            // Tells "pointer 10 20 up" from a plain "pointer 10 20", as both leave down false.
            e.pointerPress = true;
        }
        return {};
    }
    if (what == "touch") {
        if (w.size() != 6) return "expected \"touch FINGER down|move|up X Y\"";
        auto finger = Text::ParseInt(w[2]);
        if (!finger || *finger < 0) return "the finger must be a whole number from 0";
        e.fingerId = *finger;
        if (w[3] == "down")
            e.phase = TouchPhase::Began;
        else if (w[3] == "move")
            e.phase = TouchPhase::Moved;
        else if (w[3] == "up")
            e.phase = TouchPhase::Ended;
        else
            return "a touch is down, move or up";
        if (!ParseNumber(w[4], e.value.x) || !ParseNumber(w[5], e.value.y))
            return "the touch needs two numbers";
        e.kind = InputScript::Kind::Touch;
        return {};
    }
    if (what == "text") {
        if (w.size() < 3) return "expected \"text WORDS\"";
        e.kind = InputScript::Kind::Text;
        // The words are rejoined with single spaces, so wider gaps in the line are lost: "text a
        // b" types "a b".
        for (size_t i = 2; i < w.size(); ++i)
            e.control += (i > 2 ? " " : "") + w[i];
        return {};
    }
    return "unknown event \"" + what + "\"";
}

// The whole file, or none with the system's reason; a folder opens but reads as an error.
std::optional<std::string> ReadWhole(const std::string& path, std::string& why) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        why = "it is a folder";
        return std::nullopt;
    }
    // A pipe or a device is read too, but never past the bound: /dev/zero has no end.
    if (S_ISREG(info.st_mode) && static_cast<std::uint64_t>(info.st_size) > InputScript::kMaxFileBytes) {
        ::close(fd);
        why = "it holds " + std::to_string(info.st_size) + " bytes, more than the " +
              std::to_string(InputScript::kMaxFileBytes) + " a script may hold";
        return std::nullopt;
    }
    std::string text;
    char chunk[16384];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            // A signal arrived before any data was read; that is no failure, so the read is tried
            // again.
            if (errno == EINTR) continue;
            // The reason is taken before close, which may overwrite errno.
            why = std::strerror(errno);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        // Checked before appending, so the text never exceeds the bound, though a script of
        // exactly that size passes. This also catches pipes and files that grow after their size
        // was taken.
        if (text.size() + static_cast<std::size_t>(n) > InputScript::kMaxFileBytes) {
            ::close(fd);
            why = "it goes on past the " + std::to_string(InputScript::kMaxFileBytes) +
                  " bytes a script may hold";
            return std::nullopt;
        }
        text.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

} // namespace

InputScript InputScript::Parse(std::string_view text, std::string_view sourceName) {
    InputScript script;
    int lineNumber = 0;
    for (const std::string& raw : Text::Split(text, '\n')) {
        // Blank and comment lines are counted too, so a logged number matches the line in the
        // file.
        ++lineNumber;
        std::string line = raw;
        // The cut is made before words are split and knows no quoting, so typed text can't contain
        // a "#".
        if (size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::vector<std::string> w = Words(line);
        if (w.empty()) continue;
        Entry e;
        e.line = lineNumber;
        float time = 0.0f;
        std::string why;
        if (!ParseNumber(w[0], time) || time < 0.0f)
            why = "the line must start with a time in seconds, 0 or more";
        else if (w.size() < 2)
            why = "the time has no event after it";
        else
            why = ParseEntry(w, e);
        if (!why.empty()) {
            ++script.skipped;
            Log::Warning("Input script " + std::string(sourceName) + " line " + std::to_string(lineNumber) +
                         ": " + why + "; line skipped");
            continue;
        }
        e.time = time;
        script.events.push_back(std::move(e));
    }
    // The sort must be stable: a press and a release written for the same second keep their order
    // in the file, and swapping them would leave the key held.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const Entry& a, const Entry& b) { return a.time < b.time; });
    return script;
}

InputScript InputScript::Load(const std::string& path) {
    std::string why;
    std::optional<std::string> text = ReadWhole(path, why);
    if (!text) {
        Log::Error("Input script " + path + " could not be read (" + why +
                   "); no scripted input will be played");
        return {};
    }
    return Parse(*text, path);
}

} // namespace engine
