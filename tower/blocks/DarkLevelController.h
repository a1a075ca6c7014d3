#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
}

// The dark rooms' HUD meter: one fill step per call, full after `maxTries`; emptied and hidden
// whenever the hero is outside the tower. Steps are not queued: a call during a step runs a second
// one over the same range, and both raise the bounds at their end.
class DarkLevelController final : public engine::Component {
public:
    static constexpr float PlacementDelay = 0.1f;

    float TimeToMove = 0.6f;
    float startValue = 0.0f;
    float EndValue = 0.2f;
    float maxTries = 5.0f;
    engine::AnimationCurve TimeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<engine::ui::Image> onSprite;
    engine::Ref<engine::ui::Image> offSprite;

    void UpdateDarkController();
    void RestartDarkController();
    void setUpDrakCounter();
    bool IsFull() const;
    float Fill() const;

protected:
    void OnStart() override;

private:
    engine::Routine Placement();
    engine::Routine Step();
    float StepSize() const { return maxTries > 0.0f ? 1.0f / maxTries : 1.0f; }
    void ShowImages(bool shown) const;

    engine::Subscription sceneLoaded;
};
