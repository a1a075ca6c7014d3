#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/FullScreenPass.h"
#include <memory>
#include <vector>

namespace engine {

class RenderTexture;

// An orthographic view of the scene. Screen points are in pixels from the bottom-left corner; with
// a target texture the screen is that texture. The headless backend has no window, so its pixel
// size is set by hand (1920 x 1080 by default).
class Camera final : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5.0f; // half the view height in units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    unsigned cullingMask = 0xFFFFFFFFu;
    std::shared_ptr<RenderTexture> targetTexture;

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* Main();

    void SetPixelSize(int width, int height);
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;

    // Draws the view into the target texture now; a warning without one.
    void Render();
    // Runs in this camera's next frame only, at the pass's point.
    void EnqueuePass(FullScreenPass pass);
    std::vector<FullScreenPass> TakeQueuedPasses();

private:
    int pixelWidth = 1920;
    int pixelHeight = 1080;
    std::vector<FullScreenPass> queued;
};

} // namespace engine
