#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

namespace engine::sdl {

class FontLibrary;

// How a step mixes with what is drawn under it.
enum class DrawBlend : std::uint8_t {
    Blend,    // alpha blending
    Add,      // light added
    Multiply, // the picture times the colour (the light map over the world)
};

// The image a quad shows: a texture of the game, a flat colour, or one of the painter's own shapes.
enum class QuadFill : std::uint8_t {
    Flat,
    Texture,
    Disc, // a round dot with a soft rim, white: particles
};

// One frame as a list of drawing steps in screen pixels (top-left origin), made by the frame
// painter from the runtime and drawn by an SDL renderer. Being plain data, two frames can be
// compared: a window shows a frame again only when its hash moved.
class DrawList {
public:
    struct Quad {
        QuadFill fill = QuadFill::Flat;
        DrawBlend blend = DrawBlend::Blend;
        const Texture* texture = nullptr; // QuadFill::Texture only; lives at least until drawn
        // Screen corners in order: top-left, top-right, bottom-right, bottom-left of the image.
        std::array<Vector2, 4> corners;
        // The same corners in the image, 0..1 with the top row at v 0.
        std::array<Vector2, 4> uvs{Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}};
        Color color = Color::White(); // the tint of an image, the colour of a flat quad
        // A flat triangle of the first three corners (the fourth is not drawn): the pieces of a
        // graphic that builds its own mesh.
        bool triangle = false;
    };
    // A run of text in one font and colour; its top-left corner at (x, y).
    struct Glyphs {
        int pixelSize = 0;
        int style = 0; // the font library's style bits
        float x = 0.0f;
        float y = 0.0f;
        Color color;
        std::string utf8;
    };
    // A point light on the screen: full inside `inner`, fading out to nothing at `outer` (pixels).
    struct Light {
        Vector2 centre;
        float inner = 0.0f;
        float outer = 0.0f;
        Color color; // colour times intensity; may pass 1
    };
    enum class Op : std::uint8_t {
        Clear,  // the whole target in `colors`
        Quad,   // `quads`
        Glyphs, // `glyphs`
        Lights, // a light map multiplied over what is drawn (`lightPasses`)
        Tint,   // a colour blended over the whole target (`colors`)
        Wobble, // rows of what is drawn so far shifted in a wave (`wobbles`)
        Clip,   // later steps only inside `clips`
        Unclip, // the whole target again
    };
    struct Step {
        Op op;
        std::uint32_t index; // into the list of the op's kind
    };
    // The ambient light everywhere, and the point lights `first` to `first + count` of `Lights()`.
    struct LightPass {
        Color ambient;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    struct WobbleStep {
        float wobble = 0.0f;
        double seconds = 0.0;
    };
    struct ClipRect {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };

    void Reset(int width, int height);
    int Width() const { return width; }
    int Height() const { return height; }

    void Clear(Color color);
    // Quads wholly outside the screen are dropped.
    void AddQuad(const Quad& quad);
    // A flat axis-aligned box [x0, x1) x [y0, y1).
    void AddRect(float x0, float y0, float x1, float y1, Color color);
    void AddGlyphs(Glyphs glyphs);
    void AddLights(Color ambient, const std::vector<Light>& lights);
    void AddTint(Color color);
    void AddWobble(float wobble, double seconds);
    void PushClip(ClipRect rect);
    void PopClip();

    const std::vector<Step>& Steps() const { return steps; }
    const std::vector<Quad>& Quads() const { return quads; }
    const std::vector<Glyphs>& GlyphRuns() const { return glyphs; }
    const std::vector<Light>& Lights() const { return lights; }
    const std::vector<LightPass>& LightPasses() const { return lightPasses; }
    const std::vector<Color>& Colors() const { return colors; }
    const std::vector<WobbleStep>& Wobbles() const { return wobbles; }
    const std::vector<ClipRect>& Clips() const { return clips; }
    bool HasWobble() const { return !wobbles.empty(); }

    // The same for two lists that draw the same picture; textures count by serial and version.
    std::uint64_t Hash() const { return hash; }

    // The fonts the glyph runs are laid out in; set by the painter.
    FontLibrary* fonts = nullptr;

private:
    void Mix(const void* bytes, size_t size);
    void MixColor(Color c);
    void MixStep(Op op);

    int width = 0;
    int height = 0;
    std::vector<Step> steps;
    std::vector<Quad> quads;
    std::vector<Glyphs> glyphs;
    std::vector<Light> lights;
    std::vector<LightPass> lightPasses;
    std::vector<Color> colors;
    std::vector<WobbleStep> wobbles;
    std::vector<ClipRect> clips;
    std::vector<ClipRect> clipStack;
    std::uint64_t hash = 0;
};

} // namespace engine::sdl
