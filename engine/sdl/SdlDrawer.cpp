/*
 * Turns a DrawList's steps into SDL renderer calls and, when a frame surface is given, into direct
 * writes to its pixels. Draw walks the steps in order. Without a surface, upright quads are copied
 * from uploaded textures; with one, quads are baked at their drawn size and blended on by hand.
 * What neither way takes joins a geometry batch, flushed before anything else draws so that the
 * order holds. Textures, text runs and baked copies are cached and stamped with the frame counter,
 * which Forget and MakeRoom go by. The staging buffer is shared by the makers of pictures, so its
 * pixels last only until the next one.
 */
#include "engine/sdl/SdlDrawer.h"
#include "engine/core/Log.h"
#include "engine/render/ScreenEffects.h"
#include "engine/render/Texture.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/PixelPasses.h"
#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::sdl {

namespace {
// Frames a cached texture or text run may go unused before it is let go.
constexpr long long kKeepFrames = 300;
// Counted in text runs. Above this number Forget keeps only the runs used in the current frame.
constexpr size_t kMaxRuns = 2048;
// Applies to copies that have a texture and are smaller than kLargeCopyPixels; Forget gives the
// others one or two frames.
constexpr long long kKeepBakedFrames = 60;
// 262144 pixels, a 512 by 512 picture. It is compared with an entry's whole count, which includes
// the surface copy beside its texture when there is one.
constexpr size_t kLargeCopyPixels = 256u << 10;
// Sized copies kept at most, in pixels (about 100 MB).
constexpr size_t kMaxBakedPixels = 24u << 20;
// Serials of the drawer's own pictures, apart from any texture's.
constexpr std::uint64_t kDiscSerial = ~0ull;
// Added to a run's own serial before it goes into a BakeKey, so that run 5 and a texture with
// serial 5 do not find each other's copies.
constexpr std::uint64_t kRunSerialBase = 1ull << 62;
// In pixels, so the dot has a radius of 32. Larger or smaller dots are scaled from this one
// picture.
constexpr int kDiscSide = 64;
constexpr int kGlowSide = 128;
// A light's inner to outer ratio is cut to sixteenths, so at most sixteen glow pictures are made:
// a ratio of 0.5 uses step 8, and 0.99 uses step 15, which is drawn as 0.9375.
constexpr int kGlowSteps = 16;
// The light map is a quarter of the screen each way: lights are soft, and it is filled every frame.
constexpr int kLightMapDivisor = PixelPasses::kLightMapDivisor;
// A light stronger than white is laid on in this many passes at most.
constexpr int kMaxLightPasses = 4;
// Used for screen positions and for picture coordinates alike: a thousandth of a pixel in the
// first, a thousandth of the picture's side in the second.
constexpr float kAligned = 1e-3f;
// Opaque copies after the clear from which the software frame keeps them as one picture.
constexpr size_t kGroundCopies = 8;
// Rows of the frame asked for ahead of a picture blended onto it.
constexpr int kRowsAhead = 8;
// The scratch texture's least side: most pictures drawn once fit at first.
constexpr int kScratchSide = 256;

// Anything not finite becomes 0, infinity included, because clamp lets NaN through and lround has
// no defined result for it. Halves round up: 0.5 gives 127.5 and so 128.
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround((std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f) * 255.0f));
}

SDL_Color ToColor(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// Multiply maps to SDL's MOD, which multiplies the colours and takes no account of the source's
// alpha, so a see-through multiply quad darkens as much as a solid one.
SDL_BlendMode ToBlend(DrawBlend blend) {
    switch (blend) {
    case DrawBlend::Add:
        return SDL_BLENDMODE_ADD;
    case DrawBlend::Multiply:
        return SDL_BLENDMODE_MOD;
    case DrawBlend::Blend:
        // Leaves the switch for the return below, which also serves a value outside the enum.
        break;
    }
    return SDL_BLENDMODE_BLEND;
}

bool Near(float a, float b) {
    return std::fabs(a - b) <= kAligned;
}

// A white picture whose alpha is the shape, made once per drawer.
SDL_Texture* ShapeTexture(SDL_Renderer* renderer, int side, const std::vector<std::uint8_t>& alpha) {
    // Every byte starts at 255, which makes the picture white; the loop then replaces only the
    // fourth byte of each pixel. White lets a colour mod or vertex colour give the shape its final
    // tint.
    std::vector<std::uint8_t> rgba(static_cast<size_t>(side) * side * 4, 255);
    for (size_t i = 0; i < alpha.size(); ++i)
        rgba[i * 4 + 3] = alpha[i];
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SdlDrawer::kFormat, SDL_TEXTUREACCESS_STREAMING, side, side);
    // Callers have to expect null: Disc tries again at its next call, while Glow remembers the
    // failure.
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, rgba.data(), side * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}
} // namespace

// Neither the renderer nor the surface is owned. The renderer must outlive the drawer, whose
// destructor still destroys textures made with it. The surface has to be the one the renderer
// draws to, since renderer calls and direct writes are mixed on it.
SdlDrawer::SdlDrawer(SDL_Renderer* renderer, SDL_Surface* pixels) : renderer(renderer), surface(pixels) {
    SDL_RendererInfo info;
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0)
        software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // The direct writes copy four-byte pixels of kFormat without converting them. With another
    // layout the member is set to null, and every later test of it then picks the renderer's way.
    if (surface && surface->format->format != kFormat) {
        Log::Warning("The frame surface is not in the drawer's format; it is drawn without its shortcuts.");
        surface = nullptr;
    }
}

// Folds the key in a word at a time by xor and multiply. Two ints share a word, the low one cast
// through uint32 so that a negative value cannot spread its sign bits over the high one.
size_t SdlDrawer::BakeHash::operator()(const BakeKey& key) const {
    std::uint64_t h = 14695981039346656037ull;
    auto mix = [&h](std::uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    mix(key.serial);
    mix(key.version);
    mix(static_cast<std::uint64_t>(key.sx) << 32 | static_cast<std::uint32_t>(key.sy));
    mix(static_cast<std::uint64_t>(key.sw) << 32 | static_cast<std::uint32_t>(key.sh));
    mix(static_cast<std::uint64_t>(key.dw) << 32 | static_cast<std::uint32_t>(key.dh));
    // The mirror takes only the low two bits, so the tint moved up by eight leaves room for it and
    // nothing is lost.
    mix(static_cast<std::uint64_t>(key.tint) << 8 | key.mirror);
    return static_cast<size_t>(h);
}

size_t SdlDrawer::ShapeHash::operator()(const ShapeKey& key) const {
    // Eight bytes a step: a frame looks up a key for each turned picture.
    std::uint64_t h = 14695981039346656037ull;
    auto mix = [&h](std::uint64_t v) {
        // A multiply carries differences only upwards; the shift on the next line brings the high
        // bits down again, so that floats differing only in their top bits still change the low
        // bits of the hash.
        h = (h ^ v) * 1099511628211ull;
        h ^= h >> 29;
    };
    auto mixFloats = [&mix](const std::array<float, 8>& values) {
        for (size_t i = 0; i < values.size(); i += 2) {
            // The floats are hashed by their bits, two to a word, so the smallest difference in a
            // corner makes another hash.
            std::uint32_t a, b;
            std::memcpy(&a, &values[i], 4);
            std::memcpy(&b, &values[i + 1], 4);
            mix(static_cast<std::uint64_t>(a) << 32 | b);
        }
    };
    mix(key.serial);
    mix(key.version);
    mix(static_cast<std::uint64_t>(key.tint) << 32 ^ static_cast<std::uint32_t>(key.w));
    mix(static_cast<std::uint32_t>(key.h));
    mixFloats(key.corners);
    mixFloats(key.uvs);
    return static_cast<size_t>(h);
}

// Frees what the caches and the single textures hold. The lent copy in once is left out on
// purpose: its texture is the scratch texture, which the list below already contains, and
// destroying it twice would be an error.
SdlDrawer::~SdlDrawer() {
    for (auto& [key, cached] : textures)
        Release(cached.texture, cached.picture);
    for (auto& [key, run] : runs)
        if (run.texture) SDL_DestroyTexture(run.texture);
    for (auto& [key, copy] : baked)
        Release(copy.texture, copy.picture);
    for (auto& [key, copy] : shapes)
        Release(copy.texture, copy.picture);
    for (auto& [step, glow] : glows)
        if (glow) SDL_DestroyTexture(glow);
    for (SDL_Texture* texture : {disc, lightMap, layer, scratch})
        if (texture) SDL_DestroyTexture(texture);
    if (stretch) SDL_FreeSurface(stretch);
}

// Takes both handles by reference and clears them, so a second call on the same entry does nothing
// and a later test for null sees that they are gone.
void SdlDrawer::Release(SDL_Texture*& texture, SDL_Surface*& picture) {
    if (texture) SDL_DestroyTexture(texture);
    if (picture) SDL_FreeSurface(picture);
    texture = nullptr;
    picture = nullptr;
}

// Makes a surface out of the staging pixels, which must hold w * h * 4 bytes with the top row
// first. The rows go over one by one because a surface's pitch may be wider than w * 4. The caller
// owns the result, and null means it could not be made.
SDL_Surface* SdlDrawer::PictureOfStaging(int w, int h) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kFormat);
    if (!picture) return nullptr;
    for (int y = 0; y < h; ++y)
        std::memcpy(static_cast<std::uint8_t*>(picture->pixels) + static_cast<size_t>(y) * picture->pitch,
                    staging.data() + static_cast<size_t>(y) * w * 4, static_cast<size_t>(w) * 4);
    // Copied straight, as the renderer copies an opaque picture.
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    return picture;
}

