/*
 * Collects named frames, then lays them out in two passes: the first finds every frame's place and
 * the size of the whole, the second creates the texture, copies the pixels and cuts a sprite over
 * each place. Build changes nothing in the sheet, so each call makes a new texture, shared by the
 * sprites it returns.
 */
#include "content/art/kit/SpriteSheet.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include <algorithm>

namespace content::art {

namespace {
constexpr int Gap = 1; // keeps a neighbour's pixels out of a frame sampled at its very edge
}

SpriteSheet::SpriteSheet(std::string sheetName, int width) : name(std::move(sheetName)), maxWidth(width) {}

void SpriteSheet::Add(std::string spriteName, PixelCanvas frame, Point pivot) {
    entries.push_back({std::move(spriteName), std::move(frame), pivot});
}

std::vector<std::shared_ptr<engine::Sprite>> SpriteSheet::Build() const {
    // Shelf packing in the order added: frames of one clip sit side by side.
    struct Place {
        int x, y;
    };
    std::vector<Place> places;
    int x = Gap, y = Gap, shelf = 0, width = 0;
    for (const Entry& e : entries) {
        // The second test keeps a frame wider than the sheet from wrapping off an empty shelf; it
        // stays there and widens the texture. With maxWidth 64, frames 30 wide start at 1 and 32,
        // and a third would end past 64, so it wraps.
        if (x + e.frame.Width() + Gap > maxWidth && x > Gap) {
            x = Gap;
            y += shelf + Gap;
            shelf = 0;
        }
        places.push_back({x, y});
        x += e.frame.Width() + Gap;
        width = std::max(width, x);
        shelf = std::max(shelf, e.frame.Height());
    }
    const int height = y + shelf + Gap;
    auto texture = std::make_shared<engine::Texture2D>(std::max(width, 1), std::max(height, 1));
    texture->name = name;
    std::vector<std::shared_ptr<engine::Sprite>> out;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        const Place at = places[i];
        const int w = e.frame.Width(), h = e.frame.Height();
        // Texture rows run from the bottom up.
        const int bottom = height - at.y - h;
        for (int j = 0; j < h; ++j)
            for (int k = 0; k < w; ++k) {
                const Ink ink = e.frame.Get(k, j);
                if (!ink.IsClear()) texture->SetPixel(at.x + k, bottom + (h - 1 - j), ink.ToColor());
            }
        // The pivot becomes a fraction measured from the bottom: y = 15 in a frame 20 high gives 5
        // / 20 = 0.25. Empty frames take fixed values to avoid dividing by zero.
        const engine::Vector2 pivot{w > 0 ? e.pivot.x / static_cast<float>(w) : 0.5f,
                                    h > 0 ? (static_cast<float>(h) - e.pivot.y) / static_cast<float>(h)
                                          : 0.0f};
        auto sprite =
            engine::Sprite::Create(texture,
                                   engine::Rect(static_cast<float>(at.x), static_cast<float>(bottom),
                                                static_cast<float>(w), static_cast<float>(h)),
                                   pivot, PixelsPerUnit);
        sprite->name = e.name;
        out.push_back(std::move(sprite));
    }
    return out;
}

} // namespace content::art
