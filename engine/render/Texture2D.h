#pragma once
#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderTexture;

enum class TextureFormat { RGBA32, RGB24 };

// A texture in memory that game code reads and writes, e.g. a camera image read back.
class Texture2D final : public Texture {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);

    TextureFormat Format() const { return format; }
    // Copies a rect of the source (bottom-left origin) to (destX, destY); parts outside either are
    // skipped. An RGB24 texture reads alpha as 1.
    void ReadPixels(const RenderTexture& source, Rect rect, int destX, int destY);
    // Takes every pixel at once: RGBA8, rows from the bottom up, width x height x 4 bytes. Data of
    // another size is refused with a warning and the pixels stay as they were.
    bool LoadRawTextureData(const std::vector<std::uint8_t>& rgba);
    // Pixels are drawn as they are at the next frame; this only marks them changed.
    void Apply() { MarkChanged(); }

private:
    TextureFormat format;
};

} // namespace engine
