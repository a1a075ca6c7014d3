#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <vector>

namespace engine {
class Animator;
class Object;
} // namespace engine
class CoronyaEventTrigger;
class NPCController;

// The cascade below the broken rocks: the earthquake song played beside it sets the water running,
// with a look at the cascade and then at the bridge.
class ActivateCascade final : public engine::Component {
public:
    static constexpr const char* HeroKey = "activatecascade";

    engine::Ref<engine::Animator> animCascade;
    engine::Ref<engine::Object> cameraCascade;
    engine::Ref<engine::Object> cameraBridge;
    std::vector<engine::Ref<engine::Object>> objsToEnable;
    std::vector<engine::Ref<engine::Object>> objsToDisable;
    engine::Ref<CoronyaEventTrigger> coronyaEvent;
    engine::Ref<NPCController> bearPeteController;
    float startDelaySeconds = 0.5f;

    bool IsListening() const { return earthquake.IsConnected(); }
    bool IsRunning() const { return sequence.IsRunning(); }

    void OnPlayerEntered();
    void OnPlayerExit();
    void ActivateLakes();
    void ActivateObjs();

protected:
    void OnStart() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    engine::Routine CheckAtStart();
    engine::Routine Cascade();

    engine::Subscription earthquake;
    engine::RoutineSlot startCheck;
    engine::RoutineSlot sequence;
    HeroHold hold{HeroKey};
};
