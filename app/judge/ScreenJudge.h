#pragma once
#include "app/judge/WindowLayout.h"
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Runtime;
namespace sdl {
class FrameImage;
class FramePainter;
} // namespace sdl
} // namespace engine

// Looks at the frames of a headless run, once a second, as a player would glance at them, and
// logs an error for what no player should see: a screen of one colour for more than two seconds
// (outside the flat stretches the demo script expects and the listed videos), a window whose panel
// holds a large flat white or black block, and a text a window lays out across its frame.
class ScreenJudge {
public:
    static constexpr double LookEvery = 1.0; // seconds of unscaled time
    static constexpr double FlatShare = 0.95;
    static constexpr double LongestFlat = 2.0;  // seconds
    static constexpr double LargestBlock = 0.1; // of the screen's width, and of its height

    // A video whose frames are still flat until its issue gives videos their pictures.
    struct PassingVideo {
        const char* clip;
        const char* issue;
    };
    static const std::vector<PassingVideo>& PassingVideos();

    // A stretch of the run (seconds of unscaled time) where a demo script expects a flat screen.
    struct Span {
        double from = 0.0;
        double to = 0.0;
    };
    // The script's lines "# screen judge: flat FROM TO why"; none when the file cannot be read.
    static std::vector<Span> ExpectedFlats(const std::string& scriptPath);

    // `strict` lets no video pass.
    ScreenJudge(engine::Runtime& runtime, std::vector<Span> expectedFlats, bool strict = false);

    // Paints the frame into `frame` at its size and judges it as shown at `time`. The cameras and the
    // interface keep the screen size they had, so looking changes nothing in the run.
    void LookAt(engine::sdl::FramePainter& painter, engine::sdl::FrameImage& frame, double time);
    // Judges the frame shown at `time`.
    void Look(const engine::sdl::FrameImage& frame, double time);
    bool Passed() const { return faults.empty(); }
    const std::vector<std::string>& Faults() const { return faults; }

    // The most common colour (to 5 bits a channel) and the share of the screen it covers.
    struct Flatness {
        std::uint32_t rgb = 0;
        double share = 0.0;
    };
    static Flatness MostCommonColour(const engine::sdl::FrameImage& frame);
    // The largest block of flat white or flat black inside the box (frame pixels, top down, ends
    // excluded), found on a grid of four pixels.
    struct Block {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool white = false;
        long Area() const { return static_cast<long>(x1 - x0) * static_cast<long>(y1 - y0); }
    };
    static Block LargestFlatBlock(const engine::sdl::FrameImage& frame, int x0, int y0, int x1, int y1);

private:
    bool Excused(double time) const;
    void LookAtWindows(const engine::sdl::FrameImage& frame);
    void Fault(const std::string& key, const std::string& what);

    engine::Runtime& runtime;
    std::vector<Span> expectedFlats;
    bool strict;
    WindowLayout layout;
    double flatSince = -1.0; // the first look of the current run of flat frames; below 0: none
    bool flatReported = false;
    std::set<std::string> reported; // each fault is told once
    std::vector<std::string> faults;
};
