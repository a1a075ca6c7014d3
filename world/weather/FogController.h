#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include <memory>

namespace engine {
class Material;
}

// The overworld fog: one shared overlay material whose "_FogColor" alpha is the fog's opacity. The
// fog song fades it in, the composer's stop fades it out, always-night mode tints it purple. The
// material outlives the scene, so the component puts it back to clear grey when it goes.
class FogController final : public engine::Component {
public:
    static constexpr float FadeSeconds = 2.0f;
    static constexpr float FadeInRate = 0.4f; // alpha per second: 0.8 after the fade
    static constexpr float NightStartAlpha = 0.64f;
    static constexpr float SubscribeDelay = 0.5f;
    static constexpr engine::Color DefaultGrey{0.53f, 0.53f, 0.53f, 0.0f};
    static constexpr engine::Color NightPurple{0.247f, 0.117f, 0.45f, 0.0f};
    static int FogColorId();

    std::shared_ptr<engine::Material> material;
    bool isActive = false;
    engine::RoutineHandle FadeInRoutine;
    engine::RoutineHandle FadeOutRoutine;

    void Activate();
    void Deactivate();
    void ActivateAlwaysNightEnabledFog();
    void GoToDefault();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine Subscribe();
    engine::Routine FadeIn(std::shared_ptr<engine::Material> target);
    engine::Routine FadeOut(std::shared_ptr<engine::Material> target);
    void Write(engine::Material& target, engine::Color color);
    void SetAlpha(engine::Material& target, float alpha);

    engine::Subscription fogOn;
    engine::Subscription fogOff;
    engine::Subscription nightModeOff;
};
