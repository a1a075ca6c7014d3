/*
 * Fills a memory texture either from a whole byte array or from a rect of a render texture. Its
 * pixels are allocated on construction, so there is no separate create step.
 */
#include "engine/render/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include <string>

namespace engine {

Texture2D::Texture2D(int w, int h, TextureFormat f, bool /*mipChain*/) : format(f) {
    if (w <= 0 || h <= 0) Log::Warning("Texture2D needs a positive size; it is empty.");
    Allocate(w, h);
}

bool Texture2D::LoadRawTextureData(const std::vector<std::uint8_t>& rgba) {
    // A 2 x 2 texture takes exactly 16 bytes. Holding to this keeps the array in step with width
    // and height, which the pixel index relies on.
    if (rgba.size() != pixels.size()) {
        Log::Warning("Texture2D.LoadRawTextureData got " + std::to_string(rgba.size()) + " bytes for a " +
                     std::to_string(width) + " x " + std::to_string(height) + " texture; nothing loaded.");
        return false;
    }
    pixels = rgba;
    MarkChanged();
    return true;
}

void Texture2D::ReadPixels(const RenderTexture& source, Rect rect, int destX, int destY) {
    if (!source.IsCreated()) {
        Log::Warning("ReadPixels from a render texture that is not created; nothing read.");
        return;
    }
    const int x0 = Mathf::RoundToInt(rect.x), y0 = Mathf::RoundToInt(rect.y);
    const int w = Mathf::RoundToInt(rect.width), h = Mathf::RoundToInt(rect.height);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sx = x0 + x, sy = y0 + y;
            // Needed because GetPixel returns clear outside the source, which would overwrite
            // destination pixels that should stay. Places outside the destination are dropped by
            // SetPixel.
            if (sx < 0 || sy < 0 || sx >= source.Width() || sy >= source.Height()) continue;
            Color c = source.GetPixel(sx, sy);
            // Storage is four bytes per pixel in either format, so RGB24 is kept opaque here.
            if (format == TextureFormat::RGB24) c.a = 1.0f;
            SetPixel(destX + x, destY + y, c);
        }
}

} // namespace engine