// Finds or uploads the texture in the wanted mirroring. One texture can have up to four entries,
// because SDL_RenderCopy cannot mirror and each mirrored form is stored turned. The pointer
// belongs to the cache and is meant for use within the frame. Null means there is nothing to draw.
const SdlDrawer::Cached* SdlDrawer::TextureOf(const Texture& texture, bool mirrorX, bool mirrorY) {
    const int w = texture.Width(), h = texture.Height();
    if (w <= 0 || h <= 0 || texture.Pixels().size() < static_cast<size_t>(w) * h * 4) return nullptr;
    // Makes an empty entry when there is none, which is why a failed texture creation further down
    // has to erase it again.
    Cached& cached = textures[Key{texture.Serial(), mirrorX, mirrorY}];
    cached.used = frame;
    const bool current =
        cached.texture && cached.version == texture.Version() && cached.width == w && cached.height == h;
    // True only while DrawGround plans, as it needs a surface to copy from besides the texture.
    const bool wantPicture = keepEveryCopy && surface;
    // A current texture that only lacks its surface goes on: staging is filled again from the
    // pixels, but the upload is skipped.
    if (current && (!wantPicture || cached.picture)) return &cached;
    // A new version of the same size keeps its SDL texture and is only uploaded again; a change of
    // size needs a new one.
    if (!current && cached.texture && (cached.width != w || cached.height != h))
        Release(cached.texture, cached.picture);
    if (!cached.texture) {
        cached.texture = SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!cached.texture) {
            Log::Warning(std::string("A texture could not be made for drawing: ") + SDL_GetError());
            textures.erase(Key{texture.Serial(), mirrorX, mirrorY});
            return nullptr;
        }
        SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeNearest);
    }
    // The game's rows run bottom-up, SDL's top-down; a mirrored copy is turned here once.
    const std::vector<std::uint8_t>& pixels = texture.Pixels();
    // Resized on each use, since Send may have swapped the buffer away and left an empty one.
    staging.resize(static_cast<size_t>(w) * h * 4);
    bool opaque = true;
    const size_t row = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        // With h = 4, output row 0 reads source row 3 in the plain copy, which puts the top first.
        // The mirrored copy reads source row 0 there, so leaving out the flip is what mirrors it.
        const int from = mirrorY ? y : h - 1 - y;
        const std::uint8_t* in = pixels.data() + static_cast<size_t>(from) * row;
        std::uint8_t* out = staging.data() + static_cast<size_t>(y) * row;
        if (!mirrorX) {
            std::memcpy(out, in, row);
        } else {
            for (int x = 0; x < w; ++x)
                std::memcpy(out + static_cast<size_t>(x) * 4, in + static_cast<size_t>(w - 1 - x) * 4, 4);
        }
        // Looks at the alpha bytes only until the first one below 255; after that the loop
        // condition also skips the remaining rows.
        for (size_t i = 3; i < row && opaque; i += 4)
            opaque = out[i] == 255;
    }
    if (!current) {
        SDL_UpdateTexture(cached.texture, nullptr, staging.data(), static_cast<int>(row));
        ++uploads;
        cached.version = texture.Version();
        // A new upload gets a new id even when the texture object is reused. The ground layer is
        // given this id, so changed pixels show up there as another picture.
        cached.id = nextPictureId++;
        cached.width = w;
        cached.height = h;
        cached.opaque = opaque;
        // The surface shows the previous version; it is dropped here and made again below if it is
        // wanted.
        if (cached.picture) SDL_FreeSurface(cached.picture);
        cached.picture = nullptr;
    }
    // May stay null when no surface could be made. The texture is still good, and Groundable then
    // turns the copy down.
    if (wantPicture) cached.picture = PictureOfStaging(w, h);
    return &cached;
}

// Finds or renders a piece of text. The colour is not in the key, so one run serves all tints.
// Null means that nothing can be drawn for it.
SdlDrawer::Run* SdlDrawer::RunOf(FontLibrary& fonts, const DrawList::Glyphs& glyphs) {
    // The text comes last, so a colon inside it cannot make two different runs share a key.
    std::string key =
        std::to_string(glyphs.pixelSize) + ':' + std::to_string(glyphs.style) + ':' + glyphs.utf8;
    auto it = runs.find(key);
    if (it != runs.end()) {
        it->second.used = frame;
        // Width 0 marks a run that failed or came out empty. It stays cached like any other, so
        // the same failing text is not rendered again each frame.
        return it->second.width > 0 ? &it->second : nullptr;
    }
    Run run;
    run.used = frame;
    // Unique to this run, it stands for the text in the BakeKey of its tinted copies. A run that
    // is forgotten and rendered again gets a new serial and so new copies.
    run.serial = nextRunSerial++;
    if (SDL_Surface* rendered = fonts.Render(glyphs.pixelSize, glyphs.style, glyphs.utf8)) {
        if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, kFormat, 0)) {
            run.width = rgba->w;
            run.height = rgba->h;
            // With a frame surface the run is kept as bytes for Bake to tint. Otherwise it becomes
            // a texture, tinted by mods at drawing time.
            if (surface) {
                run.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
                SDL_LockSurface(rgba);
                for (int y = 0; y < rgba->h; ++y)
                    std::memcpy(run.rgba.data() + static_cast<size_t>(y) * rgba->w * 4,
                                static_cast<const std::uint8_t*>(rgba->pixels) +
                                    static_cast<size_t>(y) * rgba->pitch,
                                static_cast<size_t>(rgba->w) * 4);
                SDL_UnlockSurface(rgba);
            } else {
                run.texture = SDL_CreateTextureFromSurface(renderer, rgba);
                if (run.texture) SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
                // Without its texture the run counts as empty, which keeps DrawGlyphs from using a
                // null texture.
                if (!run.texture) run.width = 0;
            }
            SDL_FreeSurface(rgba);
        }
        SDL_FreeSurface(rendered);
    }
    Run& kept = runs.emplace(std::move(key), std::move(run)).first->second;
    return kept.width > 0 ? &kept : nullptr;
}

// Makes the picture a key describes: a box of the source, scaled to dw by dh, mirrored and with
// the tint multiplied in. A null picture gives a plain area of the tint. With straight set the
// caller can take raw pixels, otherwise it needs a texture. The result is a kept entry or the lent
// once, which the next unkept picture overwrites, so draw it right away.
const SdlDrawer::Baked* SdlDrawer::Bake(const BakeKey& key, const Picture* picture, bool straight) {
    auto it = baked.find(key);
    const bool wantPicture = keepEveryCopy && surface;
    if (it != baked.end()) {
        Baked& found = it->second;
        // Stamped before MakeRoom can run: MakeRoom drops only copies not used this frame, so this
        // entry survives and the iterator to it stays valid.
        found.used = frame;
        if (Drawable(found, straight) && (!wantPicture || found.picture)) return &found;
    }
    const int dw = key.dw, dh = key.dh;
    // Larger copies are refused, and the caller then draws nothing for them.
    if (dw <= 0 || dh <= 0 || dw > 8192 || dh > 8192) return nullptr;
    const size_t count = static_cast<size_t>(dw) * dh;
    // A picture is kept from the second frame it shows in: one that changes every frame (a fade, a
    // turn, a moving streak) would otherwise make a texture a frame.
    const bool keep = it != baked.end() || keepEveryCopy;
    // The first call for a key leaves an empty entry with no pixels behind. Finding that entry
    // here is what tells a repeated picture from one that shows a single time.
    if (keep) MakeRoom(count);
    staging.resize(count * 4);
    const std::uint32_t tint = key.tint;
    const int tr = static_cast<int>(tint >> 24), tg = static_cast<int>(tint >> 16 & 0xFF),
              tb = static_cast<int>(tint >> 8 & 0xFF), ta = static_cast<int>(tint & 0xFF);
    // A tint below full alpha rules out an opaque result from the start; the loop can only turn
    // the flag off.
    bool opaque = ta == 255;
    if (!picture) {
        for (size_t i = 0; i < count; ++i) {
            std::uint8_t* out = staging.data() + i * 4;
            out[0] = static_cast<std::uint8_t>(tr);
            out[1] = static_cast<std::uint8_t>(tg);
            out[2] = static_cast<std::uint8_t>(tb);
            out[3] = static_cast<std::uint8_t>(ta);
        }
    } else {
        // Nearest texel of each pixel's centre, the tint multiplied in.
        std::vector<int> columns(static_cast<size_t>(dw));
        for (int x = 0; x < dw; ++x) {
            // Takes the source texel under the middle of the output pixel. Growing 4 texels to 8
            // pixels, x = 0 and 1 give 0, x = 2 gives 20 / 16 = 1 and x = 7 gives 60 / 16 = 3. The
            // long long keeps the product from overflowing.
            int u = static_cast<int>((2LL * x + 1) * key.sw / (2LL * dw));
            if (key.mirror & 1) u = key.sw - 1 - u;
            // The box may reach past the picture when the uvs leave 0 to 1, so the edge texel is
            // repeated there. The offset is stored in bytes, hence the factor of 4.
            columns[static_cast<size_t>(x)] = std::clamp(key.sx + u, 0, picture->width - 1) * 4;
        }
        for (int y = 0; y < dh; ++y) {
            int v = static_cast<int>((2LL * y + 1) * key.sh / (2LL * dh));
            if (key.mirror & 2) v = key.sh - 1 - v;
            int row = std::clamp(key.sy + v, 0, picture->height - 1);
            // The flip comes after the clamp, since sy and v count from the top while the game's
            // rows start at the bottom.
            if (picture->bottomUp) row = picture->height - 1 - row;
            const std::uint8_t* in = picture->rgba + static_cast<size_t>(row) * picture->width * 4;
            std::uint8_t* out = staging.data() + static_cast<size_t>(y) * dw * 4;
            for (int x = 0; x < dw; ++x, out += 4) {
                const std::uint8_t* p = in + columns[static_cast<size_t>(x)];
                // Adding 127 rounds the division to the nearest value: 100 * 128 + 127 over 255
                // gives 50. A tint of 255 leaves the byte unchanged.
                out[0] = static_cast<std::uint8_t>((p[0] * tr + 127) / 255);
                out[1] = static_cast<std::uint8_t>((p[1] * tg + 127) / 255);
                out[2] = static_cast<std::uint8_t>((p[2] * tb + 127) / 255);
                out[3] = static_cast<std::uint8_t>((p[3] * ta + 127) / 255);
                opaque = opaque && out[3] == 255;
            }
        }
    }
    // Even a picture that is not kept gets an entry, as the mark that it has been seen once.
    Baked& entry = it != baked.end() ? it->second : baked.emplace(key, Baked{}).first->second;
    entry.used = frame;
    entry.opaque = opaque;
    // The surface is counted on its own beside the pixels or texture, so an entry with both weighs
    // twice its area. ForgetCopiesIf takes the same sum off again.
    if (wantPicture && !entry.picture && (entry.picture = PictureOfStaging(dw, dh))) {
        entry.pixels += count;
        bakedPixels += count;
    }
    return Send(entry, dw, dh, keep, straight);
}

