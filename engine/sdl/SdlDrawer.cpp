#include "engine/sdl/SdlDrawer.h"
#include "engine/core/Log.h"
#include "engine/render/ScreenEffects.h"
#include "engine/render/Texture.h"
#include "engine/sdl/FontLibrary.h"
#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::sdl {

namespace {
// Frames a cached texture or text run may go unused before it is let go.
constexpr long long kKeepFrames = 300;
constexpr size_t kMaxRuns = 2048;
constexpr int kDiscSide = 64;
constexpr int kGlowSide = 128;
constexpr int kGlowSteps = 16;
// The light map is a quarter of the screen each way: lights are soft, and it is filled every frame.
constexpr int kLightMapDivisor = 4;
// A light stronger than white is laid on in this many passes at most.
constexpr int kMaxLightPasses = 4;
constexpr float kAligned = 1e-3f;

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround((std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f) * 255.0f));
}

SDL_Color ToColor(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

SDL_BlendMode ToBlend(DrawBlend blend) {
    switch (blend) {
    case DrawBlend::Add:
        return SDL_BLENDMODE_ADD;
    case DrawBlend::Multiply:
        return SDL_BLENDMODE_MOD;
    case DrawBlend::Blend:
        break;
    }
    return SDL_BLENDMODE_BLEND;
}

bool Near(float a, float b) {
    return std::fabs(a - b) <= kAligned;
}

// A white picture whose alpha is the shape, made once per drawer.
SDL_Texture* ShapeTexture(SDL_Renderer* renderer, int side, const std::vector<std::uint8_t>& alpha) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(side) * side * 4, 255);
    for (size_t i = 0; i < alpha.size(); ++i)
        rgba[i * 4 + 3] = alpha[i];
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SdlDrawer::kFormat, SDL_TEXTUREACCESS_STATIC, side, side);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, rgba.data(), side * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}
} // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer) : renderer(renderer) {
    SDL_RendererInfo info;
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0)
        software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlDrawer::~SdlDrawer() {
    for (auto& [key, cached] : textures)
        if (cached.texture) SDL_DestroyTexture(cached.texture);
    for (auto& [key, run] : runs)
        if (run.texture) SDL_DestroyTexture(run.texture);
    for (auto& [step, glow] : glows)
        if (glow) SDL_DestroyTexture(glow);
    for (SDL_Texture* texture : {disc, lightMap, layer})
        if (texture) SDL_DestroyTexture(texture);
}

const SdlDrawer::Cached* SdlDrawer::TextureOf(const Texture& texture, bool mirrorX, bool mirrorY) {
    const int w = texture.Width(), h = texture.Height();
    if (w <= 0 || h <= 0 || texture.Pixels().size() < static_cast<size_t>(w) * h * 4) return nullptr;
    Cached& cached = textures[Key{texture.Serial(), mirrorX, mirrorY}];
    cached.used = frame;
    if (cached.texture && cached.version == texture.Version() && cached.width == w && cached.height == h)
        return &cached;
    if (cached.texture && (cached.width != w || cached.height != h)) {
        SDL_DestroyTexture(cached.texture);
        cached.texture = nullptr;
    }
    if (!cached.texture) {
        cached.texture = SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!cached.texture) {
            Log::Warning(std::string("A texture could not be made for drawing: ") + SDL_GetError());
            textures.erase(Key{texture.Serial(), mirrorX, mirrorY});
            return nullptr;
        }
        SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeNearest);
    }
    // The game's rows run bottom-up, SDL's top-down; a mirrored copy is turned here once.
    const std::vector<std::uint8_t>& pixels = texture.Pixels();
    staging.resize(static_cast<size_t>(w) * h * 4);
    bool opaque = true;
    const size_t row = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        const int from = mirrorY ? y : h - 1 - y;
        const std::uint8_t* in = pixels.data() + static_cast<size_t>(from) * row;
        std::uint8_t* out = staging.data() + static_cast<size_t>(y) * row;
        if (!mirrorX) {
            std::memcpy(out, in, row);
        } else {
            for (int x = 0; x < w; ++x)
                std::memcpy(out + static_cast<size_t>(x) * 4, in + static_cast<size_t>(w - 1 - x) * 4, 4);
        }
        for (size_t i = 3; i < row && opaque; i += 4)
            opaque = out[i] == 255;
    }
    SDL_UpdateTexture(cached.texture, nullptr, staging.data(), static_cast<int>(row));
    ++uploads;
    cached.version = texture.Version();
    cached.width = w;
    cached.height = h;
    cached.opaque = opaque;
    return &cached;
}

