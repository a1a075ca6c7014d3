/*
 * Examines painted frames for display faults: a screen that stays one colour too long, a large
 * white or black block in an open window's panel, and window text running past its frame. LookAt
 * paints a frame and passes it to Look, which times flat stretches across calls and then has
 * LookAtWindows check the windows. Frames must come in time order, because a stretch is measured
 * from its first flat frame. Findings go through Fault, which logs a given key once and collects
 * the messages.
 */
#include "app/judge/ScreenJudge.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/sdl/FrameImage.h"
#include "engine/sdl/FramePainter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/ui/WindowManager.h"
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

constexpr int Grid = 4; // pixels between the points looked at
// Two times in seconds follow the mark: "# screen judge: flat 3 7.5" allows a flat screen from 3
// to 7.5.
constexpr const char* FlatMark = "# screen judge: flat";

std::string Seconds(double t) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", t);
    return text;
}

std::string Hex(std::uint32_t rgb) {
    char text[16];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb));
    return text;
}

// A coordinate of the frame, kept on it whatever the layout gave (a rectangle scaled away or off it).
int OnAxis(float pixels, int limit) {
    // Written as a negation so that NaN also lands on 0. The result may equal the limit, which
    // suits an exclusive right or bottom edge but is not a valid pixel index.
    if (!(pixels > 0.0f)) return 0;
    return pixels >= static_cast<float>(limit) ? limit : static_cast<int>(pixels);
}

// The box of a rectangle of the canvas (units, y up) on the frame (pixels, y down).
ScreenJudge::Block OnFrame(const engine::Rect& r, float scale, int width, int height) {
    ScreenJudge::Block b;
    b.x0 = OnAxis(r.XMin() * scale, width);
    b.x1 = OnAxis(r.XMax() * scale, width);
    // Flipping y swaps the edges, so the rectangle's top gives y0. On a frame 1080 high, a top at
    // 1000 pixels and a bottom at 200 give y0 = 80 and y1 = 880.
    b.y0 = height - OnAxis(r.YMax() * scale, height);
    b.y1 = height - OnAxis(r.YMin() * scale, height);
    return b;
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    // One canvas unit of slack on every side keeps rounding in the layout from counting as a cut.
    return inner.XMin() >= outer.XMin() - 1.0f && inner.XMax() <= outer.XMax() + 1.0f &&
           inner.YMin() >= outer.YMin() - 1.0f && inner.YMax() <= outer.YMax() + 1.0f;
}

// Scroll views clip their content on purpose.
bool Scrolled(const engine::Object& object, const engine::Object& window) {
    // The search starts at the parent and stops below the window, so a ScrollRect on the object
    // itself or on the window doesn't count.
    for (const engine::Object* o = object.Parent(); o && o != &window; o = o->Parent())
        if (o->GetComponent<engine::ui::ScrollRect>()) return true;
    return false;
}

} // namespace

const std::vector<ScreenJudge::PassingVideo>& ScreenJudge::PassingVideos() {
    // Every video of the table shows its pictures now: none may play as a flat screen.
    static const std::vector<PassingVideo> videos;
    return videos;
}

std::vector<ScreenJudge::Span> ScreenJudge::ExpectedFlats(const std::string& scriptPath) {
    std::vector<Span> spans;
    // A script that can't be opened yields no lines, hence no spans and no warning.
    std::ifstream in(scriptPath);
    const std::string mark = FlatMark;
    for (std::string line; std::getline(in, line);) {
        const std::size_t at = line.find(mark);
        if (at == std::string::npos) continue;
        std::istringstream rest(line.substr(at + mark.size()));
        Span span;
        // Both numbers must parse and be in order; equal ones are accepted and excuse that single
        // moment.
        if (rest >> span.from >> span.to && span.to >= span.from)
            spans.push_back(span);
        else
            engine::Log::Warning("Screen judge: \"" + line + "\" names no stretch FROM TO; line skipped");
    }
    return spans;
}

