#include "engine/sdl/GroundLayer.h"
#include <algorithm>
#include <cstdlib>

namespace engine::sdl {

namespace {
// Moves tried before the frame is drawn afresh: the first is nearly always the camera's.
constexpr size_t kMaxTries = 8;

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// The same picture wherever it lands.
bool SameLook(const GroundLayer::Copy& a, const GroundLayer::Copy& b) {
    return a.source == b.source && a.color == b.color && a.to.w == b.to.w && a.to.h == b.to.h &&
           SameRect(a.from, b.from);
}

bool Same(const std::vector<GroundLayer::Copy>& a, const std::vector<GroundLayer::Copy>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!SameLook(a[i], b[i]) || a[i].to.x != b[i].to.x || a[i].to.y != b[i].to.y) return false;
    return true;
}

SDL_Rect Shifted(SDL_Rect r, int dx, int dy) {
    r.x += dx;
    r.y += dy;
    return r;
}
} // namespace

const GroundLayer::Plan& GroundLayer::Next(int w, int h, std::uint32_t colour, std::vector<Copy>& copies) {
    plan.work = Work::Redraw;
    plan.dx = plan.dy = 0;
    plan.bare.clear();
    plan.redraw.clear();
    if (valid && w == width && h == height && colour == clear) {
        if (Same(copies, shown))
            plan.work = Work::Keep;
        else if (FindMove(copies))
            plan.work = Work::Scroll;
    }
    width = w;
    height = h;
    clear = colour;
    valid = true;
    if (plan.work == Work::Redraw)
        for (size_t i = 0; i < copies.size(); ++i)
            plan.redraw.push_back(static_cast<std::uint32_t>(i));
    std::swap(shown, copies);
    return plan;
}

bool GroundLayer::FindMove(const std::vector<Copy>& now) {
    // Copies over the middle of the screen and of its quarters stay in view through any move worth
    // keeping the picture for; each that was drawn before, somewhere, tells a move to try. More
    // than one, as a copy that changed tells none.
    const SDL_Point anchors[] = {{width / 2, height / 2},
                                 {width / 4, height / 4},
                                 {width * 3 / 4, height / 4},
                                 {width / 4, height * 3 / 4},
                                 {width * 3 / 4, height * 3 / 4}};
    moves.clear();
    for (const SDL_Point& point : anchors) {
        const auto anchor = std::find_if(now.begin(), now.end(),
                                         [&point](const Copy& c) { return SDL_PointInRect(&point, &c.to); });
        if (anchor == now.end()) continue;
        for (const Copy& was : shown) {
            if (!SameLook(*anchor, was)) continue;
            const SDL_Point move{anchor->to.x - was.to.x, anchor->to.y - was.to.y};
            if (std::abs(move.x) * 2 > width || std::abs(move.y) * 2 > height) continue;
            if (std::none_of(moves.begin(), moves.end(),
                             [&move](const SDL_Point& m) { return m.x == move.x && m.y == move.y; }))
                moves.push_back(move);
        }
    }
    std::sort(moves.begin(), moves.end(), [](const SDL_Point& a, const SDL_Point& b) {
        return std::abs(a.x) + std::abs(a.y) < std::abs(b.x) + std::abs(b.y);
    });
    const size_t tries = std::min(moves.size(), kMaxTries);
    for (size_t i = 0; i < tries; ++i)
        if (Moved(now, moves[i].x, moves[i].y)) {
            PlanScroll(now, moves[i].x, moves[i].y);
            return true;
        }
    return false;
}

bool GroundLayer::Moved(const std::vector<Copy>& now, int dx, int dy) {
    changed.clear();
    const SDL_Rect kept{std::max(0, dx), std::max(0, dy), width - std::abs(dx), height - std::abs(dy)};
    // Both lists in drawing order: the copies that reach into the kept part pair off one by one.
    size_t j = 0;
    auto nextKept = [&]() {
        for (; j < shown.size(); ++j) {
            const SDL_Rect moved = Shifted(shown[j].to, dx, dy);
            if (SDL_HasIntersection(&moved, &kept)) return true;
        }
        return false;
    };
    for (size_t i = 0; i < now.size(); ++i) {
        const Copy& c = now[i];
        if (!SDL_HasIntersection(&c.to, &kept)) continue;
        if (!nextKept()) return false;
        const Copy& was = shown[j++];
        if (!SameRect(c.to, Shifted(was.to, dx, dy))) return false;
        if (!SameLook(c, was)) changed.push_back(static_cast<std::uint32_t>(i));
    }
    return !nextKept();
}

void GroundLayer::PlanScroll(const std::vector<Copy>& now, int dx, int dy) {
    plan.dx = dx;
    plan.dy = dy;
    if (dx > 0) plan.bare.push_back({0, 0, dx, height});
    if (dx < 0) plan.bare.push_back({width + dx, 0, -dx, height});
    const int keptX = std::max(0, dx), keptWidth = width - std::abs(dx);
    if (dy > 0) plan.bare.push_back({keptX, 0, keptWidth, dy});
    if (dy < 0) plan.bare.push_back({keptX, height + dy, keptWidth, -dy});
    // What is drawn again leaves its whole box fresh, so what lies over it is drawn again too.
    const SDL_Rect screen{0, 0, width, height};
    dirty = plan.bare;
    for (std::uint32_t i : changed) {
        SDL_Rect r;
        if (SDL_IntersectRect(&now[i].to, &screen, &r)) dirty.push_back(r);
    }
    for (size_t i = 0; i < now.size(); ++i) {
        SDL_Rect r;
        if (!SDL_IntersectRect(&now[i].to, &screen, &r)) continue;
        const bool touched = std::any_of(dirty.begin(), dirty.end(),
                                         [&r](const SDL_Rect& d) { return SDL_HasIntersection(&r, &d); });
        if (!touched) continue;
        plan.redraw.push_back(static_cast<std::uint32_t>(i));
        dirty.push_back(r);
    }
}

} // namespace engine::sdl
