/*
 * Opens the window with its renderer and puts draw lists on it. Over a graphics card an SdlDrawer
 * draws straight to the renderer; over SDL's software renderer a SoftwareFrame draws in memory and
 * its pixels are copied to the window through one texture. Show skips a list whose hash is already
 * on the window unless `stale` is set, which the event watch does when the window needs painting
 * again. Capture draws regardless and reads the picture back before presenting it.
 */
#include "engine/sdl/SdlWindow.h"
#include "engine/core/Log.h"
#include "engine/sdl/DrawList.h"
#include "engine/sdl/FrameImage.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/sdl/SoftwareFrame.h"
#include <SDL.h>
#include <cmath>
#include <cstdlib>

namespace engine::sdl {

// A variable that is set but empty counts as not set.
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
    // Noted as soon as the start succeeded, so the destructor balances it even when a later step
    // fails.
    videoStarted = true;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE);
    if (!window) {
        Log::Error(std::string("No window: ") + SDL_GetError());
        return false;
    }
    // The graphics card when there is one, waiting for the display's refresh; else SDL's software
    // renderer, which draws alike.
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error(std::string("No window renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        window = nullptr;
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        rendererName = info.name ? info.name : "";
    }
    // Mouse points arrive in frame pixels however the window is stretched.
    SDL_RenderSetLogicalSize(renderer, width, height);
    if (software) {
        softwareFrame = std::make_unique<SoftwareFrame>(width, height);
        shownFrame =
            SDL_CreateTexture(renderer, SdlDrawer::kFormat, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!softwareFrame->Ready() || !shownFrame) {
            Log::Error(std::string("No window frame: ") + SDL_GetError());
            return false;
        }
    } else {
        drawer = std::make_unique<SdlDrawer>(renderer);
    }
    // A watch is told of events as they are queued, apart from the polling that takes them off.
    // The destructor must remove it, since it holds `this`.
    SDL_AddEventWatch(&SdlWindow::Watch, this);
    watching = true;
    // Typed text arrives as text events beside the key events, for the name window.
    SDL_StartTextInput();
    Log::Info("Window drawn by SDL's " + rendererName + " renderer" + (vsync ? " with vsync" : ""));
    return true;
}

int SdlWindow::Watch(void* self, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT) {
        switch (event->window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            static_cast<SdlWindow*>(self)->stale = true;
            break;
        default:
            break;
        }
    } else if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET) {
        // What was drawn may be lost after a reset, so the next Show has to draw even an unchanged
        // list.
        static_cast<SdlWindow*>(self)->stale = true;
    }
    return 0;
}

// Leaves the frame unpresented: Show and Capture present it themselves, which lets Capture read it
// first.
void SdlWindow::DrawAndCopy(const DrawList& list) {
    if (softwareFrame) {
        softwareFrame->Draw(list);
        SDL_UpdateTexture(shownFrame, nullptr, softwareFrame->Pixels(), softwareFrame->Pitch());
        // The clear also blackens the bars beside the picture when the window's shape differs from
        // the frame's.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, shownFrame, nullptr, nullptr);
    } else {
        drawer->Draw(list);
    }
}

// True only when a new picture was presented; false without a renderer or when the window already
// shows this list.
bool SdlWindow::Show(const DrawList& list) {
    if (!renderer) return false;
    if (!stale && list.Hash() == shown) return false;
    DrawAndCopy(list);
    SDL_RenderPresent(renderer);
    shown = list.Hash();
    stale = false;
    return true;
}

bool SdlWindow::Capture(const DrawList& list, FrameImage& frame) {
    if (!renderer) return false;
    DrawAndCopy(list);
    bool read = true;
    if (softwareFrame) {
        // The window shows this picture scaled; the picture itself is what a player sees.
        softwareFrame->Read(frame);
    } else {
        // What the window shows of the frame (its letterboxed area), in the window's own pixels.
        SDL_Rect viewport;
        // The viewport comes in logical units, so it is multiplied by the scale. A 640 x 360 frame
        // in a 1280 x 960 window has scale 2 and is read as 1280 x 720, without the bars.
        SDL_RenderGetViewport(renderer, &viewport);
        float sx = 1.0f, sy = 1.0f;
        SDL_RenderGetScale(renderer, &sx, &sy);
        int w = static_cast<int>(std::lround(static_cast<float>(viewport.w) * sx));
        int h = static_cast<int>(std::lround(static_cast<float>(viewport.h) * sy));
        if (w <= 0 || h <= 0) {
            w = list.Width();
            h = list.Height();
        }
        frame.Resize(w, h);
        // The size is checked before the read, which writes h rows of w * 4 bytes and would run
        // past a smaller buffer.
        read = frame.Width() == w && frame.Height() == h &&
               SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame.MutablePixels().data(),
                                    w * 4) == 0;
        if (!read) Log::Error(std::string("The window's picture could not be read: ") + SDL_GetError());
        for (size_t i = 3; i < frame.MutablePixels().size(); i += 4)
            frame.MutablePixels()[i] = 255;
    }
    // Presented only after the read, because the back buffer's contents are not dependable once it
    // has been presented.
    SDL_RenderPresent(renderer);
    shown = list.Hash();
    stale = false;
    return read;
}

SdlWindow::SdlWindow() = default;

SdlWindow::~SdlWindow() {
    // The watch goes first, so no event reaches an object being taken apart. The drawer and the
    // shown texture go before the renderer their textures belong to, and the renderer before its
    // window.
    if (watching) SDL_DelEventWatch(&SdlWindow::Watch, this);
    if (window) SDL_StopTextInput();
    drawer.reset();
    softwareFrame.reset();
    if (shownFrame) SDL_DestroyTexture(shownFrame);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

} // namespace engine::sdl
