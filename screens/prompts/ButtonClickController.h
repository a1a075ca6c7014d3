#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

// A button's bounce on click: a short punch of its scale, at most one a second. Clicks in that second
// still click the button.
class ButtonClickController final : public engine::Component {
public:
    static constexpr float PunchSeconds = 0.3f;
    static constexpr float RestSeconds = 1.0f;
    static constexpr float Punch = -0.3f;

    bool watingDone = true; // a bounce may start

    void OnClick();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine Rest();

    engine::Subscription clicked;
    engine::RoutineSlot resting;
};
