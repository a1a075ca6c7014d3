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

// A bench with its own camera: the hero sits down on it and gets up on the first input after.
class BenchSitting final : public engine::Component {
public:
    static constexpr const char* SitSound = "LV_00_ZAD_SIT";
    static constexpr float SitSeconds = 0.5f;
    // Keeps the input that made the hero sit from making him stand.
    static constexpr float InputDelaySeconds = 0.5f;

    std::shared_ptr<GameData> gameData;
    engine::Transform* sitPoint = nullptr; // a child of the bench
    engine::Ref<engine::Object> benchCamera;
    engine::AnimationCurve sitCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    void PlayerSit();
    void InputReceived();

protected:
    void OnDeactivate() override;

private:
    engine::Routine SubscribeToInput();

    engine::Subscription anyInput;
    engine::RoutineSlot subscribeToInput;
    bool heroSeated = false; // only so a bench that goes away mid-sit still stands the hero up
};