ScreenJudge::ScreenJudge(engine::Runtime& runtime, std::vector<Span> expectedFlats, bool strict)
    : runtime(runtime), expectedFlats(std::move(expectedFlats)), strict(strict) {}

ScreenJudge::Flatness ScreenJudge::MostCommonColour(const engine::sdl::FrameImage& frame) {
    // One counter per colour at 5 bits a channel, 32768 in all, so slight shading still counts as
    // one colour. A pixel of 200, 100, 50 becomes 25, 12, 6 and is counted under key 25 * 1024 +
    // 12 * 32 + 6 = 25990. The fourth byte is ignored.
    std::vector<int> counts(1 << 15, 0);
    const std::vector<std::uint8_t>& px = frame.Pixels();
    int looked = 0;
    for (int y = Grid / 2; y < frame.Height(); y += Grid)
        for (int x = Grid / 2; x < frame.Width(); x += Grid) {
            const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.Width()) +
                                   static_cast<std::size_t>(x)) *
                                  4u;
            ++counts[static_cast<std::size_t>(((px[i] >> 3) << 10) | ((px[i + 1] >> 3) << 5) |
                                              (px[i + 2] >> 3))];
            ++looked;
        }
    Flatness out;
    // No grid point fits a frame 2 pixels wide or high or smaller; returning here avoids a
    // division by zero.
    if (looked == 0) return out;
    const auto most = std::max_element(counts.begin(), counts.end());
    const auto key = static_cast<std::uint32_t>(most - counts.begin());
    // Widens the key back to 8 bits a channel with the low 3 bits zero: 25990 gives C86030, and
    // pure white comes out as F8F8F8.
    out.rgb = (((key >> 10) & 31u) << 19) | (((key >> 5) & 31u) << 11) | ((key & 31u) << 3);
    out.share = static_cast<double>(*most) / static_cast<double>(looked);
    return out;
}

// Finds the largest all-white or all-black rectangle in a region, measured in cells of Grid pixels
// and judged by each cell's middle point. Row by row it keeps, per column, how many wanted cells
// end there, and then solves the largest rectangle under that histogram with a stack. The work
// therefore grows with the number of cells, not with the number of possible rectangles.
ScreenJudge::Block ScreenJudge::LargestFlatBlock(const engine::sdl::FrameImage& frame, int x0, int y0, int x1,
                                                 int y1) {
    x0 = std::clamp(x0, 0, frame.Width());
    x1 = std::clamp(x1, 0, frame.Width());
    y0 = std::clamp(y0, 0, frame.Height());
    y1 = std::clamp(y1, 0, frame.Height());
    // Leftover pixels at the right and bottom that don't fill a cell are not looked at.
    const int columns = (x1 - x0) / Grid, rows = (y1 - y0) / Grid;
    Block best;
    if (columns <= 0 || rows <= 0) return best;
    const std::vector<std::uint8_t>& px = frame.Pixels();
    // 1: white, 2: black, 0: anything else.
    auto kind = [&](int column, int row) {
        const int x = x0 + column * Grid + Grid / 2, y = y0 + row * Grid + Grid / 2;
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.Width()) +
                               static_cast<std::size_t>(x)) *
                              4u;
        const int lo = std::min({px[i], px[i + 1], px[i + 2]}), hi = std::max({px[i], px[i + 1], px[i + 2]});
        // Every channel must be at least 240 for white, or at most 10 for black, so strong single
        // colours are neither.
        if (lo >= 240) return 1;
        if (hi <= 10) return 2;
        return 0;
    };
    std::vector<int> kinds(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            kinds[static_cast<std::size_t>(r * columns + c)] = kind(c, r);
    long bestCells = 0;
    // The extra last column is never written and stays 0. It is the sentinel that empties the
    // stack at the end of a row, so rectangles touching the right edge get measured too.
    std::vector<int> heights(static_cast<std::size_t>(columns) + 1, 0);
    std::vector<int> stack;
    for (int wanted = 1; wanted <= 2; ++wanted) {
        // Black starts with fresh heights, but bestCells carries over, so a black block replaces a
        // white one only if it is strictly larger.
        std::fill(heights.begin(), heights.end(), 0);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                int& h = heights[static_cast<std::size_t>(c)];
                h = kinds[static_cast<std::size_t>(r * columns + c)] == wanted ? h + 1 : 0;
            }
            // The largest rectangle under the histogram of heights ending on this row.
            stack.clear();
            for (int c = 0; c <= columns; ++c) {
                const int h = heights[static_cast<std::size_t>(c)];
                // The stack holds columns of rising height; a lower or equal one closes those
                // before it. For heights 2, 3, 3, 1, column 3 pops column 2 with top 3 and left 1,
                // giving 3 * (3 - 1) = 6 cells. Equal heights may be popped early because the last
                // of them still reaches back over the full width.
                while (!stack.empty() && heights[static_cast<std::size_t>(stack.back())] >= h) {
                    const int top = heights[static_cast<std::size_t>(stack.back())];
                    stack.pop_back();
                    const int left = stack.empty() ? 0 : stack.back() + 1;
                    const long cells = static_cast<long>(top) * static_cast<long>(c - left);
                    if (cells > bestCells) {
                        bestCells = cells;
                        // Cells back to pixels, with exclusive right and bottom edges. At row 5, a
                        // top of 3 spans rows 3 to 5, so y runs from y0 + 12 to y0 + 24.
                        best = {x0 + left * Grid, y0 + (r - top + 1) * Grid, x0 + c * Grid,
                                y0 + (r + 1) * Grid, wanted == 1};
                    }
                }
                stack.push_back(c);
            }
        }
    }
    return best;
}

