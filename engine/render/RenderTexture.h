#pragma once
#include "engine/render/Texture.h"
#include <memory>

namespace engine {

// A texture a camera renders into. The pixels are made on creation and kept until released.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 24);

    int Depth() const { return depth; }
    bool IsCreated() const { return created; }
    void Create();
    void Release();

    // A fresh texture for a short use, handed back with ReleaseTemporary.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 0);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);

private:
    int requestedWidth;
    int requestedHeight;
    int depth;
    bool created = false;
};

} // namespace engine
