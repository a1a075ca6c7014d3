#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Object;

// A camera placement the brain may take: the live one is the enabled one with the highest
// priority, and among equals the one enabled last. With a follow target it moves its own object
// after the target, damped per axis (y is the framing's vertical damping); noise shakes only the
// view, not its object.
class VirtualCamera final : public Component {
public:
    int priority = 10;
    Ref<Object> follow;
    Vector3 damping{1.0f, 1.0f, 1.0f}; // seconds to close most of the gap, per axis; 0 snaps
    Vector3 trackedObjectOffset;
    float cameraDistance = 10.0f; // the view sits this far in front of the target (towards -z)
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float amplitudeGain = 0.0f; // noise, in units
    float frequencyGain = 1.0f; // noise, in cycles per second
    // Keeps the view inside a box of the world (a room smaller than the view is centred in it), so
    // a small room never shows mostly the dark outside while the target stands in a corner.
    bool confined = false;
    Vector2 confineMin;
    Vector2 confineMax;

    void SetFollow(Object* target);
    // Where the view is now: the object's place with the noise on top.
    Vector3 StatePosition() const { return GetTransform().Position() + noiseOffset; }
    // Where the view is now for a screen of this aspect, held inside the confining box when set.
    Vector3 ViewPosition(float aspect) const;
    long long ActivationStamp() const { return activationStamp; }
    bool IsLive() const;

    // Moves after the follow target and the noise on by dt; the rig system calls it each late frame.
    void UpdateState(float dt);

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    Vector3 FollowGoal() const;

    Vector3 noiseOffset;
    float noiseTime = 0.0f;
    long long activationStamp = 0;
};

} // namespace engine
