/*
 * Runs the cameras once per late frame in a fixed order: drop empty references, update the active
 * virtual cameras, pick the live one, then hand it to each active brain. Brains therefore read
 * camera states already updated this frame.
 */
#include "engine/camera/CameraRigSystem.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Runtime.h"
#include <algorithm>

namespace engine {

void CameraRigSystem::Register(VirtualCamera& camera) {
    for (const Ref<VirtualCamera>& c : cameras)
        if (c.Get() == &camera) return;
    cameras.emplace_back(camera);
}

void CameraRigSystem::Unregister(VirtualCamera& camera) {
    for (Ref<VirtualCamera>& c : cameras)
        if (c.Get() == &camera) c.Reset();
}

// The highest priority wins, and on a tie the larger activation stamp; null when no camera is
// active.
VirtualCamera* CameraRigSystem::LiveCamera() const {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& ref : cameras) {
        VirtualCamera* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        if (!best || c->priority > best->priority ||
            (c->priority == best->priority && c->ActivationStamp() > best->ActivationStamp()))
            best = c;
    }
    return best;
}

void CameraRigSystem::OnLateFrame() {
    std::erase_if(cameras, [](const Ref<VirtualCamera>& c) { return !c; });
    const TimeState& time = runtime.GetTime();
    // Walks a copy, so a camera registered or unregistered during UpdateState cannot invalidate
    // the loop.
    for (const Ref<VirtualCamera>& ref : std::vector<Ref<VirtualCamera>>(cameras))
        if (VirtualCamera* c = ref.Get(); c && c->IsActiveAndEnabled()) c->UpdateState(time.deltaTime);
    VirtualCamera* live = LiveCamera();
    for (CameraBrain* brain : runtime.FindObjectsOfType<CameraBrain>())
        if (brain->IsActiveAndEnabled())
            brain->UpdateBrain(live, brain->ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime);
}

} // namespace engine
