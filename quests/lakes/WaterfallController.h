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
class NPCController;

// The rocks that block the waterfall: the earthquake song played beside them breaks them, opens the
// lakes and sends the bears back to their everyday life.
class WaterfallController final : public engine::Component {
public:
    static constexpr const char* HeroKey = "WaterfallBreaking";
    static constexpr const char* GuideEvent = "21";

    engine::Ref<engine::Object> rocksCameraObject;
    engine::Ref<engine::Animator> rocksAnimator;
    std::vector<engine::Ref<engine::Object>> objectsToEnable;
    std::vector<engine::Ref<engine::Object>> objectsToDisable;
    engine::Ref<NPCController> bearPeteController;
    bool canActivate = false;
    bool isEventSuscribed = false;

    bool IsBreaking() const { return sequence.IsRunning(); }

    void OnPlayerEnterZone();
    void OnPlayerExitZone();
    void ActivateCascade();
    void ActivateObjects();

protected:
    void OnStart() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    engine::Routine Breaking();
    void Unsubscribe();
    void GiveBackTheScreen();

    engine::Subscription earthquake;
    engine::RoutineSlot sequence;
    HeroHold hold{HeroKey};
    bool screenTaken = false; // HUD, pause and bag hidden by the sequence
    bool faded = false;       // the fader covers the screen
};