// Raw pixels serve only callers that blend by hand. The blend is not part of the keys, so the same
// entry can be asked for as pixels by a blended quad and as a texture by an added one.
bool SdlDrawer::Drawable(const Baked& copy, bool straight) {
    return copy.texture || (straight && !copy.rgba.empty());
}

// Puts the finished staging pixels where the caller can draw them: into the entry when they are
// kept, otherwise into once. Staging must hold exactly this picture, w * h * 4 bytes. Null is
// returned only when no texture could be made.
const SdlDrawer::Baked* SdlDrawer::Send(Baked& entry, int w, int h, bool keep, bool straight) {
    if (Drawable(entry, straight)) return &entry; // only its picture was missing
    const size_t count = static_cast<size_t>(w) * h;
    entry.width = w;
    entry.height = h;
    if (straight) {
        // Kept as pixels, or lent the staging pixels until the next picture is made.
        if (keep) {
            entry.rgba.assign(staging.begin(), staging.begin() + static_cast<std::ptrdiff_t>(count * 4));
            entry.pixels += count;
            entry.id = nextPictureId++;
            bakedPixels += count;
            return &entry;
        }
        // The staging buffer changes hands without a copy and staging is left with the empty
        // vector, which is why its users size it before they write. The entry itself stays empty,
        // so its next lookup makes a kept copy.
        once = Baked{};
        std::swap(once.rgba, staging);
        once.width = w;
        once.height = h;
        once.opaque = entry.opaque;
        once.id = nextPictureId++;
        return &once;
    }
    if (keep) {
        entry.texture = SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_STREAMING, w, h);
        // A kept texture that cannot be made is not given up: the code goes on to the scratch
        // texture, and the next lookup tries again.
        if (entry.texture) {
            SDL_UpdateTexture(entry.texture, nullptr, staging.data(), w * 4);
            entry.pixels += count;
            entry.id = nextPictureId++;
            bakedPixels += count;
            return &entry;
        }
    }
    // Drawn once so far: through the one scratch texture, which SDL finishes drawing from before
    // it takes new pixels.
    if (!scratch || scratchWidth < w || scratchHeight < h) {
        if (scratch) SDL_DestroyTexture(scratch);
        // The sides only grow: a 256 by 256 scratch asked for 300 by 100 becomes 300 by 256, so
        // alternating wide and tall pictures do not replace it each time.
        scratchWidth = std::max({w, scratchWidth, kScratchSide});
        scratchHeight = std::max({h, scratchHeight, kScratchSide});
        scratch =
            SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_STREAMING, scratchWidth, scratchHeight);
        if (!scratch) {
            // Clears the sizes, or the next attempt would start from the large ones that have just
            // failed.
            scratchWidth = scratchHeight = 0;
            return nullptr;
        }
    }
    // Only this corner is written and the rest of the scratch keeps older pictures. Whoever draws
    // from it has to name the source box instead of passing null.
    const SDL_Rect region{0, 0, w, h};
    SDL_UpdateTexture(scratch, &region, staging.data(), w * 4);
    once = Baked{};
    // Borrowed: scratch stays the owner, so once must not go through Release.
    once.texture = scratch;
    once.width = w;
    once.height = h;
    once.opaque = entry.opaque;
    once.id = nextPictureId++;
    return &once;
}

// Removes the entries the test picks from either cache of copies. Each one's pixel count is taken
// off bakedPixels in the same step, which keeps the sum equal to what the two maps hold.
template <class Copies, class Stale> void SdlDrawer::ForgetCopiesIf(Copies& copies, Stale stale) {
    std::erase_if(copies, [&](auto& entry) {
        if (!stale(entry.second)) return false;
        // The entry goes with its handles: copies of them are released.
        SDL_Texture* texture = entry.second.texture;
        SDL_Surface* picture = entry.second.picture;
        Release(texture, picture);
        bakedPixels -= entry.second.pixels;
        return true;
    });
}

// Frees nothing while the new copy fits. Past the limit, everything not used this frame goes from
// both caches at once. Copies used this frame stay even if the sum then exceeds the limit, because
// planned ground copies still point at their surfaces.
void SdlDrawer::MakeRoom(size_t count) {
    if (bakedPixels + count <= kMaxBakedPixels) return;
    const auto unusedThisFrame = [&](const Baked& copy) { return copy.used != frame; };
    ForgetCopiesIf(baked, unusedThisFrame);
    ForgetCopiesIf(shapes, unusedThisFrame);
}

// Makes the dot at its first use, both as a texture and as plain bytes in discPixels. The baking
// code reads the bytes, so it has to call this first.
SDL_Texture* SdlDrawer::Disc() {
    if (disc) return disc;
    std::vector<std::uint8_t> alpha(static_cast<size_t>(kDiscSide) * kDiscSide);
    const float radius = kDiscSide * 0.5f;
    for (int y = 0; y < kDiscSide; ++y)
        for (int x = 0; x < kDiscSide; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - radius,
                        dy = static_cast<float>(y) + 0.5f - radius;
            // One pixel of the picture fades the rim, so a big dot keeps a round edge.
            const float cover = std::clamp(radius - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            // Pixel (0, 32) has its middle 31.504 from the centre, so its cover is 0.496 and its
            // alpha 126. A corner lies about 44.5 away and is clear.
            alpha[static_cast<size_t>(y) * kDiscSide + x] = ToByte(cover);
        }
    discPixels.assign(alpha.size() * 4, 255);
    for (size_t i = 0; i < alpha.size(); ++i)
        discPixels[i * 4 + 3] = alpha[i];
    disc = ShapeTexture(renderer, kDiscSide, alpha);
    return disc;
}

SDL_Texture* SdlDrawer::Glow(int innerStep) {
    // A ratio of exactly 1 arrives as step 16 and is taken down to 15, so the glow keeps a thin
    // fading rim.
    innerStep = std::clamp(innerStep, 0, kGlowSteps - 1);
    auto it = glows.find(innerStep);
    if (it != glows.end()) return it->second;
    const float inner = static_cast<float>(innerStep) / kGlowSteps;
    std::vector<std::uint8_t> alpha(static_cast<size_t>(kGlowSide) * kGlowSide);
    const float radius = kGlowSide * 0.5f;
    for (int y = 0; y < kGlowSide; ++y)
        for (int x = 0; x < kGlowSide; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - radius,
                        dy = static_cast<float>(y) + 0.5f - radius;
            // The distance is given in radii: 0 at the centre, 1 at the rim and about 1.4 in the
            // corners of the square.
            alpha[static_cast<size_t>(y) * kGlowSide + x] =
                ToByte(PixelPasses::GlowAt(std::sqrt(dx * dx + dy * dy) / radius, inner));
        }
    SDL_Texture* glow = ShapeTexture(renderer, kGlowSide, alpha);
    if (glow) {
        // Added, so overlapping lights sum up in the light map instead of covering each other.
        SDL_SetTextureBlendMode(glow, SDL_BLENDMODE_ADD);
        SDL_SetTextureScaleMode(glow, SDL_ScaleModeLinear);
    }
    // A null is stored too, so a glow that could not be made is not tried again by this drawer.
    glows.emplace(innerStep, glow);
    return glow;
}

// Returns a texture to draw into, of exactly the wanted size. Exact, because it is later copied
// whole onto the whole screen, and spare room would shrink the picture. A replaced target starts
// without its old contents.
SDL_Texture* SdlDrawer::Target(SDL_Texture*& texture, int& width, int& height, int wantWidth,
                               int wantHeight) {
    if (texture && width == wantWidth && height == wantHeight) return texture;
    if (texture) SDL_DestroyTexture(texture);
    texture = SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_TARGET, wantWidth, wantHeight);
    width = wantWidth;
    height = wantHeight;
    if (!texture) Log::Warning(std::string("A drawing layer could not be made: ") + SDL_GetError());
    return texture;
}

