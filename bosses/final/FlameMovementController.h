#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include <vector>

namespace engine {
class Collider2D;
class SpriteRenderer;
} // namespace engine

// The final battle's wandering flame: it shows up at one of its spots, can be touched for a while,
// fades away and shows up at another spot, for as long as it is active.
class FlameMovementController final : public engine::Component {
public:
    static constexpr float FadeSeconds = 0.5f;

    std::vector<engine::Vector3> posToAppear; // at least two
    float inPosTime = 2.0f;
    engine::Ref<engine::Collider2D> col; // on only while it can be touched
    std::vector<engine::Ref<engine::SpriteRenderer>> rends;
    int currentPos = 0;

    engine::Routine FadeIn();
    engine::Routine FadeOut();

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Routine MoveToAnotherPosition();
    int DrawSpot();
    void SetAlpha(float alpha);
    void SetTouchable(bool on);
};
