#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "player/HeroHold.h"

namespace engine {
class Object;
}

// A camera pan from the hero to the broken mountain bridge and the cascade and back, when a quest
// shows the broken bridge.
class FocusBrokenBridgeEvent final : public engine::Component {
public:
    static constexpr const char* HeroKey = "focusbrokenbridge";

    engine::Vector3 pointCameraToLook;
    engine::Vector3 pointCascade;
    engine::Vector3 startPos;             // the camera's place when the pan starts
    engine::Ref<engine::Object> player;   // the hero's object
    engine::Ref<engine::Object> vCamLook; // the camera object it moves

    bool IsPanning() const { return pan.IsRunning(); }

    void ActivatePan();

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Routine Pan();
    engine::Routine MoveCamera(engine::Vector3 from, engine::Vector3 to, float seconds);
    void HoldFrame();
    void EndPan();

    engine::Subscription showBridge;
    engine::RoutineSlot pan;
    HeroHold hold{HeroKey};
};
