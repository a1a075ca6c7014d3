/*
 * Keeps size and storage apart: the constructor only notes the wanted size, Create allocates
 * zeroed pixels from it, and Release frees them so that a later Create can start again.
 */
#include "engine/render/RenderTexture.h"
#include "engine/core/Log.h"

namespace engine {

RenderTexture::RenderTexture(int w, int h, int depthBits)
    : requestedWidth(w), requestedHeight(h), depth(depthBits) {
    if (w <= 0 || h <= 0)
        Log::Warning("RenderTexture needs a positive size; " + std::to_string(w) + " x " + std::to_string(h) +
                     " gives an empty texture.");
    // Width and height are already set here while `pixels` stays empty until Create, so a reader
    // has to check IsCreated first.
    width = w > 0 ? w : 0;
    height = h > 0 ? h : 0;
}

void RenderTexture::Create() {
    if (created) return;
    Allocate(requestedWidth, requestedHeight);
    created = true;
}

void RenderTexture::Release() {
    pixels.clear();
    // clear() alone would keep the capacity.
    pixels.shrink_to_fit();
    created = false;
    MarkChanged();
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int w, int h, int depthBits) {
    auto texture = std::make_shared<RenderTexture>(w, h, depthBits);
    texture->name = "TempBuffer";
    texture->Create();
    return texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (texture) texture->Release();
}

} // namespace engine
