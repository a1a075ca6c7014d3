/*
 * Collects one frame's drawing steps and hashes them as they are added. An add method appends its
 * data to the vector of its kind, a Step holding the operation and that index, and the same data
 * to the running hash. Input dropped as not showing returns before both, so it changes neither the
 * steps nor the hash. The order of calls counts twice: it is the order of the steps, and mixing
 * depends on it. Reset must come first, since the size it stores drives the culling.
 */
#include "engine/sdl/DrawList.h"
#include "engine/render/Texture.h"
#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::sdl {

namespace {
constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

bool Finite(const Vector2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
} // namespace

void DrawList::Reset(int w, int h) {
    width = w;
    height = h;
    steps.clear();
    quads.clear();
    glyphs.clear();
    lights.clear();
    lightPasses.clear();
    colors.clear();
    wobbles.clear();
    clips.clear();
    clipStack.clear();
    // Starts from the constant again and then mixes the size, so equal steps at another size feed
    // the hash different input.
    hash = kFnvOffset;
    Mix(&width, sizeof width);
    Mix(&height, sizeof height);
}

void DrawList::Mix(const void* bytes, size_t size) {
    // Eight bytes a step: a frame mixes some hundred bytes for each of thousands of steps.
    const auto* p = static_cast<const unsigned char*>(bytes);
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        hash = (hash ^ word) * kFnvPrime;
        // Multiplying only carries a change towards higher bits; the shift folds high bits back
        // down so they reach the low ones too.
        hash ^= hash >> 29;
    }
    for (; i < size; ++i) {
        hash ^= p[i];
        hash *= kFnvPrime;
    }
}

void DrawList::MixColor(Color c) {
    // Colours are compared as the bytes they end up as, so float noise below a step does not redraw.
    auto level = [](float v, float most) {
        // 0.500 and 0.501 both round to level 128. Colour channels may reach 8, level 2040, which
        // needs more than a byte; non-finite values count as 0.
        return static_cast<std::uint16_t>(
            std::lround((std::isfinite(v) ? std::clamp(v, 0.0f, most) : 0.0f) * 255.0f));
    };
    const std::uint16_t levels[4] = {level(c.r, 8.0f), level(c.g, 8.0f), level(c.b, 8.0f), level(c.a, 1.0f)};
    Mix(levels, sizeof levels);
}

void DrawList::MixStep(Op op) {
    Mix(&op, sizeof op);
}

void DrawList::Clear(Color color) {
    steps.push_back({Op::Clear, static_cast<std::uint32_t>(colors.size())});
    colors.push_back(color);
    MixStep(Op::Clear);
    MixColor(color);
}