const SdlDrawer::Run* SdlDrawer::RunOf(FontLibrary& fonts, const DrawList::Glyphs& glyphs) {
    std::string key = std::to_string(glyphs.pixelSize) + ':' + std::to_string(glyphs.style) + ':' + glyphs.utf8;
    auto it = runs.find(key);
    if (it != runs.end()) {
        it->second.used = frame;
        return it->second.texture ? &it->second : nullptr;
    }
    Run run;
    run.used = frame;
    if (SDL_Surface* surface = fonts.Render(glyphs.pixelSize, glyphs.style, glyphs.utf8)) {
        run.texture = SDL_CreateTextureFromSurface(renderer, surface);
        run.width = surface->w;
        run.height = surface->h;
        SDL_FreeSurface(surface);
        if (run.texture) SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
    }
    Run& kept = runs.emplace(std::move(key), run).first->second;
    return kept.texture ? &kept : nullptr;
}

SDL_Texture* SdlDrawer::Disc() {
    if (disc) return disc;
    std::vector<std::uint8_t> alpha(static_cast<size_t>(kDiscSide) * kDiscSide);
    const float radius = kDiscSide * 0.5f;
    for (int y = 0; y < kDiscSide; ++y)
        for (int x = 0; x < kDiscSide; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - radius, dy = static_cast<float>(y) + 0.5f - radius;
            // One pixel of the picture fades the rim, so a big dot keeps a round edge.
            const float cover = std::clamp(radius - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            alpha[static_cast<size_t>(y) * kDiscSide + x] = ToByte(cover);
        }
    disc = ShapeTexture(renderer, kDiscSide, alpha);
    return disc;
}

SDL_Texture* SdlDrawer::Glow(int innerStep) {
    innerStep = std::clamp(innerStep, 0, kGlowSteps - 1);
    auto it = glows.find(innerStep);
    if (it != glows.end()) return it->second;
    const float inner = static_cast<float>(innerStep) / kGlowSteps;
    std::vector<std::uint8_t> alpha(static_cast<size_t>(kGlowSide) * kGlowSide);
    const float radius = kGlowSide * 0.5f;
    for (int y = 0; y < kGlowSide; ++y)
        for (int x = 0; x < kGlowSide; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - radius, dy = static_cast<float>(y) + 0.5f - radius;
            const float d = std::sqrt(dx * dx + dy * dy) / radius;
            float t = std::clamp((1.0f - d) / std::max(1e-3f, 1.0f - inner), 0.0f, 1.0f);
            t = t * t * (3.0f - 2.0f * t); // a smooth fall to the rim
            alpha[static_cast<size_t>(y) * kGlowSide + x] = ToByte(t);
        }
    SDL_Texture* glow = ShapeTexture(renderer, kGlowSide, alpha);
    if (glow) {
        SDL_SetTextureBlendMode(glow, SDL_BLENDMODE_ADD);
        SDL_SetTextureScaleMode(glow, SDL_ScaleModeLinear);
    }
    glows.emplace(innerStep, glow);
    return glow;
}

SDL_Texture* SdlDrawer::Target(SDL_Texture*& texture, int& width, int& height, int wantWidth, int wantHeight) {
    if (texture && width == wantWidth && height == wantHeight) return texture;
    if (texture) SDL_DestroyTexture(texture);
    texture = SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_TARGET, wantWidth, wantHeight);
    width = wantWidth;
    height = wantHeight;
    if (!texture) Log::Warning(std::string("A drawing layer could not be made: ") + SDL_GetError());
    return texture;
}

