#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class SpriteRenderer;
} // namespace engine

// One floor plate of a fire pattern: as its pattern shows, it glows up as a warning, stays lit,
// then bursts into flames; hidden, it goes out.
class FirePlate final : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> plateRenderer;
    engine::Ref<engine::Object> fireObject;
    float fadeInDuration = 0.5f;

    void StartFire();

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Routine Warn();

    engine::RoutineSlot warning;
};