// Draws one frame. It counts the frame first, as the caches stamp their entries with that number,
// and resets the clip, the target and the sizes that the other methods read.
void SdlDrawer::Draw(const DrawList& list) {
    if (!renderer) return;
    ++frame;
    outWidth = list.Width();
    outHeight = list.Height();
    if (surface) {
        // The direct writes go by these sizes alone, so they may not exceed the surface even when
        // the list was made for a larger screen.
        outWidth = std::min(outWidth, surface->w);
        outHeight = std::min(outHeight, surface->h);
    }
    target = nullptr;
    clip = {0, 0, outWidth, outHeight};
    // A renderer's output cannot be read back row by row, so a frame that will wobble is first
    // drawn into a layer. If the layer cannot be made, the frame goes straight to the screen and
    // DrawWobble does nothing.
    if (!surface && list.HasWobble() && Target(layer, layerWidth, layerHeight, outWidth, outHeight)) {
        target = layer;
        SDL_SetRenderTarget(renderer, target);
    }
    const std::vector<DrawList::Step>& steps = list.Steps();
    // DrawGround reports how many leading steps it has already drawn, the clear included; 0 means
    // that the loop does them all.
    for (size_t i = surface ? DrawGround(list) : 0; i < steps.size(); ++i) {
        const DrawList::Step& step = steps[i];
        // Waiting quads have to land before a step that draws, clips or reads over them. Quads
        // look after the batch themselves.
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
        case DrawList::Op::Glyphs:
            DrawGlyphs(list, list.GlyphRuns()[step.index]);
            break;
        case DrawList::Op::Lights:
            DrawLights(list, list.LightPasses()[step.index]);
            break;
        case DrawList::Op::Tint:
            DrawTint(list.Colors()[step.index]);
            break;
        case DrawList::Op::Wobble:
            DrawWobble(list.Wobbles()[step.index]);
            break;
        case DrawList::Op::Clip: {
            const DrawList::ClipRect& r = list.Clips()[step.index];
            // The list gives corners, SDL wants a size. A box whose corners are crossed becomes
            // empty instead of negative.
            const SDL_Rect box{r.x0, r.y0, std::max(0, r.x1 - r.x0), std::max(0, r.y1 - r.y0)};
            SDL_RenderSetClipRect(renderer, &box);
            const SDL_Rect screen{0, 0, outWidth, outHeight};
            // The member repeats the renderer's clip for the direct writes, which SDL does not
            // clip. It is also cut to the screen, so a write inside it stays on the surface.
            // Without overlap it is zeroed, since the result of a failed intersection is of no
            // use.
            if (!SDL_IntersectRect(&box, &screen, &clip)) clip = {0, 0, 0, 0};
            break;
        }
        case DrawList::Op::Unclip:
            SDL_RenderSetClipRect(renderer, nullptr);
            clip = {0, 0, outWidth, outHeight};
            break;
        }
    }
    FlushGeometry();
    // A clip the list left open must not cut the layer's copy below or the next frame.
    SDL_RenderSetClipRect(renderer, nullptr);
    if (target) {
        // A wobble step that never came: the layer still has to reach the screen.
        SDL_SetRenderTarget(renderer, nullptr);
        target = nullptr;
        SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, layer, nullptr, nullptr);
    }
    // The caches are swept every tenth frame only, so an entry can outlive its limit by up to nine
    // frames.
    if (frame % 10 == 0) Forget();
}

// Tries the quickest way first. With a surface, an upright quad is sized and copied and a turned
// one is rasterised; without one, an upright quad is a renderer copy. What is left, a turned quad
// without a surface or a very large one with it, becomes geometry.
void SdlDrawer::DrawQuad(const DrawList::Quad& quad) {
    if (quad.triangle) {
        QueueTriangle(quad);
        return;
    }
    if (surface ? DrawSizedQuad(quad) || DrawShapedQuad(quad) : DrawAlignedQuad(quad)) return;
    SDL_Texture* texture = nullptr;
    if (quad.fill == QuadFill::Texture) {
        // Unmirrored, because in geometry the vertices' uvs already carry any mirroring.
        const Cached* cached = TextureOf(*quad.texture, false, false);
        if (!cached) return;
        texture = cached->texture;
    } else if (quad.fill == QuadFill::Disc) {
        texture = Disc();
        if (!texture) return;
    }
    QueueGeometry(quad, texture);
}

namespace {
// The quad as a box on the screen and in its picture, when both are upright.
struct Aligned {
    float x0, y0, x1, y1;  // on the screen
    float u0, v0, u1, v1;  // in the picture
    bool mirrorX, mirrorY; // the picture shows mirrored in the box
};

// False when a side leans or the picture is turned against the box. Corners and uvs run top-left,
// top-right, bottom-right, bottom-left. The box comes out with its lower bound first in each
// direction, and the mirror flags hold what that sorting lost.
bool AlignedOf(const DrawList::Quad& quad, Aligned& out) {
    const auto& c = quad.corners;
    const auto& uv = quad.uvs;
    if (!Near(c[0].y, c[1].y) || !Near(c[3].y, c[2].y) || !Near(c[0].x, c[3].x) || !Near(c[1].x, c[2].x))
        return false;
    if (!Near(uv[0].y, uv[1].y) || !Near(uv[3].y, uv[2].y) || !Near(uv[0].x, uv[3].x) ||
        !Near(uv[1].x, uv[2].x))
        return false;
    out.x0 = std::min(c[0].x, c[1].x);
    out.x1 = std::max(c[0].x, c[1].x);
    out.y0 = std::min(c[0].y, c[3].y);
    out.y1 = std::max(c[0].y, c[3].y);
    out.u0 = std::min(uv[0].x, uv[1].x);
    out.u1 = std::max(uv[0].x, uv[1].x);
    out.v0 = std::min(uv[0].y, uv[3].y);
    out.v1 = std::max(uv[0].y, uv[3].y);
    // Mirrored only if one of the two runs backwards: corners from right to left with uvs from
    // left to right show mirrored, while both reversed cancel out.
    out.mirrorX = (c[1].x < c[0].x) != (uv[1].x < uv[0].x);
    out.mirrorY = (c[3].y < c[0].y) != (uv[3].y < uv[0].y);
    return true;
}

// The texels a box of the picture covers, mirrored into a mirrored copy when asked.
SDL_Rect SourceOf(const Aligned& a, int w, int h, bool intoMirrored) {
    int sx = static_cast<int>(std::lround(a.u0 * static_cast<float>(w)));
    int sy = static_cast<int>(std::lround(a.v0 * static_cast<float>(h)));
    // At least one texel, so that a very thin part of a picture still has something to copy.
    const int sw = std::max(1, static_cast<int>(std::lround((a.u1 - a.u0) * static_cast<float>(w))));
    const int sh = std::max(1, static_cast<int>(std::lround((a.v1 - a.v0) * static_cast<float>(h))));
    // In a copy stored mirrored the same texels lie at the other end: texels 16 to 31 of a picture
    // 64 wide are found at 64 - 32 = 32 to 47.
    if (intoMirrored && a.mirrorX) sx = w - (sx + sw);
    if (intoMirrored && a.mirrorY) sy = h - (sy + sh);
    return {sx, sy, sw, sh};
}

// A colour as the four bytes of a pixel of the drawer's format.
std::uint32_t PixelOf(SDL_Color c) {
    // Goes by byte order in memory, unlike PackTint, so the value can be written to pixels as it
    // is on any machine.
    const std::uint8_t bytes[4] = {c.r, c.g, c.b, c.a};
    std::uint32_t pixel;
    std::memcpy(&pixel, bytes, 4);
    return pixel;
}

// Red goes into the top byte and alpha into the lowest, the order in which Bake takes it apart:
// 255, 128, 0, 255 packs to 0xFF8000FF. It is a key and never written as a pixel.
std::uint32_t PackTint(SDL_Color c) {
    return static_cast<std::uint32_t>(c.r) << 24 | static_cast<std::uint32_t>(c.g) << 16 |
           static_cast<std::uint32_t>(c.b) << 8 | c.a;
}
} // namespace

