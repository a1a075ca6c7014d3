#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class ParticleSystem;
class Transform;
} // namespace engine
class LookAtTarget;

// The hook's looks: floating or submerged, its shadow under the water and its splashes.
class Hook final : public engine::Component {
public:
    engine::Event<> FirstContantReceived;
    engine::Ref<engine::Object> hookInside;  // submerged picture
    engine::Ref<engine::Object> hookOutside; // floating picture
    engine::Ref<engine::ParticleSystem> hookShadow;
    engine::Ref<engine::ParticleSystem> bigSplash;
    engine::Transform* hookBase = nullptr;
    engine::Ref<LookAtTarget> lookAtComponent;

    void Submerge(bool submerged);
    void FirstContact();
    void Pulled();
    void HideShadow();
    void Hide();
    void Dragging();

protected:
    void OnStart() override;
};
