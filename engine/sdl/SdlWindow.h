#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine::sdl {

class DrawList;
class FrameImage;
class SdlDrawer;

// The game's window: draws frame lists through SDL's renderer (the graphics card's when there is
// one, else SDL's software renderer), scaled to the window keeping their shape. A frame that is the
// same as the one on screen is not drawn again. Input is read by the event translator; the window
// only owns the video side.
class SdlWindow {
public:
    SdlWindow();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // True when the environment names a display (X11, Wayland or a video driver chosen by hand).
    static bool DisplayNamed();
    // False, with an error line, when no window can be made; the caller then runs headless.
    bool Open(const std::string& title, int width, int height);
    bool IsOpen() const { return window != nullptr; }
    // Shows the frame; true when it was drawn, false when the window already showed it.
    bool Show(const DrawList& list);
    // Draws the frame, reads back what the window shows and presents it.
    bool Capture(const DrawList& list, FrameImage& frame);
    // The renderer waits for the display's refresh when it presents.
    bool Vsync() const { return vsync; }
    bool Software() const { return software; }
    const std::string& RendererName() const { return rendererName; }

private:
    static int Watch(void* self, SDL_Event* event);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlDrawer> drawer;
    bool videoStarted = false;
    bool vsync = false;
    bool software = false;
    bool watching = false;
    bool stale = true; // the window lost what it showed (uncovered, resized)
    std::uint64_t shown = 0;
    std::string rendererName;
};

} // namespace engine::sdl
