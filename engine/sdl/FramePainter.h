#pragma once
#include "engine/core/Color.h"
#include "engine/sdl/TextPainter.h"
#include <string_view>

namespace engine {
class Camera;
class Object;
class Runtime;
} // namespace engine

namespace engine::sdl {

class FrameImage;

// Draws what the runtime shows into a frame: the world's sprites in sorting order through the main
// camera (turned, scaled and mirrored as placed), its particles, the render system's screen
// effects, then every shown canvas above it (images, texts, sliders, the selected control).
class FramePainter {
public:
    explicit FramePainter(Runtime& runtime);

    // Tells the user interface and the cameras without a target the size of the screen, so pointer
    // points and layouts agree with the frame.
    void MatchScreen(int width, int height);
    void Paint(FrameImage& frame);

    // The flat colour of a sprite that has no image: the same name always gets the same colour.
    static Color PlaceholderColor(std::string_view name);
    // The camera the screen shows: the main camera, else the deepest enabled one without a target.
    static Camera* ScreenCamera(Runtime& runtime);

private:
    void PaintWorld(FrameImage& frame);
    void PaintTilemaps(FrameImage& frame, const Camera& camera);
    void PaintCanvases(FrameImage& frame);
    void PaintObject(FrameImage& frame, Object& object, float scale);

    Runtime& runtime;
    TextPainter text;
};

} // namespace engine::sdl
