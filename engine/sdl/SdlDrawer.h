#pragma once
#include "engine/sdl/DrawList.h"
#include "engine/sdl/GroundLayer.h"
#include "engine/sdl/GroundPicture.h"
#include "engine/sdl/PixelPasses.h"
#include <SDL.h>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Texture;
}

namespace engine::sdl {

// Draws frame lists through one SDL renderer, keeping an SDL texture per game texture, per text run
// and for its own shapes; a texture is sent again only when its pixels changed, and what no frame
// used for a while is let go.
//
// Over a graphics card every step is one renderer call. Over SDL's software renderer on a frame's
// surface, pictures are handed to the renderer at the size and tint they are drawn with (made once
// and kept while they stay so), since only its plain copies are quick; the passes over the whole
// picture (the light map, the tint, the wobble) then work on the surface's pixels directly.
class SdlDrawer {
public:
    // `pixels`: the software renderer's surface, or null over a graphics card.
    explicit SdlDrawer(SDL_Renderer* renderer, SDL_Surface* pixels = nullptr);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    // Draws the list over the renderer's whole output (its logical size in a window).
    void Draw(const DrawList& list);

    // Software frames keep their ground between frames; off, every frame is drawn whole.
    void KeepGround(bool keep) { keepGround = keep; }
    // Frames whose ground was drawn afresh, and moved with only the uncovered strips drawn.
    long long GroundRedraws() const { return groundRedraws; }
    long long GroundScrolls() const { return groundScrolls; }

    // How often game texture pixels were sent to the renderer so far, and how many copies are kept.
    long long Uploads() const { return uploads; }
    int CachedTextures() const { return static_cast<int>(textures.size() + baked.size() + shapes.size()); }
    int CachedRuns() const { return static_cast<int>(runs.size()); }

    // The pixel format of every texture the drawer makes and of the frame surfaces, so copies
    // between them take SDL's straight paths.
    static constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;

private:
    // A picture in memory to make sized copies from: RGBA8, rows top-down or bottom-up.
    struct Picture {
        const std::uint8_t* rgba = nullptr;
        int width = 0;
        int height = 0;
        bool bottomUp = false;
    };
    struct Cached {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        std::uint64_t id = 0;           // new with every upload
        SDL_Surface* picture = nullptr; // the same pixels for the kept ground, when it copies them
        int width = 0;
        int height = 0;
        bool opaque = false;
        long long used = 0;
    };
    struct Run {
        std::uint64_t serial = 0;
        SDL_Texture* texture = nullptr; // white, over a graphics card
        std::vector<std::uint8_t> rgba; // white, for sized copies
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
    // A picture at the size, tint and mirroring it is drawn with.
    struct BakeKey {
        std::uint64_t serial = 0; // 0: a flat colour
        std::uint64_t version = 0;
        int sx = 0, sy = 0, sw = 0, sh = 0; // the region read (top-down)
        int dw = 0, dh = 0;
        std::uint32_t tint = 0;
        std::uint8_t mirror = 0;
        bool operator==(const BakeKey&) const = default;
    };
    struct BakeHash {
        size_t operator()(const BakeKey& key) const;
    };
    // A sized copy or a shape: a texture to draw through the renderer, or pixels to blend straight
    // onto a software frame's; with neither, one drawn once so far.
    struct Baked {
        SDL_Texture* texture = nullptr;
        std::vector<std::uint8_t> rgba;
        SDL_Surface* picture = nullptr; // as Cached's
        std::uint64_t id = 0;
        int width = 0;
        int height = 0;
        bool opaque = false;
        long long used = 0;
        size_t pixels = 0;
    };
    // A turned picture drawn into the box around it: the box's size, the picture's corners in it
    // and in the texture, and the tint.
    struct ShapeKey {
        std::uint64_t serial = 0; // 0: a flat colour
        std::uint64_t version = 0;
        std::uint32_t tint = 0;
        int w = 0, h = 0;
        std::array<float, 8> corners{};
        std::array<float, 8> uvs{};
        bool operator==(const ShapeKey&) const = default;
    };
    struct ShapeHash {
        size_t operator()(const ShapeKey& key) const;
    };

    // An upright quad of the software frame as one renderer call: a fill, or a copy of a kept
    // picture at whole pixels.
    struct Copy {
        SDL_Texture* texture = nullptr;       // null, and no pixels: a fill of `color`
        const std::uint8_t* pixels = nullptr; // the picture to blend straight, `to`'s size
        SDL_Surface* picture = nullptr;       // the same, for the kept ground
        std::uint64_t id = 0;                 // the picture's: every upload and sized copy has its own
        SDL_Rect from{};
        SDL_Rect to{};
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_Color color{};
    };
    enum class Planned : std::uint8_t {
        Copy,
        Nothing, // nothing shows
        Turned,  // not upright: drawn as a shape
    };