void SdlDrawer::Draw(const DrawList& list) {
    if (!renderer) return;
    ++frame;
    outWidth = list.Width();
    outHeight = list.Height();
    target = nullptr;
    if (list.HasWobble() && Target(layer, layerWidth, layerHeight, outWidth, outHeight)) {
        target = layer;
        SDL_SetRenderTarget(renderer, target);
    }
    for (const DrawList::Step& step : list.Steps()) {
        if (step.op != DrawList::Op::Quad) FlushGeometry();
        switch (step.op) {
        case DrawList::Op::Clear: {
            const SDL_Color c = ToColor(list.Colors()[step.index]);
            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
            SDL_RenderClear(renderer);
            break;
        }
        case DrawList::Op::Quad:
            DrawQuad(list.Quads()[step.index]);
            break;
        case DrawList::Op::Glyphs: {
            const DrawList::Glyphs& glyphs = list.GlyphRuns()[step.index];
            if (!list.fonts) break;
            const Run* run = RunOf(*list.fonts, glyphs);
            if (!run) break;
            const SDL_Color c = ToColor(glyphs.color);
            SDL_SetTextureColorMod(run->texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(run->texture, c.a);
            const SDL_FRect to{std::round(glyphs.x), std::round(glyphs.y), static_cast<float>(run->width),
                               static_cast<float>(run->height)};
            SDL_RenderCopyF(renderer, run->texture, nullptr, &to);
            break;
        }
        case DrawList::Op::Lights:
            DrawLights(list, list.LightPasses()[step.index]);
            break;
        case DrawList::Op::Tint: {
            const SDL_Color c = ToColor(list.Colors()[step.index]);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRect(renderer, nullptr);
            break;
        }
        case DrawList::Op::Wobble:
            DrawWobble(list.Wobbles()[step.index]);
            break;
        case DrawList::Op::Clip: {
            const DrawList::ClipRect& r = list.Clips()[step.index];
            const SDL_Rect clip{r.x0, r.y0, std::max(0, r.x1 - r.x0), std::max(0, r.y1 - r.y0)};
            SDL_RenderSetClipRect(renderer, &clip);
            break;
        }
        case DrawList::Op::Unclip:
            SDL_RenderSetClipRect(renderer, nullptr);
            break;
        }
    }
    FlushGeometry();
    SDL_RenderSetClipRect(renderer, nullptr);
    if (target) {
        // A wobble step that never came: the layer still has to reach the screen.
        SDL_SetRenderTarget(renderer, nullptr);
        target = nullptr;
        SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, layer, nullptr, nullptr);
    }
    if (frame % 60 == 0) Forget();
}

void SdlDrawer::DrawQuad(const DrawList::Quad& quad) {
    if (DrawAlignedQuad(quad)) return;
    SDL_Texture* texture = nullptr;
    if (quad.fill == QuadFill::Texture) {
        const Cached* cached = TextureOf(*quad.texture, false, false);
        if (!cached) return;
        texture = cached->texture;
    } else if (quad.fill == QuadFill::Disc) {
        texture = Disc();
        if (!texture) return;
    }
    QueueGeometry(quad, texture);
}

