#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <vector>

namespace engine {
class Object;
}

class HouseTimeController;

// Dresses a scene for the story's always-night mode: its houses held open, its night objects on
// and its day objects off; the hub's end of the mode undresses it.
class AlwaysNightMode final : public engine::Component {
public:
    static constexpr float SubscribeDelay = 0.3f;

    std::vector<engine::Ref<engine::Object>>
        objsToEnable; // the first entry's children, not itself, are undone
    std::vector<engine::Ref<engine::Object>> objsToDisable;
    std::vector<engine::Ref<HouseTimeController>> houseTimeControllers;
    engine::Ref<engine::Object> ezraNPCToDisable; // switched on in the mode, left on when it ends

    void ActivateAlwaysNightMode();
    void Reset();

protected:
    void OnActivate() override;
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine SubscribeLater();

    engine::Subscription nightModeDisabled;
};
