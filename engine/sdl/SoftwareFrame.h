#pragma once
#include <memory>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine::sdl {

class DrawList;
class FrameImage;
class SdlDrawer;

// A frame drawn without a window: SDL's software renderer on a surface of the frame's size, the same
// renderer a window without a graphics card uses, so a headless screenshot shows what a player sees.
class SoftwareFrame {
public:
    SoftwareFrame(int width, int height);
    ~SoftwareFrame();
    SoftwareFrame(const SoftwareFrame&) = delete;
    SoftwareFrame& operator=(const SoftwareFrame&) = delete;

    bool Ready() const { return renderer != nullptr; }
    int Width() const { return width; }
    int Height() const { return height; }
    void Draw(const DrawList& list);
    // Copies the picture into the frame, which takes this size.
    void Read(FrameImage& frame) const;
    SdlDrawer* Drawer() { return drawer.get(); }
    // The picture as drawn: rows of Width() RGBA pixels, `Pitch()` bytes apart.
    const void* Pixels() const;
    int Pitch() const;

private:
    int width;
    int height;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlDrawer> drawer;
};

} // namespace engine::sdl
