/*
 * Converts points between world, viewport and screen space for an orthographic view, and holds the
 * full-screen passes waiting for the camera's next frame. The screen conversions scale by the
 * pixel size and hand the rest to the viewport ones, which scale by the half extents and apply the
 * transform or its inverse. RenderSystem reads the same pixel sizes and empties the pass queue as
 * it renders.
 */
#include "engine/render/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include <utility>

namespace engine {

Camera* Camera::Main() {
    if (!Runtime::HasCurrent()) return nullptr;
    for (Object* o : Runtime::Current().FindAllWithTag("MainCamera"))
        for (Camera* c : o->GetComponents<Camera>())
            if (c->IsActiveAndEnabled()) return c;
    return nullptr;
}

void Camera::SetPixelSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("Camera pixel size must be positive; kept " + std::to_string(pixelWidth) + " x " +
                         std::to_string(pixelHeight) + ".",
                     &GetObject());
        return;
    }
    pixelWidth = width;
    pixelHeight = height;
}

int Camera::PixelWidth() const {
    return targetTexture && targetTexture->Width() > 0 ? targetTexture->Width() : pixelWidth;
}

// A target texture's size wins only when positive, so this never returns zero and Aspect can
// divide by it.
int Camera::PixelHeight() const {
    return targetTexture && targetTexture->Height() > 0 ? targetTexture->Height() : pixelHeight;
}

float Camera::Aspect() const {
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

// Viewport 0 to 1 spans the view: with size 5 on a 1920 x 1080 screen, (1, 1) becomes local (8.89,
// 5) before rotation and position are applied.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * Aspect();
    Vector3 local{(viewport.x * 2.0f - 1.0f) * halfWidth, (viewport.y * 2.0f - 1.0f) * halfHeight,
                  viewport.z};
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = GetTransform();
    Vector3 local = Quaternion::Inverse(t.Rotation()) * (world - t.Position());
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * Aspect();
    // A zero view height would divide by zero below, so the point maps to the centre and keeps its
    // depth.
    if (halfHeight == 0.0f) return {0.5f, 0.5f, local.z};
    return {local.x / halfWidth * 0.5f + 0.5f, local.y / halfHeight * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint({screen.x / static_cast<float>(PixelWidth()),
                                 screen.y / static_cast<float>(PixelHeight()), screen.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(PixelWidth()), v.y * static_cast<float>(PixelHeight()), v.z};
}

void Camera::Render() {
    if (!targetTexture) {
        Log::Warning("Camera.Render needs a target texture; nothing drawn.", &GetObject());
        return;
    }
    GetRuntime().GetSystem<RenderSystem>().Draw(*this, *targetTexture);
}

void Camera::EnqueuePass(FullScreenPass pass) {
    if (!pass.execute) {
        Log::Warning("Full-screen pass '" + pass.name + "' has nothing to run; not queued.", &GetObject());
        return;
    }
    queued.push_back(std::move(pass));
}

std::vector<FullScreenPass> Camera::TakeQueuedPasses() {
    // Leaves an empty queue behind, so a pass queued while the taken ones run waits for the next
    // frame.
    return std::exchange(queued, {});
}

} // namespace engine
