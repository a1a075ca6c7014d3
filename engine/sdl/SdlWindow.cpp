#include "engine/sdl/SdlWindow.h"
#include "engine/core/Log.h"
#include "engine/sdl/FrameImage.h"
#include <SDL.h>
#include <cstdlib>

namespace engine::sdl {

bool SdlWindow::DisplayNamed() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

bool SdlWindow::Open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Error(std::string("No window: the video system did not start (") + SDL_GetError() + ")");
        return false;
    }
    videoStarted = true;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE);
    if (!window) {
        Log::Error(std::string("No window: ") + SDL_GetError());
        return false;
    }
    renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        Log::Error(std::string("No window renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        window = nullptr;
        return false;
    }
    // Mouse points arrive in frame pixels however the window is stretched.
    SDL_RenderSetLogicalSize(renderer, width, height);
    // Typed text arrives as text events beside the key events, for the name window.
    SDL_StartTextInput();
    return true;
}

void SdlWindow::Present(const FrameImage& frame) {
    if (!renderer) return;
    if (!texture || textureWidth != frame.Width() || textureHeight != frame.Height()) {
        if (texture) SDL_DestroyTexture(texture);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                    frame.Width(), frame.Height());
        textureWidth = frame.Width();
        textureHeight = frame.Height();
        if (!texture) {
            Log::Error(std::string("The frame texture could not be made: ") + SDL_GetError());
            return;
        }
    }
    SDL_UpdateTexture(texture, nullptr, frame.Pixels().data(), frame.Width() * 4);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

SdlWindow::~SdlWindow() {
    if (window) SDL_StopTextInput();
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

} // namespace engine::sdl