void DrawList::AddQuad(const Quad& quad) {
    float minX = quad.corners[0].x, maxX = minX, minY = quad.corners[0].y, maxY = minY;
    for (const Vector2& c : quad.corners) {
        if (!Finite(c)) return;
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    // Touching an edge is not enough: at a width of 640, a quad starting at x 640 or ending at x 0
    // covers no pixel.
    if (maxX <= 0.0f || maxY <= 0.0f || minX >= static_cast<float>(width) ||
        minY >= static_cast<float>(height))
        return;
    // The negated comparison drops a NaN alpha too; quads with the other blends are kept whatever
    // their alpha.
    if (!(quad.color.a > 0.0f) && quad.blend == DrawBlend::Blend) return;
    if (quad.fill == QuadFill::Texture && !quad.texture) return;
    steps.push_back({Op::Quad, static_cast<std::uint32_t>(quads.size())});
    quads.push_back(quad);
    MixStep(Op::Quad);
    Mix(&quad.fill, sizeof quad.fill);
    Mix(&quad.blend, sizeof quad.blend);
    Mix(&quad.triangle, sizeof quad.triangle);
    if (quad.texture) {
        // The pointer itself is left out: the serial tells textures apart, and a new version of
        // the same texture changes the hash.
        const std::uint64_t identity[2] = {quad.texture->Serial(), quad.texture->Version()};
        Mix(identity, sizeof identity);
    }
    Mix(quad.corners.data(), sizeof quad.corners);
    Mix(quad.uvs.data(), sizeof quad.uvs);
    MixColor(quad.color);
}

void DrawList::AddRect(float x0, float y0, float x1, float y1, Color color) {
    if (!(x1 > x0) || !(y1 > y0)) return;
    Quad quad;
    quad.corners = {Vector2{x0, y0}, Vector2{x1, y0}, Vector2{x1, y1}, Vector2{x0, y1}};
    quad.color = color;
    AddQuad(quad);
}

void DrawList::AddGlyphs(Glyphs run) {
    if (run.utf8.empty() || !(run.color.a > 0.0f) || !std::isfinite(run.x) || !std::isfinite(run.y)) return;
    if (run.x >= static_cast<float>(width) || run.y >= static_cast<float>(height)) return;
    // Everything is mixed before the run is moved into the list, because its string can no longer
    // be relied on afterwards.
    MixStep(Op::Glyphs);
    Mix(&run.pixelSize, sizeof run.pixelSize);
    Mix(&run.style, sizeof run.style);
    Mix(&run.x, sizeof run.x);
    Mix(&run.y, sizeof run.y);
    MixColor(run.color);
    Mix(run.utf8.data(), run.utf8.size());
    steps.push_back({Op::Glyphs, static_cast<std::uint32_t>(glyphs.size())});
    glyphs.push_back(std::move(run));
}

void DrawList::AddLights(Color ambient, const std::vector<Light>& added) {
    steps.push_back({Op::Lights, static_cast<std::uint32_t>(lightPasses.size())});
    // The start of the range is read before the loop appends, so it is the index of this pass's
    // first light.
    lightPasses.push_back(
        {ambient, static_cast<std::uint32_t>(lights.size()), static_cast<std::uint32_t>(added.size())});
    MixStep(Op::Lights);
    MixColor(ambient);
    for (const Light& light : added) {
        lights.push_back(light);
        Mix(&light.centre, sizeof light.centre);
        Mix(&light.inner, sizeof light.inner);
        Mix(&light.outer, sizeof light.outer);
        MixColor(light.color);
    }
}

void DrawList::AddTint(Color color) {
    if (!(color.a > 0.0f)) return;
    steps.push_back({Op::Tint, static_cast<std::uint32_t>(colors.size())});
    colors.push_back(color);
    MixStep(Op::Tint);
    MixColor(color);
}

void DrawList::AddWobble(float wobble, double seconds) {
    steps.push_back({Op::Wobble, static_cast<std::uint32_t>(wobbles.size())});
    wobbles.push_back({wobble, seconds});
    MixStep(Op::Wobble);
    Mix(&wobble, sizeof wobble);
    Mix(&seconds, sizeof seconds);
}

void DrawList::PushClip(ClipRect rect) {
    if (!clipStack.empty()) {
        const ClipRect& outer = clipStack.back();
        rect = {std::max(rect.x0, outer.x0), std::max(rect.y0, outer.y0), std::min(rect.x1, outer.x1),
                std::min(rect.y1, outer.y1)};
    }
    // A clip outside its parent becomes empty instead of inverted: parent x 0..100 and child
    // 120..200 give 120..100, then 120..120.
    rect.x1 = std::max(rect.x1, rect.x0);
    rect.y1 = std::max(rect.y1, rect.y0);
    clipStack.push_back(rect);
    steps.push_back({Op::Clip, static_cast<std::uint32_t>(clips.size())});
    clips.push_back(rect);
    MixStep(Op::Clip);
    Mix(&rect, sizeof rect);
}

void DrawList::PopClip() {
    if (clipStack.empty()) return;
    clipStack.pop_back();
    if (clipStack.empty()) {
        steps.push_back({Op::Unclip, 0});
        MixStep(Op::Unclip);
        return;
    }
    // The outer clip, already cut to its own parents, is issued again as a fresh step, so the
    // steps need no stack to be followed.
    const ClipRect rect = clipStack.back();
    steps.push_back({Op::Clip, static_cast<std::uint32_t>(clips.size())});
    clips.push_back(rect);
    MixStep(Op::Clip);
    Mix(&rect, sizeof rect);
}

} // namespace engine::sdl
