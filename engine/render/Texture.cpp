/*
 * Stores images as four bytes per pixel and tracks their identity and changes. A serial is drawn
 * once per object, while the version moves whenever a method here alters existing pixels. Reads
 * and writes outside the image are harmless: they give clear or do nothing.
 */
#include "engine/render/Texture.h"
#include "engine/core/Mathf.h"
#include <algorithm>
#include <atomic>

namespace engine {

namespace {
std::uint8_t ToByte(float v) {
    // Clamping comes first because a value above 255 would wrap in the cast; 0.2 becomes 51 and
    // 2.0 becomes 255.
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f));
}

std::uint64_t NextSerial() {
    // Atomic so that textures made on different threads get different numbers; relaxed order is
    // enough, as only uniqueness counts.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
} // namespace

Texture::Texture() : serial(NextSerial()) {}

Texture::Texture(const Texture& other)
    : Resource(other), width(other.width), height(other.height), pixels(other.pixels), serial(NextSerial()) {}

Texture& Texture::operator=(const Texture& other) {
    if (this == &other) return *this;
    Resource::operator=(other);
    width = other.width;
    height = other.height;
    pixels = other.pixels;
    // The target keeps its own serial, so only the version shows that its contents were replaced.
    MarkChanged();
    return *this;
}

void Texture::Allocate(int w, int h) {
    width = Mathf::Clamp(w, 0, 8192);
    height = Mathf::Clamp(h, 0, 8192);
    // Zero bytes mean transparent black. The product is taken in size_t and peaks at 8192 x 8192 x
    // 4, or 268435456 bytes.
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u, 0);
    MarkChanged();
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    // With width 4, pixel (1, 2) starts at (2 * 4 + 1) * 4 = 36.
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4u;
    return {pixels[i] / 255.0f, pixels[i + 1] / 255.0f, pixels[i + 2] / 255.0f, pixels[i + 3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4u;
    pixels[i] = ToByte(c.r);
    pixels[i + 1] = ToByte(c.g);
    pixels[i + 2] = ToByte(c.b);
    pixels[i + 3] = ToByte(c.a);
    MarkChanged();
}

void Texture::Fill(Color c) {
    const std::uint8_t texel[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    for (size_t i = 0; i + 3 < pixels.size(); i += 4)
        std::copy_n(texel, 4, pixels.begin() + static_cast<std::ptrdiff_t>(i));
    MarkChanged();
}

} // namespace engine