// True means the quad is dealt with, even if nothing was drawn; false means it is turned and needs
// geometry.
bool SdlDrawer::DrawAlignedQuad(const DrawList::Quad& quad) {
    Aligned a;
    if (!AlignedOf(quad, a)) return false;
    if (a.x1 - a.x0 <= 0.0f || a.y1 - a.y0 <= 0.0f) return true; // folded flat: nothing shows
    // Quads queued earlier lie underneath and must be drawn before this copy.
    FlushGeometry();
    const SDL_Color color = ToColor(quad.color);
    const SDL_FRect to{a.x0, a.y0, a.x1 - a.x0, a.y1 - a.y0};
    if (quad.fill == QuadFill::Flat) {
        // A solid blended fill gives the same result as a plain overwrite, which reads nothing
        // back.
        const bool opaque = quad.blend == DrawBlend::Blend && color.a == 255;
        SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : ToBlend(quad.blend));
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer, &to);
        return true;
    }
    SDL_Texture* texture = nullptr;
    int w = kDiscSide, h = kDiscSide;
    bool opaque = false;
    if (quad.fill == QuadFill::Texture) {
        const Cached* cached = TextureOf(*quad.texture, a.mirrorX, a.mirrorY);
        if (!cached) return true;
        texture = cached->texture;
        w = cached->width;
        h = cached->height;
        opaque = cached->opaque;
    } else {
        texture = Disc();
        if (!texture) return true;
    }
    // Only textures have mirrored copies. The disc has a single picture, so its box is not moved.
    const SDL_Rect from = SourceOf(a, w, h, quad.fill == QuadFill::Texture);
    // The mods stay on a texture after a draw, and the cached one is shared by quads of other
    // colours, so they are set again each time.
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    const bool straight = opaque && quad.blend == DrawBlend::Blend && color.a == 255;
    SDL_SetTextureBlendMode(texture, straight ? SDL_BLENDMODE_NONE : ToBlend(quad.blend));
    SDL_RenderCopyF(renderer, texture, &from, &to);
    return true;
}

bool SdlDrawer::DrawSizedQuad(const DrawList::Quad& quad) {
    Copy copy;
    const Planned planned = PlanSizedQuad(quad, copy);
    if (planned == Planned::Turned) return false;
    if (planned == Planned::Copy) RunCopy(copy);
    return true;
}

// Works out how an upright quad is to be drawn without drawing it, so that DrawGround can look at
// a whole run first. Turned asks for another method, Nothing means it is done, Copy means that out
// is filled for RunCopy or PutCopy. The pointers in out belong to the caches or to once.
SdlDrawer::Planned SdlDrawer::PlanSizedQuad(const DrawList::Quad& quad, Copy& out) {
    Aligned a;
    if (!AlignedOf(quad, a)) return Planned::Turned;
    // Whole pixels: the copy lands unscaled.
    const SDL_Rect to{static_cast<int>(std::lround(a.x0)), static_cast<int>(std::lround(a.y0)),
                      static_cast<int>(std::lround(a.x1)) - static_cast<int>(std::lround(a.x0)),
                      static_cast<int>(std::lround(a.y1)) - static_cast<int>(std::lround(a.y0))};
    // Both edges are rounded rather than the width, so quads that share an edge meet: 10.4 to 20.6
    // covers 10 to 21, and its neighbour starts at 21. A quad thinner than a pixel can round away
    // and is then skipped.
    if (to.w <= 0 || to.h <= 0) return Planned::Nothing;
    FlushGeometry();
    out = Copy{};
    out.to = to;
    const SDL_Color color = ToColor(quad.color);
    const SDL_BlendMode blend = ToBlend(quad.blend);
    // Blended pictures go straight onto the frame's pixels.
    const bool straight = quad.blend == DrawBlend::Blend;
    // A flat fill needs no picture: its copy has no texture, and that is how RunCopy and PutCopy
    // know to use the colour.
    if (quad.fill == QuadFill::Flat) {
        out.blend = color.a == 255 && quad.blend == DrawBlend::Blend ? SDL_BLENDMODE_NONE : blend;
        out.color = color;
        return Planned::Copy;
    }
    BakeKey key;
    key.tint = PackTint(color);
    key.dw = to.w;
    key.dh = to.h;
    Picture picture;
    if (quad.fill == QuadFill::Texture) {
        const Texture& texture = *quad.texture;
        const int w = texture.Width(), h = texture.Height();
        if (w <= 0 || h <= 0 || texture.Pixels().size() < static_cast<size_t>(w) * h * 4)
            return Planned::Nothing;
        const SDL_Rect from = SourceOf(a, w, h, false);
        const bool white = color.r == 255 && color.g == 255 && color.b == 255;
        // Only at full alpha and with a plain blend can the result be opaque. The texture is
        // looked up here mainly to learn that; if it has clear pixels, the quad goes on to be
        // baked at its screen size.
        if (color.a == 255 && quad.blend == DrawBlend::Blend) {
            const Cached* whole = TextureOf(texture, a.mirrorX, a.mirrorY);
            if (!whole) return Planned::Nothing;
            if (whole->opaque) {
                // Opaque: SDL stretches it straight; a tint is laid on at the picture's own size.
                out.blend = SDL_BLENDMODE_NONE;
                if (white) {
                    out.texture = whole->texture;
                    out.picture = whole->picture;
                    out.id = whole->id;
                    out.from = SourceOf(a, w, h, true);
                    return Planned::Copy;
                }
                key.serial = texture.Serial();
                key.version = texture.Version();
                key.sx = from.x;
                key.sy = from.y;
                key.sw = from.w;
                key.sh = from.h;
                // The size of the source and not of the screen, so a tinted picture that grows or
                // shrinks keeps using one copy and leaves the scaling to SDL.
                key.dw = from.w;
                key.dh = from.h;
                key.mirror = static_cast<std::uint8_t>((a.mirrorX ? 1 : 0) | (a.mirrorY ? 2 : 0));
                const Picture tinted{texture.Pixels().data(), w, h, true};
                // Not straight: the copy has to be a texture for SDL to stretch.
                const Baked* copy = Bake(key, &tinted, false);
                if (!copy) return Planned::Nothing;
                out.texture = copy->texture;
                out.picture = copy->picture;
                out.id = copy->id;
                out.from = {0, 0, from.w, from.h};
                return Planned::Copy;
            }
        }
        key.serial = texture.Serial();
        key.version = texture.Version();
        key.sx = from.x;
        key.sy = from.y;
        key.sw = from.w;
        key.sh = from.h;
        key.mirror = static_cast<std::uint8_t>((a.mirrorX ? 1 : 0) | (a.mirrorY ? 2 : 0));
        picture = {texture.Pixels().data(), w, h, true};
    } else if (quad.fill == QuadFill::Disc) {
        if (!Disc()) return Planned::Nothing;
        key.serial = kDiscSerial;
        const SDL_Rect from = SourceOf(a, kDiscSide, kDiscSide, false);
        key.sx = from.x;
        key.sy = from.y;
        key.sw = from.w;
        key.sh = from.h;
        picture = {discPixels.data(), kDiscSide, kDiscSide, false};
    }
    const Baked* copy = Bake(key, &picture, straight);
    if (!copy) return Planned::Nothing;
    out.texture = copy->texture;
    // Set when hand blending is possible, and RunCopy then prefers the pixels to a texture the
    // entry may also have.
    if (straight && !copy->rgba.empty()) out.pixels = copy->rgba.data();
    out.picture = copy->picture;
    out.id = copy->id;
    out.from = {0, 0, key.dw, key.dh};
    out.blend = copy->opaque && quad.blend == DrawBlend::Blend ? SDL_BLENDMODE_NONE : blend;
    return Planned::Copy;
}

