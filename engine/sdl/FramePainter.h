#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/sdl/DrawList.h"
#include "engine/sdl/TextPainter.h"
#include <memory>
#include <set>
#include <string_view>
#include <vector>

namespace engine {
class Camera;
class LineRenderer;
class Object;
class Runtime;
class Sprite;
class SpriteRenderer;
class Texture;
class TilemapRenderer;
class VideoPlayer;
} // namespace engine

namespace engine::sdl {

class FontLibrary;
class FrameImage;
class SoftwareFrame;

// Describes what the runtime shows as a frame list: through the screen camera its background, the
// world in one sorting order (tile maps, sprites, lines), the live particles, the 2D lights and the
// render system's screen effects; then every shown canvas above it (images, raw images, texts,
// sliders, scroll bars, the selected control's frame). Sprites without a picture keep a flat colour.
class FramePainter {
public:
    explicit FramePainter(Runtime& runtime);
    ~FramePainter();
    FramePainter(const FramePainter&) = delete;
    FramePainter& operator=(const FramePainter&) = delete;

    // Tells the user interface and the cameras without a target the size of the screen, so pointer
    // points and layouts agree with the frame.
    void MatchScreen(int width, int height);
    // The same for a run that paints nothing: its layout and cameras keep the size of the run.
    static void MatchScreen(Runtime& runtime, int width, int height);
    // The frame of a width x height screen as it is now.
    void Describe(DrawList& list, int width, int height);
    // Describes the frame and draws it with SDL's software renderer into `frame`, at its size.
    void Paint(FrameImage& frame);

    FontLibrary& Fonts() { return *fonts; }
    const TextPainter& Texts() const { return text; }

    // The flat colour of a sprite that has no image: the same name always gets the same colour.
    static Color PlaceholderColor(std::string_view name);
    // The camera the screen shows: the main camera, else the deepest enabled one without a target.
    static Camera* ScreenCamera(Runtime& runtime);

    // A parallelogram on the screen (pixels, top-left origin): from the image's bottom-left corner
    // along its bottom edge (`across`) and its left edge (`up`).
    struct Place {
        Vector2 origin;
        Vector2 across;
        Vector2 up;
        Vector2 At(float s, float t) const { return origin + across * s + up * t; }
    };

private:
    void DescribeWorld(DrawList& list);
    void DescribeCanvases(DrawList& list);
    void DescribeObject(DrawList& list, Object& object, float scale);
    void AddSprite(DrawList& list, const SpriteRenderer& renderer, const Camera& camera);
    void AddTilemap(DrawList& list, const TilemapRenderer& renderer, const Camera& camera);
    void AddLine(DrawList& list, const LineRenderer& line, const Camera& camera);
    void AddParticles(DrawList& list, const Camera& camera);
    void AddLights(DrawList& list, const Camera& camera);
    void AddVideos(DrawList& list, const Camera& camera, bool nearPlane);

    Runtime& runtime;
    std::unique_ptr<FontLibrary> fonts;
    TextPainter text;
    std::unique_ptr<SoftwareFrame> software;
    DrawList scratch;
    std::set<const Object*> viewports; // scroll views clip their content
    std::vector<VideoPlayer*> videos;  // this frame's
};

} // namespace engine::sdl
