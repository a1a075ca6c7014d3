#pragma once
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include <vector>

namespace engine {

class Animator;

// Steps every enabled, active animator once per frame, after the frame calls, so that their
// transitions run and their events reach the object's handlers.
class AnimationSystem final : public System {
public:
    using System::System;

    void Register(Animator& animator);
    void Unregister(Animator& animator);
    void OnFrame() override;

private:
    std::vector<Ref<Animator>> animators; // in activation order
};

} // namespace engine
