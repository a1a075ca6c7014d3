#pragma once
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine::sdl {

class FrameImage;

// The game's window: shows finished frames scaled to the window, keeping their shape. Input is
// read by the event translator; the window only owns the video side.
class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // True when the environment names a display (X11, Wayland or a video driver chosen by hand).
    static bool DisplayNamed();
    // False, with an error line, when no window can be made; the caller then runs headless.
    bool Open(const std::string& title, int width, int height);
    bool IsOpen() const { return window != nullptr; }
    void Present(const FrameImage& frame);

private:
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    bool videoStarted = false;
};

} // namespace engine::sdl
