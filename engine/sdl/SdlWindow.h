#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace engine::sdl {

class DrawList;
class FrameImage;
class SdlDrawer;
class SoftwareFrame;

// The game's window: draws frame lists through SDL's renderer on the graphics card when there is
// one; without, through the same software frame a headless run draws, shown as one picture. Frames
// are scaled to the window keeping their shape, and one that is the same as the frame on screen is
// not drawn again. Input is read by the event translator; the window only owns the video side.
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
    void DrawAndCopy(const DrawList& list);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlDrawer> drawer;            // over the graphics card
    std::unique_ptr<SoftwareFrame> softwareFrame; // without one
    SDL_Texture* shownFrame = nullptr;            // the software frame on its way to the window
    bool videoStarted = false;
    bool vsync = false;
    bool software = false;
    bool watching = false;
    bool stale = true; // the window lost what it showed (uncovered, resized)
    std::uint64_t shown = 0;
    std::string rendererName;
};

} // namespace engine::sdl
