#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/CoreFwd.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <memory>

namespace engine {
class Transform;
}
class GameData;

// A seat with an optional close-up camera. It takes one sitter at a time; standing up follows the
// first input after sitting down, or the scene's call when waitPlayerInput is off.
class SittingArea final : public engine::Component {
public:
    static constexpr const char* MainCameraTag = "PrincipalVCam";
    static constexpr float InputDelaySeconds = 0.5f;

    std::shared_ptr<GameData> gameData;
    engine::Transform* sitPoint = nullptr; // a child of the seat
    engine::AnimationCurve sitCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<engine::Object> closeUpCamera; // optional
    float sitDownDuration = 0.5f;
    bool isPlayerSeated = false;
    bool waitPlayerInput = true;

    void PlayerSit();
    void InputReceived() { StandUp(); }
    void StandUp();

protected:
    void OnDeactivate() override;

private:
    engine::Routine SubscribeToInput();
    void StandHeroUp();

    engine::Subscription anyInput;
    engine::RoutineSlot subscribeToInput;
};
