#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class ParticleSystem;
}

// Particle rain with its ambient sound, started by the rain song and stopped by the composer's stop
// event. The second layer and the ripples follow when the scene places them under the main rain.
class RainController final : public engine::Component {
public:
    static constexpr const char* RainSound = "LV_00_AMB_RAIN_01";
    static constexpr float SubscribeDelay = 0.5f;

    bool rainActive = false;
    // Authoring values: the scene builder applies them to the systems; the running game never does.
    bool ripplesActive = false;
    engine::Vector3 scaleRain;
    engine::Vector3 scaleRipples;
    float rainOpacity = 1.0f;
    float ripplesOpacity = 1.0f;
    engine::Ref<engine::ParticleSystem> rain;
    engine::Ref<engine::ParticleSystem> rain2;
    engine::Ref<engine::ParticleSystem> ripples;

    void StartRaining();
    void StopRaining();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine Subscribe();

    engine::Subscription rainOn;
    engine::Subscription rainOff;
};