// Draws a planned copy. What is set decides the way: pixels are blended by hand, a copy with
// neither pixels nor texture is a flat fill, and the rest is a renderer copy. The batch has
// already been flushed by the planning.
void SdlDrawer::RunCopy(const Copy& copy) {
    if (copy.pixels) {
        DrawStraight(copy.pixels, copy.to, copy.blend == SDL_BLENDMODE_NONE);
        return;
    }
    if (!copy.texture && copy.blend == SDL_BLENDMODE_BLEND) {
        // SDL's renderer fills with a blend of its own; its copies' blend is the one kept to.
        FillStraight(copy.to, copy.color);
        return;
    }
    if (!copy.texture) {
        SDL_SetRenderDrawBlendMode(renderer, copy.blend);
        SDL_SetRenderDrawColor(renderer, copy.color.r, copy.color.g, copy.color.b, copy.color.a);
        SDL_RenderFillRect(renderer, &copy.to);
        return;
    }
    // Kept pictures carry their tint; any mod would take SDL off its straight copies.
    SDL_SetTextureColorMod(copy.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(copy.texture, 255);
    SDL_SetTextureBlendMode(copy.texture, copy.blend);
    SDL_RenderCopy(renderer, copy.texture, &copy.from, &copy.to);
}

// Puts unscaled pixels of exactly the size of to on the frame. It clips by itself, and locks only
// once something is sure to show, so the early return owes no unlock.
void SdlDrawer::DrawStraight(const std::uint8_t* rgba, const SDL_Rect& to, bool opaque) {
    SDL_Rect shown;
    if (!SDL_IntersectRect(&to, &clip, &shown)) return;
    std::uint8_t* pixels = LockPixels();
    const size_t width = static_cast<size_t>(shown.w);
    const int pitch = surface->pitch;
    for (int y = 0; y < shown.h; ++y) {
        // Starts as far into the picture as the clip cuts off: with to.x at -5 and the clip at 0,
        // reading begins at column 5. Rows are to.w wide, not shown.w.
        const std::uint8_t* from =
            rgba + (static_cast<size_t>(shown.y - to.y + y) * to.w + static_cast<size_t>(shown.x - to.x)) * 4;
        std::uint8_t* into =
            pixels + static_cast<size_t>(shown.y + y) * pitch + static_cast<size_t>(shown.x) * 4;
        // A picture's rows lie a screen's width apart: the frame's pixels a few rows on are asked
        // for now, so they have arrived by the time they are blended.
        if (y + kRowsAhead < shown.h)
            for (size_t b = 0; b < width * 4; b += 64)
                __builtin_prefetch(into + static_cast<size_t>(kRowsAhead) * pitch + b, 1);
        // The picture and the frame have the same pixel format, so an opaque row can be copied
        // byte for byte.
        if (opaque)
            std::memcpy(into, from, width * 4);
        else
            PixelPasses::BlendRow(into, from, width);
    }
    UnlockPixels();
}

// Blends one colour over a box, with the same clipping and locking as DrawStraight.
void SdlDrawer::FillStraight(const SDL_Rect& to, SDL_Color color) {
    SDL_Rect shown;
    if (!SDL_IntersectRect(&to, &clip, &shown)) return;
    std::uint8_t* pixels = LockPixels();
    const std::uint8_t rgba[4] = {color.r, color.g, color.b, color.a};
    for (int y = 0; y < shown.h; ++y)
        PixelPasses::BlendColorRow(pixels + static_cast<size_t>(shown.y + y) * surface->pitch +
                                       static_cast<size_t>(shown.x) * 4,
                                   rgba, static_cast<size_t>(shown.w));
    UnlockPixels();
}

// Draws the clear and the opaque quads right after it through a kept picture of the last frame's
// ground, so that only changed parts are made again. Returns the number of steps it covered, or 0
// if it drew nothing and the normal loop has to start from the clear.
size_t SdlDrawer::DrawGround(const DrawList& list) {
    const std::vector<DrawList::Step>& steps = list.Steps();
    if (!keepGround || steps.empty() || steps[0].op != DrawList::Op::Clear) return 0;
    groundCopies.clear();
    // Starts past the clear, which therefore counts in the result.
    size_t next = 1;
    // The copies are all planned before any is drawn, so none may go through the scratch texture;
    // each brings a picture to copy from.
    keepEveryCopy = true;
    for (; next < steps.size() && steps[next].op == DrawList::Op::Quad; ++next) {
        Copy copy;
        const Planned planned = PlanSizedQuad(list.Quads()[steps[next].index], copy);
        // A quad that shows nothing is passed over and still counts as done.
        if (planned == Planned::Nothing) continue;
        // The first quad that is turned, see-through or without a usable surface ends the run. It
        // and everything after it lie on top of the ground and are drawn by the normal loop.
        if (planned != Planned::Copy || copy.blend != SDL_BLENDMODE_NONE || !Groundable(copy)) break;
        groundCopies.push_back(copy);
    }
    // Switched off before either way out; left on, every later picture would be kept at its first
    // showing and given a surface as well.
    keepEveryCopy = false;
    // A few copies are drawn quicker than the kept picture is shown.
    if (groundCopies.size() < kGroundCopies) return 0;
    if (groundPicture.Resize(outWidth, outHeight)) ground.Forget();
    // Filled in the same order as groundCopies, because the plan's redraw numbers are used as
    // indexes into those copies.
    groundLooks.clear();
    for (const Copy& copy : groundCopies)
        groundLooks.push_back(
            {copy.picture ? copy.id : 0, copy.from, copy.to, copy.picture ? 0u : PixelOf(copy.color)});
    SDL_Color clear = ToColor(list.Colors()[steps[0].index]);
    // The normal clear also forces full alpha, so both ways leave the same background.
    clear.a = 255;
    const GroundLayer::Plan& plan = ground.Next(outWidth, outHeight, PixelOf(clear), groundLooks);
    // A redraw starts from the bare clear colour; a scroll moves the kept picture and clears only
    // the strips that came in. With any other answer the picture stays as it is. This has to
    // happen before the copies are put on top.
    if (plan.work == GroundLayer::Work::Redraw) {
        ++groundRedraws;
        groundPicture.Fill({0, 0, outWidth, outHeight}, PixelOf(clear));
    } else if (plan.work == GroundLayer::Work::Scroll) {
        ++groundScrolls;
        groundPicture.Move(plan.dx, plan.dy);
        for (const SDL_Rect& bare : plan.bare)
            groundPicture.Fill(bare, PixelOf(clear));
    }
    for (std::uint32_t i : plan.redraw)
        PutCopy(groundCopies[i]);
    // The finished ground goes onto the surface under a lock, whose flush first lets any earlier
    // renderer work land beneath it.
    groundPicture.Show(LockPixels(), surface->pitch);
    UnlockPixels();
    return next;
}

// Tells whether PutCopy can draw this copy. Flat fills always pass; a picture needs its surface
// and a source box that lies wholly inside it, which holds when the intersection equals the box.
bool SdlDrawer::Groundable(const Copy& copy) const {
    if (!copy.texture) return true;
    if (!copy.picture) return false;
    // Parts reaching past the picture are clipped by SDL in ways not worth copying here.
    const SDL_Rect whole{0, 0, copy.picture->w, copy.picture->h};
    SDL_Rect inside;
    return SDL_IntersectRect(&copy.from, &whole, &inside) && inside.x == copy.from.x &&
           inside.y == copy.from.y && inside.w == copy.from.w && inside.h == copy.from.h;
}

// Draws one copy into the kept ground picture instead of the frame.
void SdlDrawer::PutCopy(const Copy& copy) {
    // Cut to the whole screen and not to the clip: a clip step would have ended the run, so none
    // can be in force.
    const SDL_Rect screen{0, 0, outWidth, outHeight};
    SDL_Rect shown;
    if (!SDL_IntersectRect(&copy.to, &screen, &shown)) return;
    if (!copy.picture) {
        groundPicture.Fill(shown, PixelOf(copy.color));
        return;
    }
    const SDL_Surface* from = copy.picture;
    int x = copy.from.x, y = copy.from.y;
    if (copy.from.w != copy.to.w || copy.from.h != copy.to.h) {
        // SDL's own stretch of the whole picture, as its renderer draws one reaching past the screen.
        if (!stretch || stretch->w < copy.to.w || stretch->h < copy.to.h) {
            // The buffer grows in each direction and is reused, so after a while stretching
            // allocates nothing.
            const int w = std::max(copy.to.w, stretch ? stretch->w : 0);
            const int h = std::max(copy.to.h, stretch ? stretch->h : 0);
            if (stretch) SDL_FreeSurface(stretch);
            stretch = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kFormat);
            if (!stretch) return;
        }
        SDL_Rect part = copy.from, into{0, 0, copy.to.w, copy.to.h};
        if (SDL_BlitScaled(copy.picture, &part, stretch, &into) != 0) return;
        from = stretch;
        // The stretched picture starts at the buffer's corner, wherever its source lay in the
        // picture.
        x = y = 0;
    }
    // Skips what hangs off the screen: with to.x at -8 and shown.x at 0, reading starts 8 pixels
    // further right.
    groundPicture.Put(*from, x + shown.x - copy.to.x, y + shown.y - copy.to.y, shown);
}

