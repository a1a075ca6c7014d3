#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleSystem;
}
class NPCFollower;

// Splashes at the feet of the hero and the companion while they wade through a shallow-water area.
// The systems hang under them while the area lives and go with it.
class SplashesOnWater final : public engine::Component {
public:
    static constexpr float LookUpDelay = 0.5f;

    engine::Ref<engine::ParticleSystem> leftSplashPlayer;
    engine::Ref<engine::ParticleSystem> rightSplashPlayer;
    engine::Ref<engine::ParticleSystem> leftSplashCompanion;
    engine::Ref<engine::ParticleSystem> rightSplashCompanion;
    engine::Ref<engine::Object> player; // the hero's object
    engine::Ref<NPCFollower> companion;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine Attach();
};