bool ScreenJudge::Excused(double time) const {
    // The script's spans count in strict mode as well, ends included; strict only refuses the
    // excuse of a playing video.
    for (const Span& span : expectedFlats)
        if (time >= span.from && time <= span.to) return true;
    if (strict) return false;
    for (const engine::VideoPlayer* player : runtime.FindObjectsOfType<engine::VideoPlayer>()) {
        if (!player->IsActiveAndEnabled() || !player->IsPlaying() || !player->clip) continue;
        for (const PassingVideo& video : PassingVideos())
            if (player->clip->name == video.clip) return true;
    }
    return false;
}

void ScreenJudge::Fault(const std::string& key, const std::string& what) {
    // The key identifies a fault for the judge's whole life: a window's block is reported once
    // however many frames show it, even if its size changes.
    if (!reported.insert(key).second) return;
    faults.push_back(what);
    engine::Log::Error("Screen judge: " + what);
}

void ScreenJudge::LookAt(engine::sdl::FramePainter& painter, engine::sdl::FrameImage& frame, double time) {
    struct Size {
        engine::Camera* camera;
        int width, height;
    };
    // Painting may resize cameras and the UI to the frame. The sizes are noted first and put back
    // before Look, so the game and the window measurements below see their own sizes again.
    std::vector<Size> sizes;
    for (engine::Camera* camera : runtime.FindObjectsOfType<engine::Camera>(true))
        sizes.push_back({camera, camera->PixelWidth(), camera->PixelHeight()});
    engine::ui::UISystem& ui = runtime.GetSystem<engine::ui::UISystem>();
    const engine::Vector2 screen = ui.screenSize;
    painter.Paint(frame);
    for (const Size& size : sizes)
        if (size.camera->PixelWidth() != size.width || size.camera->PixelHeight() != size.height)
            size.camera->SetPixelSize(size.width, size.height);
    ui.screenSize = screen;
    Look(frame, time);
}

