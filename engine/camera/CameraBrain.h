#pragma once
#include "engine/camera/CameraBlend.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

class VirtualCamera;

// Sits on the main camera and places it where the live virtual camera says, blending over
// defaultBlend when the live one changes. Disabled, it leaves the camera alone (for a shake that
// moves it by hand); enabled again, it takes the camera back.
class CameraBrain final : public Component {
public:
    CameraBlend defaultBlend;
    bool ignoreTimeScale = false;

    // The live camera changed: incoming (may be null), outgoing (may be null).
    Event<VirtualCamera*, VirtualCamera*> cameraActivated;

    VirtualCamera* ActiveVirtualCamera() const { return active.Get(); }
    bool IsBlending() const { return blending; }

    // Places the camera; the rig system calls it each late frame after moving the virtual cameras.
    void UpdateBrain(VirtualCamera* live, float dt);

protected:
    void OnActivate() override;

private:
    void Apply(Vector3 position, float size, float nearClip);

    Ref<VirtualCamera> active;
    bool hadActive = false;
    bool blending = false;
    float blendElapsed = 0.0f;
    CameraBlend blend;
    Vector3 fromPosition;
    float fromSize = 5.0f;
};

} // namespace engine