// Rasterises a turned or slanted quad into its bounding box and blends that on. True means it is
// dealt with, even when nothing shows; false, only for a very large box, sends it on to geometry.
// The shape is taken as a parallelogram from three corners; the top-right one counts only for the
// box and the key.
bool SdlDrawer::DrawShapedQuad(const DrawList::Quad& quad) {
    const auto& c = quad.corners;
    float minX = c[0].x, maxX = minX, minY = c[0].y, maxY = minY;
    for (const Vector2& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Only the part on the screen is drawn into the box.
    const int x0 = std::max(0, static_cast<int>(std::floor(minX))),
              y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int x1 = std::min(outWidth, static_cast<int>(std::ceil(maxX)));
    const int y1 = std::min(outHeight, static_cast<int>(std::ceil(maxY)));
    const int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return true;
    // One picture may take at most a quarter of the budget for copies, 6291456 pixels.
    if (static_cast<size_t>(w) * static_cast<size_t>(h) > kMaxBakedPixels / 4) return false;
    FlushGeometry();
    ShapeKey key;
    key.w = w;
    key.h = h;
    key.tint = PackTint(ToColor(quad.color));
    for (size_t i = 0; i < 4; ++i) {
        // Relative to the box, so a shape that moves by whole pixels finds its kept copy again: a
        // corner at 100.25 in a box from 100 gives 0.25, and so does one at 220.25 in a box from
        // 220.
        key.corners[i * 2] = c[i].x - static_cast<float>(x0);
        key.corners[i * 2 + 1] = c[i].y - static_cast<float>(y0);
        key.uvs[i * 2] = quad.uvs[i].x;
        key.uvs[i * 2 + 1] = quad.uvs[i].y;
    }
    // Each pixel whose centre falls inside the parallelogram is read back to where it lies in the
    // picture, walking each row; the rest stays clear.
    const Vector2 origin{key.corners[6], key.corners[7]}; // bottom-left
    const Vector2 across{key.corners[4] - origin.x, key.corners[5] - origin.y};
    const Vector2 up{key.corners[0] - origin.x, key.corners[1] - origin.y};
    const float det = across.x * up.y - across.y * up.x;
    // A quad folded to a line has no area to divide by, and a NaN corner has no usable one.
    // Neither shows anything.
    const bool solid = std::isfinite(det) && std::fabs(det) > 1e-6f;
    // One pixel to the right changes s and t by fixed amounts, so a row needs only additions. With
    // across (4, 0) and up (0, -2), det is -8 and ds is 0.25: the row's pixels lie at s = 0.125,
    // 0.375, 0.625 and 0.875.
    const float ds = solid ? up.y / det : 0.0f, dt = solid ? -across.y / det : 0.0f;
    auto rowStart = [&](int y, float& s, float& t) {
        // Measured at the middle of the row's first pixel. It divides by det and may be called
        // only when the shape is solid.
        const float dy = static_cast<float>(y) + 0.5f - origin.y, dx = 0.5f - origin.x;
        s = (dx * up.y - dy * up.x) / det;
        t = (across.x * dy - across.y * dx) / det;
    };
    const SDL_BlendMode blend = ToBlend(quad.blend);
    const bool straight = quad.blend == DrawBlend::Blend;
    if (quad.fill == QuadFill::Flat && straight) {
        // A flat shape is blended on where it lies, unkept: one rarely shows twice alike (a
        // streak moves every frame).
        const SDL_Color tint = ToColor(quad.color);
        const std::uint8_t rgba[4] = {tint.r, tint.g, tint.b, tint.a};
        // Has to come before the lock, since this return does not unlock.
        if (!solid) return true;
        std::uint8_t* pixels = LockPixels();
        const int clipX1 = clip.x + clip.w;
        // The rows of the box that the clip lets through, counted from the box's top.
        for (int y = std::max(0, clip.y - y0); y < std::min(h, clip.y + clip.h - y0); ++y) {
            float s, t;
            rowStart(y, s, t);
            std::uint8_t* row = pixels + static_cast<size_t>(y0 + y) * surface->pitch;
            int run = -1; // where the row's run inside began
            // Goes one step past the last pixel, where inside is always false, so a run that
            // touches the right edge is still closed and drawn. With w = 4 and all pixels inside,
            // the run from 0 is drawn at x = 4.
            for (int x = 0; x <= w; ++x, s += ds, t += dt) {
                const bool inside = x < w && s >= 0.0f && s < 1.0f && t >= 0.0f && t < 1.0f;
                if (inside && run < 0) run = x;
                if (inside || run < 0) continue;
                // Only the ends of a run are clipped; the walk itself covers the whole width so
                // that s and t stay in step.
                const int from = std::max(x0 + run, clip.x), to = std::min(x0 + x, clipX1);
                if (from < to)
                    PixelPasses::BlendColorRow(row + static_cast<size_t>(from) * 4, rgba,
                                               static_cast<size_t>(to - from));
                run = -1;
            }
        }
        UnlockPixels();
        return true;
    }
    Picture picture;
    if (quad.fill == QuadFill::Texture) {
        const Texture& texture = *quad.texture;
        if (texture.Width() <= 0 || texture.Height() <= 0 ||
            texture.Pixels().size() < static_cast<size_t>(texture.Width()) * texture.Height() * 4)
            return true;
        key.serial = texture.Serial();
        key.version = texture.Version();
        picture = {texture.Pixels().data(), texture.Width(), texture.Height(), true};
    } else if (quad.fill == QuadFill::Disc) {
        if (!Disc()) return true;
        key.serial = kDiscSerial;
        picture = {discPixels.data(), kDiscSide, kDiscSide, false};
    }
    const SDL_Rect to{x0, y0, w, h};
    auto show = [&](const Baked& copy) {
        if (straight && !copy.rgba.empty()) {
            // Blended even if every texel is solid, because the box has clear pixels around the
            // shape.
            DrawStraight(copy.rgba.data(), to, false);
            return;
        }
        // Names the box, because the texture may be the scratch one, which is larger and holds
        // older pictures outside it.
        const SDL_Rect from{0, 0, w, h};
        SDL_SetTextureBlendMode(copy.texture, blend);
        SDL_RenderCopy(renderer, copy.texture, &from, &to);
    };
    auto found = shapes.find(key);
    if (found != shapes.end()) {
        // As in Bake, stamped before MakeRoom so that the found entry survives it, and an empty
        // entry found here means a second showing.
        found->second.used = frame;
        if (Drawable(found->second, straight)) {
            show(found->second);
            return true;
        }
    }
    const size_t count = static_cast<size_t>(w) * h;
    const bool keep = found != shapes.end();
    if (keep) MakeRoom(count);
    // Zeroed and not just resized: pixels outside the shape are skipped below and must come out
    // clear.
    staging.assign(count * 4, 0);
    const SDL_Color tint = ToColor(quad.color);
    // A white tint leaves every texel as it is: (p * 255 + 127) / 255 is p.
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    if (solid) {
        const Vector2 uvOrigin = quad.uvs[3];
        // The same s and t that place a pixel in the quad place it in the picture, so a turned or
        // mirrored uv box needs no case of its own.
        const Vector2 uvAcross = quad.uvs[2] - uvOrigin, uvUp = quad.uvs[0] - uvOrigin;
        const float width = static_cast<float>(picture.width), height = static_cast<float>(picture.height);
        for (int y = 0; y < h; ++y) {
            float s, t;
            rowStart(y, s, t);
            std::uint8_t* out = staging.data() + static_cast<size_t>(y) * w * 4;
            for (int x = 0; x < w; ++x, s += ds, t += dt, out += 4) {
                if (s < 0.0f || s >= 1.0f || t < 0.0f || t >= 1.0f) continue;
                if (!picture.rgba) {
                    out[0] = tint.r;
                    out[1] = tint.g;
                    out[2] = tint.b;
                    out[3] = tint.a;
                    continue;
                }
                const float u = uvOrigin.x + uvAcross.x * s + uvUp.x * t;
                const float v = uvOrigin.y + uvAcross.y * s + uvUp.y * t;
                // The cast picks the texel the point falls in, and the clamp catches u = 1, which
                // would give the column just past the last.
                const int tx = std::clamp(static_cast<int>(u * width), 0, picture.width - 1);
                int ty = std::clamp(static_cast<int>(v * height), 0, picture.height - 1);
                if (picture.bottomUp) ty = picture.height - 1 - ty;
                const std::uint8_t* p = picture.rgba + (static_cast<size_t>(ty) * picture.width + tx) * 4;
                if (white) {
                    std::memcpy(out, p, 4);
                    continue;
                }
                out[0] = static_cast<std::uint8_t>((p[0] * tint.r + 127) / 255);
                out[1] = static_cast<std::uint8_t>((p[1] * tint.g + 127) / 255);
                out[2] = static_cast<std::uint8_t>((p[2] * tint.b + 127) / 255);
                out[3] = static_cast<std::uint8_t>((p[3] * tint.a + 127) / 255);
            }
        }
    }
    Baked& entry = keep ? found->second : shapes.emplace(key, Baked{}).first->second;
    entry.used = frame;
    // Without a texture to draw from nothing shows, but the quad still counts as done; geometry is
    // not tried for it.
    if (const Baked* copy = Send(entry, w, h, keep, straight)) show(*copy);
    return true;
}

// Draws a text run at whole pixels. The batch needs no flush here, as Draw has done it before any
// step that is not a quad.
void SdlDrawer::DrawGlyphs(const DrawList& list, const DrawList::Glyphs& glyphs) {
    if (!list.fonts) return;
    Run* run = RunOf(*list.fonts, glyphs);
    if (!run) return;
    const SDL_Color c = ToColor(glyphs.color);
    const int x = static_cast<int>(std::lround(glyphs.x)), y = static_cast<int>(std::lround(glyphs.y));
    if (surface) {
        BakeKey key;
        key.serial = kRunSerialBase + run->serial;
        // Source and copy have the same size, so the glyphs are tinted but never scaled.
        key.sw = key.dw = run->width;
        key.sh = key.dh = run->height;
        key.tint = PackTint(c);
        const Picture picture{run->rgba.data(), run->width, run->height, false};
        const Baked* copy = Bake(key, &picture, true);
        if (!copy) return;
        const SDL_Rect to{x, y, run->width, run->height};
        // The pixels are missing when this entry exists only as a texture; the renderer copy below
        // serves that case.
        if (!copy->rgba.empty()) {
            DrawStraight(copy->rgba.data(), to, false);
            return;
        }
        SDL_SetTextureBlendMode(copy->texture, SDL_BLENDMODE_BLEND);
        const SDL_Rect from{0, 0, run->width, run->height};
        SDL_RenderCopy(renderer, copy->texture, &from, &to);
        return;
    }
    // The run's texture is shared by all colours of the same text, so its mods are set for each
    // draw.
    SDL_SetTextureColorMod(run->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(run->texture, c.a);
    const SDL_Rect to{x, y, run->width, run->height};
    SDL_RenderCopy(renderer, run->texture, nullptr, &to);
}

// Adds a quad to the batch, which holds vertices of one texture and one blend. A quad that differs
// in either flushes the batch first, so quads are still drawn in the order of the list.
void SdlDrawer::QueueGeometry(const DrawList::Quad& quad, SDL_Texture* texture) {
    if (!vertices.empty() && (texture != batchTexture || quad.blend != batchBlend)) FlushGeometry();
    batchTexture = texture;
    batchBlend = quad.blend;
    const SDL_Color color = ToColor(quad.color);
    // The indexes are relative to the whole batch, so each quad adds the place where its own
    // vertices begin.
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
    // Added only after the loop, which reads the vertices by reference: growing the vector may
    // move them. It becomes vertex first + 4, the one the four triangles share.
    vertices.push_back(middle);
    for (int i = 0; i < 4; ++i) {
        indices.push_back(first + 4);
        indices.push_back(first + i);
        // The modulo closes the ring: the last triangle joins corner 3 to corner 0.
        indices.push_back(first + (i + 1) % 4);
    }
}

// Uses only the first three corners. Triangles have no texture, so they share a batch with flat
// quads of the same blend.
void SdlDrawer::QueueTriangle(const DrawList::Quad& quad) {
    if (!vertices.empty() && (batchTexture != nullptr || quad.blend != batchBlend)) FlushGeometry();
    batchTexture = nullptr;
    batchBlend = quad.blend;
    const SDL_Color color = ToColor(quad.color);
    const int first = static_cast<int>(vertices.size());
    for (int i = 0; i < 3; ++i) {
        const Vector2& at = quad.corners[static_cast<size_t>(i)];
        vertices.push_back({{at.x, at.y}, color, {0.0f, 0.0f}});
        indices.push_back(first + i);
    }
}

// Draws the batch and empties it. It costs nothing when empty, so it may be called before any
// other drawing, and must be, or the queued quads would come out on top.
void SdlDrawer::FlushGeometry() {
    if (vertices.empty()) return;
    if (batchTexture) {
        // The colour is in the vertices already; mods left from an earlier copy of the same
        // texture would tint it twice.
        SDL_SetTextureColorMod(batchTexture, 255, 255, 255);
        SDL_SetTextureAlphaMod(batchTexture, 255);
        SDL_SetTextureBlendMode(batchTexture, ToBlend(batchBlend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer, ToBlend(batchBlend));
    }
    SDL_RenderGeometry(renderer, batchTexture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    vertices.clear();
    indices.clear();
    batchTexture = nullptr;
}

// Gives the frame's pixels for direct writing. SDL may still be holding back renderer calls, and
// without the flush these would land later, over what is written now. The surface must not be
// null, and each call needs its UnlockPixels before the renderer draws again.
std::uint8_t* SdlDrawer::LockPixels() {
    SDL_RenderFlush(renderer);
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    return static_cast<std::uint8_t*>(surface->pixels);
}

void SdlDrawer::UnlockPixels() {
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

// Builds a small light map, ambient colour plus the lights, and multiplies the frame by it.
void SdlDrawer::DrawLights(const DrawList& list, const DrawList::LightPass& pass) {
    // Rounded up, so the last few pixels of the screen are covered too: with a divisor of 4, a
    // width of 1918 gives 480.
    const int w = std::max(1, (outWidth + kLightMapDivisor - 1) / kLightMapDivisor);
    const int h = std::max(1, (outHeight + kLightMapDivisor - 1) / kLightMapDivisor);
    // The true ratio and not one over the divisor, so lights keep their place although the map's
    // size was rounded.
    const float scaleX = static_cast<float>(w) / static_cast<float>(std::max(1, outWidth));
    const float scaleY = static_cast<float>(h) / static_cast<float>(std::max(1, outHeight));
    if (!surface) {
        // Without a map the pass is skipped and the frame stays unlit.
        if (!Target(lightMap, lightMapWidth, lightMapHeight, w, h)) return;
        SDL_SetRenderTarget(renderer, lightMap);
        const SDL_Color ambient = ToColor(pass.ambient);
        SDL_SetRenderDrawColor(renderer, ambient.r, ambient.g, ambient.b, 255);
        SDL_RenderClear(renderer);
        for (std::uint32_t i = 0; i < pass.count; ++i) {
            const DrawList::Light& light = list.Lights()[pass.first + i];
            // Written as a negation so that NaN is skipped as well; the ratio below also divides
            // by outer.
            if (!(light.outer > 0.0f)) continue;
            SDL_Texture* glow = Glow(
                static_cast<int>(std::floor(std::clamp(light.inner / light.outer, 0.0f, 1.0f) * kGlowSteps)));
            if (!glow) continue;
            const float strongest = std::max({light.color.r, light.color.g, light.color.b});
            if (!(strongest > 0.0f)) continue;
            // A light stronger than white is laid on more than once.
            const int passes = std::clamp(static_cast<int>(std::ceil(strongest)), 1, kMaxLightPasses);
            // Each pass carries an equal share, as a colour mod cannot exceed 1: a strength of 2.5
            // takes three passes of 0.833. Above 4 the share passes 1 and ToByte cuts it.
            const Color each = light.color * (1.0f / static_cast<float>(passes));
            const SDL_Color c = ToColor({each.r, each.g, each.b, 1.0f});
            SDL_SetTextureColorMod(glow, c.r, c.g, c.b);
            const SDL_FRect to{(light.centre.x - light.outer) * scaleX,
                               (light.centre.y - light.outer) * scaleY, 2.0f * light.outer * scaleX,
                               2.0f * light.outer * scaleY};
            for (int p = 0; p < passes; ++p)
                SDL_RenderCopyF(renderer, glow, nullptr, &to);
        }
        // Back to the layer if the frame is still waiting for its wobble, otherwise to the screen.
        SDL_SetRenderTarget(renderer, target);
        SDL_SetTextureBlendMode(lightMap, SDL_BLENDMODE_MOD);
        // Smooths the small map as it is stretched, so its pixels do not show as blocks.
        SDL_SetTextureScaleMode(lightMap, SDL_ScaleModeLinear);
        SDL_RenderCopy(renderer, lightMap, nullptr, nullptr);
        return;
    }

    // The software frame: the same light map, made and laid over the pixels here.
    std::uint8_t* pixels = LockPixels();
    passes.Light(pixels, surface->pitch, outWidth, outHeight, pass.ambient, list.Lights().data() + pass.first,
                 pass.count);
    UnlockPixels();
}

// Lays one colour over the whole frame, by the renderer or on the pixels.
void SdlDrawer::DrawTint(Color color) {
    const SDL_Color c = ToColor(color);
    if (!surface) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer, nullptr);
        return;
    }
    passes.Tint(LockPixels(), surface->pitch, outWidth, outHeight, color);
    UnlockPixels();
}

// Shifts the rows of the finished picture sideways. On a surface this is done in place; otherwise
// the rows are copied from the layer to the screen.
void SdlDrawer::DrawWobble(const DrawList::WobbleStep& wobble) {
    ScreenEffects effects;
    effects.wobble = wobble.wobble;
    const int w = outWidth, h = outHeight;
    if (surface) {
        passes.Wobble(LockPixels(), surface->pitch, w, h, wobble.wobble, wobble.seconds);
        UnlockPixels();
        return;
    }
    // There is no layer if it could not be made, or if an earlier wobble step has already put it
    // on the screen.
    if (!target) return;
    SDL_SetRenderTarget(renderer, nullptr);
    // Marks the layer as shown: later steps now draw on the screen itself, and Draw does not copy
    // the layer over them at the end.
    target = nullptr;
    SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_NONE);
    int y = 0;
    while (y < h) {
        // Rows from the bottom, as the screen counts them; rows moved alike go in one copy.
        const int shift = effects.RowShift(h - 1 - y, w, wobble.seconds);
        // Extends the band while the shift stays the same, so a part of the screen that does not
        // move costs a single copy.
        int end = y + 1;
        while (end < h && effects.RowShift(h - 1 - end, w, wobble.seconds) == shift)
            ++end;
        const int rows = end - y;
        const SDL_Rect from{0, y, w, rows};
        const SDL_Rect to{shift, y, w, rows};
        SDL_RenderCopy(renderer, layer, &from, &to);
        // The edge pixel fills the gap the shift leaves.
        if (shift > 0) {
            // One column stretched over the gap: a shift of 3 moves the rows to column 3, and
            // column 0 fills columns 0 to 2.
            const SDL_Rect edge{0, y, 1, rows};
            const SDL_Rect gap{0, y, shift, rows};
            SDL_RenderCopy(renderer, layer, &edge, &gap);
        } else if (shift < 0) {
            const SDL_Rect edge{w - 1, y, 1, rows};
            // With a shift of -3 the gap is the last three columns, starting at w - 3.
            const SDL_Rect gap{w + shift, y, -shift, rows};
            SDL_RenderCopy(renderer, layer, &edge, &gap);
        }
        y = end;
    }
}

// Lets go of what has not been used for a while. Entries used in this frame pass every test below.
void SdlDrawer::Forget() {
    for (auto it = textures.begin(); it != textures.end();) {
        if (frame - it->second.used > kKeepFrames) {
            Release(it->second.texture, it->second.picture);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
    // A typing effect makes a new run every frame: past the cap only this frame's runs stay.
    const long long keepRuns = runs.size() > kMaxRuns ? 0 : kKeepFrames;
    for (auto it = runs.begin(); it != runs.end();) {
        if (frame - it->second.used > keepRuns) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = runs.erase(it);
        } else {
            ++it;
        }
    }
    // Sized copies go sooner: a fading or growing picture makes a new one every frame.
    // A large one (a turning or fading picture the size of the screen) only as long as it is drawn.
    const auto outlived = [&](const Baked& copy) {
        // A copy without a texture is raw pixels or the empty mark of a first showing. It has to
        // last one frame more, or the second showing would never be recognised. Large textures get
        // two frames, others kKeepBakedFrames.
        const long long keep = !copy.texture ? 1 : copy.pixels >= kLargeCopyPixels ? 2 : kKeepBakedFrames;
        return frame - copy.used > keep;
    };
    ForgetCopiesIf(baked, outlived);
    ForgetCopiesIf(shapes, outlived);
}

} // namespace engine::sdl
