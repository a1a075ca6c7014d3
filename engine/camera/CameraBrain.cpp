#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraRigSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include <cmath>

namespace engine {

namespace {

// Two views that share no part of the world: a blend between them would pass over whatever lies
// between, most often empty space, so the brain cuts instead.
bool ViewsOverlap(Vector3 a, float aSize, Vector3 b, float bSize, float aspect) {
    const float across = (aSize + bSize) * aspect;
    const float up = aSize + bSize;
    return std::fabs(a.x - b.x) < across && std::fabs(a.y - b.y) < up;
}

} // namespace

void CameraBrain::OnActivate() {
    GetRuntime().GetSystem<CameraRigSystem>();
}

void CameraBrain::Apply(Vector3 position, float size, float nearClip) {
    GetTransform().SetPosition(position);
    if (Camera* camera = GetComponent<Camera>()) {
        camera->orthographicSize = size;
        camera->nearClipPlane = nearClip;
    }
}

void CameraBrain::UpdateBrain(VirtualCamera* live, float dt) {
    if (live != active.Get() || (!live && hadActive)) {
        VirtualCamera* outgoing = active.Get();
        const Camera* camera = GetComponent<Camera>();
        // Blend from where the camera stands now, so a change in the middle of a blend stays smooth.
        fromPosition = GetTransform().Position();
        fromSize = camera ? camera->orthographicSize : (live ? live->orthographicSize : 5.0f);
        blend = defaultBlend;
        blending = live && hadActive && blend.Weight(0.0f) < 1.0f &&
                   ViewsOverlap(fromPosition, fromSize, live->ViewPosition(camera ? camera->Aspect() : 1.0f),
                                live->orthographicSize, camera ? camera->Aspect() : 1.0f);
        blendElapsed = 0.0f;
        active = Ref<VirtualCamera>(live);
        hadActive = live != nullptr;
        cameraActivated.Invoke(live, outgoing);
    }
    if (!live) return;
    const Camera* camera = GetComponent<Camera>();
    Vector3 goal = camera ? live->ViewPosition(camera->Aspect()) : live->StatePosition();
    if (blending) {
        blendElapsed += dt;
        float w = blend.Weight(blendElapsed);
        if (w >= 1.0f) blending = false;
        Apply(Vector3::LerpUnclamped(fromPosition, goal, w),
              Mathf::LerpUnclamped(fromSize, live->orthographicSize, w), live->nearClipPlane);
        return;
    }
    Apply(goal, live->orthographicSize, live->nearClipPlane);
}

} // namespace engine
