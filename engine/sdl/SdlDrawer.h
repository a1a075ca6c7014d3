#pragma once
#include "engine/sdl/DrawList.h"
#include <SDL.h>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Texture;
}

namespace engine::sdl {

// Draws frame lists through one SDL renderer (the window's, or the software one of a headless
// frame), keeping an SDL texture per game texture, per text run and for its own shapes. A texture
// is sent again only when its pixels changed; what no frame used for a while is let go.
class SdlDrawer {
public:
    explicit SdlDrawer(SDL_Renderer* renderer);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    // Draws the list over the renderer's whole output (its logical size in a window).
    void Draw(const DrawList& list);

    // How often texture pixels were sent to the renderer so far, and how many copies are kept.
    long long Uploads() const { return uploads; }
    int CachedTextures() const { return static_cast<int>(textures.size()); }
    int CachedRuns() const { return static_cast<int>(runs.size()); }

    // The pixel format of every texture the drawer makes; headless targets use it too, so copies
    // between them take SDL's fast paths.
    static constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        bool opaque = false;
        long long used = 0;
    };
    struct Run {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        long long used = 0;
    };
    // A texture as drawn, mirrored in advance: SDL's software renderer mirrors a copy per call.
    struct Key {
        std::uint64_t serial;
        bool mirrorX;
        bool mirrorY;
        auto operator<=>(const Key&) const = default;
    };

    const Cached* TextureOf(const Texture& texture, bool mirrorX, bool mirrorY);
    const Run* RunOf(FontLibrary& fonts, const DrawList::Glyphs& glyphs);
    SDL_Texture* Disc();
    SDL_Texture* Glow(int innerStep);
    SDL_Texture* Target(SDL_Texture*& texture, int& width, int& height, int wantWidth, int wantHeight);

    void DrawQuad(const DrawList::Quad& quad);
    bool DrawAlignedQuad(const DrawList::Quad& quad);
    void QueueGeometry(const DrawList::Quad& quad, SDL_Texture* texture);
    void FlushGeometry();
    void DrawLights(const DrawList& list, const DrawList::LightPass& pass);
    void DrawWobble(const DrawList::WobbleStep& wobble);
    void Forget();

    SDL_Renderer* renderer;
    bool software = false;
    int outWidth = 0;
    int outHeight = 0;
    long long frame = 0;
    long long uploads = 0;
    std::map<Key, Cached> textures;
    std::unordered_map<std::string, Run> runs;
    std::vector<std::uint8_t> staging;

    SDL_Texture* disc = nullptr;
    std::map<int, SDL_Texture*> glows;
    SDL_Texture* lightMap = nullptr;
    int lightMapWidth = 0;
    int lightMapHeight = 0;
    SDL_Texture* layer = nullptr; // the world drawn first when the screen wobbles
    int layerWidth = 0;
    int layerHeight = 0;
    SDL_Texture* target = nullptr; // where steps land now: null is the renderer's output

    // Geometry gathered for one call: quads in a row with the same image and blend.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_Texture* batchTexture = nullptr;
    DrawBlend batchBlend = DrawBlend::Blend;
};

} // namespace engine::sdl
