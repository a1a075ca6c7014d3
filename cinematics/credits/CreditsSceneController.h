#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/ui/WindowSession.h"
#include "player/HeroHold.h"

namespace engine {
class Object;
}
namespace engine::ui {
class RectTransform;
}

// The credits as a group laid out in the scene, scrolled up to its end position, with a fast
// forward; then the title, or the forest after the final battle.
class CreditsSceneController final : public engine::Component {
public:
    static constexpr const char* HeroKey = "CreditsScene";

    engine::Ref<engine::ui::RectTransform> credistGroupRectTransform;
    float initialSpeed = 60.0f;
    float maxSpeed = 300.0f;
    float finalYPosition = 0.0f;
    engine::Ref<engine::Object> _initialSelectedButton;
    float currentSpeed = 0.0f;
    bool isGoingFast = false;
    float endPause = 5.0f;

    void ToggleSpeed();
    void GoToCinamaticScene();
    bool Ended() const { return ended; }

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine Begin();
    engine::Routine Scroll();

    engine::RoutineSlot running;
    HeroHold hold{HeroKey};
    WindowSession maps{""}; // the interface's map alone: the hero is held by `hold` above
    bool ended = false;
};