bool SdlDrawer::DrawAlignedQuad(const DrawList::Quad& quad) {
    const auto& c = quad.corners;
    const auto& uv = quad.uvs;
    if (!Near(c[0].y, c[1].y) || !Near(c[3].y, c[2].y) || !Near(c[0].x, c[3].x) || !Near(c[1].x, c[2].x))
        return false;
    if (!Near(uv[0].y, uv[1].y) || !Near(uv[3].y, uv[2].y) || !Near(uv[0].x, uv[3].x) || !Near(uv[1].x, uv[2].x))
        return false;
    const float x0 = std::min(c[0].x, c[1].x), x1 = std::max(c[0].x, c[1].x);
    const float y0 = std::min(c[0].y, c[3].y), y1 = std::max(c[0].y, c[3].y);
    if (x1 - x0 <= 0.0f || y1 - y0 <= 0.0f) return true; // folded flat: nothing shows
    FlushGeometry();
    const SDL_Color color = ToColor(quad.color);
    const SDL_FRect to{x0, y0, x1 - x0, y1 - y0};
    if (quad.fill == QuadFill::Flat) {
        const bool opaque = quad.blend == DrawBlend::Blend && color.a == 255;
        SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : ToBlend(quad.blend));
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer, &to);
        return true;
    }
    const bool mirrorX = (c[1].x < c[0].x) != (uv[1].x < uv[0].x);
    const bool mirrorY = (c[3].y < c[0].y) != (uv[3].y < uv[0].y);
    SDL_Texture* texture = nullptr;
    int w = kDiscSide, h = kDiscSide;
    bool opaque = false;
    if (quad.fill == QuadFill::Texture) {
        const Cached* cached = TextureOf(*quad.texture, mirrorX, mirrorY);
        if (!cached) return true;
        texture = cached->texture;
        w = cached->width;
        h = cached->height;
        opaque = cached->opaque;
    } else {
        texture = Disc();
        if (!texture) return true;
    }
    const float u0 = std::min(uv[0].x, uv[1].x), u1 = std::max(uv[0].x, uv[1].x);
    const float v0 = std::min(uv[0].y, uv[3].y), v1 = std::max(uv[0].y, uv[3].y);
    int sx = static_cast<int>(std::lround(u0 * static_cast<float>(w)));
    int sy = static_cast<int>(std::lround(v0 * static_cast<float>(h)));
    const int sw = std::max(1, static_cast<int>(std::lround((u1 - u0) * static_cast<float>(w))));
    const int sh = std::max(1, static_cast<int>(std::lround((v1 - v0) * static_cast<float>(h))));
    if (mirrorX) sx = w - (sx + sw);
    if (mirrorY) sy = h - (sy + sh);
    const SDL_Rect from{sx, sy, sw, sh};
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    // An opaque image needs no blending: the software renderer then copies rows straight.
    const bool straight = opaque && quad.blend == DrawBlend::Blend && color.a == 255;
    SDL_SetTextureBlendMode(texture, straight ? SDL_BLENDMODE_NONE : ToBlend(quad.blend));
    SDL_RenderCopyF(renderer, texture, &from, &to);
    return true;
}

void SdlDrawer::QueueGeometry(const DrawList::Quad& quad, SDL_Texture* texture) {
    if (!vertices.empty() && (texture != batchTexture || quad.blend != batchBlend)) FlushGeometry();
    batchTexture = texture;
    batchBlend = quad.blend;
    const SDL_Color color = ToColor(quad.color);
    const int first = static_cast<int>(vertices.size());
    for (int i = 0; i < 4; ++i)
        vertices.push_back({{quad.corners[static_cast<size_t>(i)].x, quad.corners[static_cast<size_t>(i)].y},
                            color,
                            {quad.uvs[static_cast<size_t>(i)].x, quad.uvs[static_cast<size_t>(i)].y}});
    if (!software) {
        for (int i : {0, 1, 2, 0, 2, 3})
            indices.push_back(first + i);
        return;
    }
    // SDL's software renderer takes two triangles that make a box for a plain copy and loses a
    // quarter turn of the picture; four triangles around the middle keep it a shape.
    SDL_Vertex middle{{0, 0}, color, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        const SDL_Vertex& v = vertices[static_cast<size_t>(first + i)];
        middle.position.x += v.position.x * 0.25f;
        middle.position.y += v.position.y * 0.25f;
        middle.tex_coord.x += v.tex_coord.x * 0.25f;
        middle.tex_coord.y += v.tex_coord.y * 0.25f;
    }
    vertices.push_back(middle);
    for (int i = 0; i < 4; ++i) {
        indices.push_back(first + 4);
        indices.push_back(first + i);
        indices.push_back(first + (i + 1) % 4);
    }
}

