/*
 * Turns a follow target, a confining box and a shake into a camera position. Activation takes a
 * fresh stamp, joins the rig system and jumps to the target; each UpdateState then eases the
 * object towards FollowGoal and stores a new noise offset. ViewPosition combines the two without
 * changing either, so the box and the shake never feed back into the follow motion.
 */
#include "engine/camera/VirtualCamera.h"
#include "engine/camera/CameraRigSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include <algorithm>
#include <cmath>

namespace engine {

void VirtualCamera::SetFollow(Object* target) {
    follow = Ref<Object>(target);
}

void VirtualCamera::OnActivate() {
    CameraRigSystem& rig = GetRuntime().GetSystem<CameraRigSystem>();
    // Stamped before joining the list, so the rig system does not rank this camera by an earlier
    // activation.
    activationStamp = rig.NextActivationStamp();
    rig.Register(*this);
    // Taking the view starts on the target rather than trailing in from wherever the rig stood.
    if (follow) GetTransform().SetPosition(FollowGoal());
}

void VirtualCamera::OnDeactivate() {
    noiseOffset = {};
    if (CameraRigSystem* rig = GetRuntime().FindSystem<CameraRigSystem>()) rig->Unregister(*this);
}

bool VirtualCamera::IsLive() const {
    const CameraRigSystem* rig = GetRuntime().FindSystem<CameraRigSystem>();
    return rig && rig->LiveCamera() == this;
}

Vector3 VirtualCamera::ViewPosition(float aspect) const {
    Vector3 at = GetTransform().Position();
    if (confined) {
        auto hold = [](float value, float low, float high, float half) {
            // A box no larger than the view leaves no room to clamp in. With half at 5, a box from
            // -10 to 10 holds the centre within -5 to 5, while one from 0 to 8 gives 4.
            if (high - low <= 2.0f * half) return (low + high) * 0.5f;
            return std::clamp(value, low + half, high - half);
        };
        at.x = hold(at.x, confineMin.x, confineMax.x, orthographicSize * aspect);
        at.y = hold(at.y, confineMin.y, confineMax.y, orthographicSize);
    }
    return at + noiseOffset;
}

// Needs a follow target: it is dereferenced unchecked, so callers test it first.
Vector3 VirtualCamera::FollowGoal() const {
    Vector3 target = follow->transform.Position() + trackedObjectOffset;
    return {target.x, target.y, target.z - cameraDistance};
}

void VirtualCamera::UpdateState(float dt) {
    if (follow && dt > 0.0f) {
        Vector3 goal = FollowGoal();
        Vector3 now = GetTransform().Position();
        // Exponential approach that closes 99% of the gap in `damping` seconds, frame-rate independent.
        auto axis = [dt](float from, float to, float seconds) {
            if (!(seconds > 0.0f)) return to;
            // With 1 second of damping and dt 0.5 the factor is about 0.1, so a gap of 10 shrinks
            // to 1.
            return to + (from - to) * std::exp(-4.60517f * dt / seconds);
        };
        GetTransform().SetPosition(
            {axis(now.x, goal.x, damping.x), axis(now.y, goal.y, damping.y), axis(now.z, goal.z, damping.z)});
    } else if (follow) {
        GetTransform().SetPosition(FollowGoal());
    }
    if (amplitudeGain != 0.0f) {
        noiseTime += dt * frequencyGain;
        // Two incommensurate sines per axis: a shake that does not repeat visibly.
        const float t = noiseTime * 2.0f * Mathf::PI;
        // The weights 0.6 and 0.4 add up to 1, which bounds each axis by amplitudeGain.
        noiseOffset = Vector3{std::sin(t * 1.0f) * 0.6f + std::sin(t * 2.37f) * 0.4f,
                              std::sin(t * 1.31f + 1.7f) * 0.6f + std::sin(t * 2.93f + 0.4f) * 0.4f, 0.0f} *
                      amplitudeGain;
    } else {
        noiseOffset = {};
    }
}

} // namespace engine