void ScreenJudge::Look(const engine::sdl::FrameImage& frame, double time) {
    const Flatness flat = MostCommonColour(frame);
    if (flat.share > FlatShare && !Excused(time)) {
        // A negative flatSince means no stretch is running, so times must not be negative.
        if (flatSince < 0.0) {
            flatSince = time;
            flatReported = false;
        }
        // One report per stretch, made on the first frame that reaches LongestFlat, so the end
        // time in the message is that frame's and not the end of the stretch.
        if (!flatReported && time - flatSince >= LongestFlat) {
            flatReported = true;
            Fault("flat " + Seconds(flatSince), "the screen is one colour (" + Hex(flat.rgb) + " over " +
                                                    std::to_string(static_cast<int>(flat.share * 100.0)) +
                                                    "% of it) from " + Seconds(flatSince) + " to " +
                                                    Seconds(time));
        }
    } else {
        // Reached by an excused frame as well, so a flat stretch that outlasts its excuse is timed
        // from the first frame after it.
        flatSince = -1.0;
    }
    LookAtWindows(frame);
}

void ScreenJudge::LookAtWindows(const engine::sdl::FrameImage& frame) {
    for (const WindowManager* window : runtime.FindObjectsOfType<WindowManager>()) {
        if (!window->isItOpen) continue;
        engine::Object* frameObject = WindowLayout::FrameOf(*window);
        if (!frameObject || !frameObject->ActiveInHierarchy()) continue;
        const engine::ui::RectTransform* frameRect = frameObject->GetComponent<engine::ui::RectTransform>();
        if (!frameRect) continue;
        const std::string& name = window->GetObject().name;
        // Converts canvas units to frame pixels; the panel and the texts stay in canvas units,
        // while the block search needs pixels.
        const float scale = WindowLayout::ScaleOf(*frameObject);
        const engine::Rect panel = frameRect->WorldRect();
        const Block box = OnFrame(panel, scale, frame.Width(), frame.Height());
        const Block block = LargestFlatBlock(frame, box.x0, box.y0, box.x1, box.y1);
        // Both sides must exceed their share of the frame, so a wide but thin white bar is no
        // fault.
        if (block.x1 - block.x0 > LargestBlock * frame.Width() &&
            block.y1 - block.y0 > LargestBlock * frame.Height())
            Fault("block " + name, "the window " + name + "'s panel holds a flat " +
                                       (block.white ? "white" : "black") + " block of " +
                                       std::to_string(block.x1 - block.x0) + " x " +
                                       std::to_string(block.y1 - block.y0) + " pixels at (" +
                                       std::to_string(block.x0) + ", " + std::to_string(block.y0) + ")");

        engine::Rect bounds = panel;
        // With y up, added height moves the top edge alone, leaving room for text that sits on the
        // frame's upper border.
        bounds.height += WindowLayout::TopEdgeAllowance;
        engine::Object& root = window->GetObject();
        // A std::function because the lambda calls itself for the children. An inactive object
        // ends the walk for its whole subtree.
        std::function<void(engine::Object&)> texts = [&](engine::Object& object) {
            if (!object.ActiveInHierarchy()) return;
            const engine::ui::Text* text = object.GetComponent<engine::ui::Text>();
            const engine::ui::RectTransform* rect = object.GetComponent<engine::ui::RectTransform>();
            if (text && rect && text->IsActiveAndEnabled() && !text->text.empty() &&
                !WindowLayout::IsShadow(object) && !Scrolled(object, root)) {
                engine::Rect laid = rect->WorldRect();
                if (layout.Ready() && scale > 0.0f) {
                    // Lines the box has no room for run on below it.
                    const float needed = layout.Measure(*text, laid.width, scale).height;
                    if (needed > laid.height + 2.0f) {
                        // Grows the box downward with its top fixed: y 100 and height 40 with 70
                        // needed become y 70 and height 70, the top staying at 140. If the layout
                        // isn't ready or the scale isn't positive, the plain rectangle is judged.
                        laid.y -= needed - laid.height;
                        laid.height = needed;
                    }
                }
                if (!Inside(laid, bounds))
                    Fault("text " + name + "/" + object.name, "the window " + name + "'s text " +
                                                                  object.name + " (\"" + text->text +
                                                                  "\") is cut by its frame");
            }
            for (engine::Transform* child : object.transform.Children())
                texts(child->GetObject());
        };
        // Starts at the window's own object, not at its frame, so texts placed beside the frame
        // are checked against it too.
        texts(root);
    }
}
