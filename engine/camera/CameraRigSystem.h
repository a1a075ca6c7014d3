#pragma once
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include <vector>

namespace engine {

class VirtualCamera;

// Picks the live virtual camera and, after the late frame calls, moves the virtual cameras and then
// every enabled brain.
class CameraRigSystem final : public System {
public:
    using System::System;

    void Register(VirtualCamera& camera);
    void Unregister(VirtualCamera& camera);
    long long NextActivationStamp() { return ++activations; }

    // Enabled and active with the highest priority; the most recently enabled wins a tie.
    VirtualCamera* LiveCamera() const;

    int Order() const override { return 50; }
    void OnLateFrame() override;

private:
    std::vector<Ref<VirtualCamera>> cameras;
    long long activations = 0;
};

} // namespace engine