void SdlDrawer::FlushGeometry() {
    if (vertices.empty()) return;
    if (batchTexture) {
        SDL_SetTextureColorMod(batchTexture, 255, 255, 255);
        SDL_SetTextureAlphaMod(batchTexture, 255);
        SDL_SetTextureBlendMode(batchTexture, ToBlend(batchBlend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer, ToBlend(batchBlend));
    }
    SDL_RenderGeometry(renderer, batchTexture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    vertices.clear();
    indices.clear();
    batchTexture = nullptr;
}

void SdlDrawer::DrawLights(const DrawList& list, const DrawList::LightPass& pass) {
    const int w = std::max(1, (outWidth + kLightMapDivisor - 1) / kLightMapDivisor);
    const int h = std::max(1, (outHeight + kLightMapDivisor - 1) / kLightMapDivisor);
    if (!Target(lightMap, lightMapWidth, lightMapHeight, w, h)) return;
    SDL_SetRenderTarget(renderer, lightMap);
    const SDL_Color ambient = ToColor(pass.ambient);
    SDL_SetRenderDrawColor(renderer, ambient.r, ambient.g, ambient.b, 255);
    SDL_RenderClear(renderer);
    const float scaleX = static_cast<float>(w) / static_cast<float>(std::max(1, outWidth));
    const float scaleY = static_cast<float>(h) / static_cast<float>(std::max(1, outHeight));
    for (std::uint32_t i = 0; i < pass.count; ++i) {
        const DrawList::Light& light = list.Lights()[pass.first + i];
        if (!(light.outer > 0.0f)) continue;
        SDL_Texture* glow =
            Glow(static_cast<int>(std::floor(std::clamp(light.inner / light.outer, 0.0f, 1.0f) * kGlowSteps)));
        if (!glow) continue;
        const float strongest = std::max({light.color.r, light.color.g, light.color.b});
        if (!(strongest > 0.0f)) continue;
        const int passes = std::clamp(static_cast<int>(std::ceil(strongest)), 1, kMaxLightPasses);
        const Color each = light.color * (1.0f / static_cast<float>(passes));
        const SDL_Color c = ToColor({each.r, each.g, each.b, 1.0f});
        SDL_SetTextureColorMod(glow, c.r, c.g, c.b);
        const SDL_FRect to{(light.centre.x - light.outer) * scaleX, (light.centre.y - light.outer) * scaleY,
                           2.0f * light.outer * scaleX, 2.0f * light.outer * scaleY};
        for (int p = 0; p < passes; ++p)
            SDL_RenderCopyF(renderer, glow, nullptr, &to);
    }
    SDL_SetRenderTarget(renderer, target);
    SDL_SetTextureBlendMode(lightMap, SDL_BLENDMODE_MOD);
    SDL_SetTextureScaleMode(lightMap, software ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_RenderCopy(renderer, lightMap, nullptr, nullptr);
}

void SdlDrawer::DrawWobble(const DrawList::WobbleStep& wobble) {
    if (!target) return;
    SDL_SetRenderTarget(renderer, nullptr);
    target = nullptr;
    SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_NONE);
    ScreenEffects effects;
    effects.wobble = wobble.wobble;
    const int w = outWidth, h = outHeight;
    int y = 0;
    while (y < h) {
        // Rows from the bottom, as the screen counts them; rows moved alike go in one copy.
        const int shift = effects.RowShift(h - 1 - y, w, wobble.seconds);
        int end = y + 1;
        while (end < h && effects.RowShift(h - 1 - end, w, wobble.seconds) == shift)
            ++end;
        const int rows = end - y;
        const SDL_Rect from{0, y, w, rows};
        const SDL_Rect to{shift, y, w, rows};
        SDL_RenderCopy(renderer, layer, &from, &to);
        // The edge pixel fills the gap the shift leaves.
        if (shift > 0) {
            const SDL_Rect edge{0, y, 1, rows};
            const SDL_Rect gap{0, y, shift, rows};
            SDL_RenderCopy(renderer, layer, &edge, &gap);
        } else if (shift < 0) {
            const SDL_Rect edge{w - 1, y, 1, rows};
            const SDL_Rect gap{w + shift, y, -shift, rows};
            SDL_RenderCopy(renderer, layer, &edge, &gap);
        }
        y = end;
    }
}

void SdlDrawer::Forget() {
    for (auto it = textures.begin(); it != textures.end();) {
        if (frame - it->second.used > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
    // A typing effect makes a new run every frame: past the cap only this frame's runs stay.
    const long long keep = runs.size() > kMaxRuns ? 0 : kKeepFrames;
    for (auto it = runs.begin(); it != runs.end();) {
        if (frame - it->second.used > keep) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = runs.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine::sdl
