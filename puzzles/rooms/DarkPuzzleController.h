#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Object;
}

// The dark room: the light mask around the hero grows while he stands in a firefly light and
// shrinks when he leaves it.
class DarkPuzzleController final : public engine::Component {
public:
    float RadioLight = 1.0f; // the mask's full radius
    float growTimer = 1.0f;
    float shinkTimer = 1.0f;
    engine::Ref<engine::Object> lightMask; // scaled uniformly to the radius
    engine::Ref<engine::Object> fairies;   // the hero's fairies, switched on when the mask grows

    float CurrentRadius() const { return radius; }

    void GrowkMask();
    void ShrinkMask();

protected:
    void OnDeactivate() override;

private:
    engine::Routine ChangeMask(float from, float to, float seconds);
    void ApplyRadius(float value);

    engine::RoutineSlot maskChange; // a running change is replaced
    float radius = 0.0f;
};
