#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <vector>

namespace engine {
class Object;
}
class BehavioursHandler;

// The half-sunk bridge: the earthquake song played beside it lifts its missing part out of the
// water, and the bears who mend it change to their next day.
class BridgeBearActivation final : public engine::Component {
public:
    engine::Ref<engine::Object> bridgePartBelowWater;
    engine::Ref<engine::Object> bridgePartToComplete;
    std::vector<engine::Ref<BehavioursHandler>> behavioursToChange;
    float startDelaySeconds = 0.5f;

    bool IsListening() const { return earthquake.IsConnected(); }

    void OnPlayerEntered();
    void OnPlayerExit();
    void ActivateBridge();

protected:
    void OnStart() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    engine::Routine CheckAtStart();
    void ShowComplete(bool complete);

    engine::Subscription earthquake;
    engine::RoutineSlot startCheck;
};
