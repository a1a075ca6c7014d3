#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <vector>

namespace engine {
class Object;
}

// Switches a scene's objects with the lakes' state each time it wakes; at the village bridge the
// first time after the lakes open, a look at the new water.
class CheckIfLakesActivated final : public engine::Component {
public:
    static constexpr const char* HeroKey = "checklakesactive";

    std::vector<engine::Ref<engine::Object>> objsToEnable;
    std::vector<engine::Ref<engine::Object>> objsToDisable;
    bool isVillageBridge = false;
    engine::Ref<engine::Object> highlightCam;

    bool IsHighlighting() const { return highlight.IsRunning(); }

    void CheckIfLakesUnlocked();
    void UnlockLakes();

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Routine Highlight();

    engine::RoutineSlot highlight;
    HeroHold hold{HeroKey};
};