    const Cached* TextureOf(const Texture& texture, bool mirrorX, bool mirrorY);
    Run* RunOf(FontLibrary& fonts, const DrawList::Glyphs& glyphs);
    // `straight`: the copy may be blended straight onto a software frame's pixels.
    const Baked* Bake(const BakeKey& key, const Picture* picture, bool straight);
    static bool Drawable(const Baked& copy, bool straight);
    // The w x h picture in `staging` to draw: kept in `entry` (as pixels when `straight`, else as
    // a texture), or lent for this once (the staging pixels, or the scratch texture's corner);
    // null when SDL makes no texture.
    const Baked* Send(Baked& entry, int w, int h, bool keep, bool straight);
    // SDL's blend of a picture or a colour, worked on the software frame's pixels within the clip.
    void DrawStraight(const std::uint8_t* rgba, const SDL_Rect& to, bool opaque);
    void FillStraight(const SDL_Rect& to, SDL_Color color);
    SDL_Texture* Disc();
    SDL_Texture* Glow(int innerStep);
    SDL_Texture* Target(SDL_Texture*& texture, int& width, int& height, int wantWidth, int wantHeight);

    void DrawQuad(const DrawList::Quad& quad);
    bool DrawAlignedQuad(const DrawList::Quad& quad);
    bool DrawSizedQuad(const DrawList::Quad& quad);
    Planned PlanSizedQuad(const DrawList::Quad& quad, Copy& out);
    void RunCopy(const Copy& copy);
    // The clear and the opaque copies after it, through the kept ground; the first step left.
    size_t DrawGround(const DrawList& list);
    bool Groundable(const Copy& copy) const;
    void PutCopy(const Copy& copy);
    void Release(SDL_Texture*& texture, SDL_Surface*& picture);
    // A surface of the w x h picture in `staging`.
    SDL_Surface* PictureOfStaging(int w, int h);
    bool DrawShapedQuad(const DrawList::Quad& quad);
    // Makes room for `count` more pixels of kept copies: past the cap only this frame's stay.
    void MakeRoom(size_t count);
    // Drops the baked or shape copies `stale` picks, their textures and their share of the pixels.
    template <class Copies, class Stale> void ForgetCopiesIf(Copies& copies, Stale stale);
    void DrawGlyphs(const DrawList& list, const DrawList::Glyphs& glyphs);
    void QueueGeometry(const DrawList::Quad& quad, SDL_Texture* texture);
    void QueueTriangle(const DrawList::Quad& quad);
    void FlushGeometry();
    void DrawLights(const DrawList& list, const DrawList::LightPass& pass);
    void DrawWobble(const DrawList::WobbleStep& wobble);
    void DrawTint(Color color);
    // The software surface's pixels, once what SDL queued has run.
    std::uint8_t* LockPixels();
    void UnlockPixels();
    void Forget();

    SDL_Renderer* renderer;
    SDL_Surface* surface;
    bool software = false;
    int outWidth = 0;
    int outHeight = 0;
    long long frame = 0;
    long long uploads = 0;
    std::uint64_t nextRunSerial = 1;
    std::uint64_t nextPictureId = 1;
    std::map<Key, Cached> textures;
    std::unordered_map<std::string, Run> runs;
    std::unordered_map<BakeKey, Baked, BakeHash> baked;
    std::unordered_map<ShapeKey, Baked, ShapeHash> shapes;
    size_t bakedPixels = 0;
    bool keepEveryCopy = false;
    SDL_Texture* scratch = nullptr; // pictures drawn once so far, from its top-left corner
    int scratchWidth = 0;
    int scratchHeight = 0;
    Baked once; // the scratch texture as the last picture sent to it
    std::vector<std::uint8_t> staging;
    std::vector<std::uint8_t> discPixels;
    PixelPasses passes;

    SDL_Texture* disc = nullptr;
    std::map<int, SDL_Texture*> glows;
    SDL_Texture* lightMap = nullptr;
    int lightMapWidth = 0;
    int lightMapHeight = 0;
    SDL_Texture* layer = nullptr; // the world drawn first when the screen wobbles
    int layerWidth = 0;
    int layerHeight = 0;
    SDL_Texture* target = nullptr; // where steps land now: null is the renderer's output
    SDL_Rect clip{};               // what steps may draw on now

    // The software frame's kept ground.
    bool keepGround = true;
    GroundLayer ground;
    GroundPicture groundPicture;
    SDL_Surface* stretch = nullptr; // a picture of the ground stretched, on its way into it
    std::vector<Copy> groundCopies;
    std::vector<GroundLayer::Copy> groundLooks;
    long long groundRedraws = 0;
    long long groundScrolls = 0;

    // Geometry gathered for one call: quads in a row with the same image and blend.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_Texture* batchTexture = nullptr;
    DrawBlend batchBlend = DrawBlend::Blend;
};

} // namespace engine::sdl
