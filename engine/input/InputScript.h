#pragma once
#include "engine/core/Vector2.h"
#include "engine/input/Touch.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A list of timed device events read from text, one per line ("0.50 key down space"). Lines that
// do not parse are logged with their number and skipped; the rest keep their order by time.
class InputScript {
public:
    enum class Kind { Key, Button, Stick, Pointer, Touch, Text };
    struct Entry {
        double time = 0.0; // seconds of unscaled time from the start of playing
        Kind kind = Kind::Key;
        std::string control; // key name, gamepad control, stick name or typed text
        bool down = false;
        bool pointerPress = false; // a pointer line that also presses or releases
        Vector2 value;
        int fingerId = 0;
        TouchPhase phase = TouchPhase::Began;
        int line = 0;
    };

    static InputScript Parse(std::string_view text, std::string_view sourceName = "script");
    // An unreadable file logs an error and gives an empty script.
    static InputScript Load(const std::string& path);
    // A longer script is refused whole, with an error line naming it.
    static constexpr std::uint64_t kMaxFileBytes = std::uint64_t{16} << 20;

    const std::vector<Entry>& Events() const { return events; }
    int SkippedLines() const { return skipped; }

private:
    std::vector<Entry> events;
    int skipped = 0;
};

} // namespace engine
