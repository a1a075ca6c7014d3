#pragma once
#include "content/art/kit/PixelCanvas.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
class Texture2D;
} // namespace engine

namespace content::art {

// Pixels per world unit of all the art: a tile is 20 pixels, the hero 30 pixels tall.
inline constexpr float PixelsPerUnit = 20.0f;

// Packs drawn frames into one texture, rows of frames with a clear pixel between them, and makes a
// sprite over each: its pivot given in the frame's own pixels (x from the left, y from the top).
class SpriteSheet {
public:
    explicit SpriteSheet(std::string sheetName, int maxWidth = 1024);

    void Add(std::string spriteName, PixelCanvas frame, Point pivot);
    // The texture and its sprites, in the order added.
    std::vector<std::shared_ptr<engine::Sprite>> Build() const;

private:
    struct Entry {
        std::string name;
        PixelCanvas frame;
        Point pivot;
    };

    std::string name;
    int maxWidth;
    std::vector<Entry> entries;
};

} // namespace content::art
