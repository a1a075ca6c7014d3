#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <vector>

namespace engine {
class ParticleSystem;
}

// The scene's wind streaks and leaves, played by the wind song until the composer's stop event.
class WindController final : public engine::Component {
public:
    static constexpr float SubscribeDelay = 0.5f;

    std::vector<engine::Ref<engine::ParticleSystem>> windParticles;

    void Activate();
    void Deactivate();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine Subscribe();

    engine::Subscription windOn;
    engine::Subscription windOff;
};
