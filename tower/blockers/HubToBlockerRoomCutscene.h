#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <vector>

namespace engine {
class Object;
}
class Door;
class Gate;
class TowerHubController;
class WayPoint;

// The walk into a blocker room: once the floor's statue has burst, the hero walks the path to the
// blocker door, the door opens and stays open in the floor's record, and the gate at the path's end
// sends him into the room.
class HubToBlockerRoomCutscene final : public engine::Component {
public:
    static constexpr float DoorOpensAfter = 0.5f;

    engine::Ref<TowerHubController> towerController;
    engine::Ref<engine::Object> focusCamera;
    engine::Ref<WayPoint> zadPath;
    engine::Ref<Door> doorData;
    engine::Ref<engine::Object> upGateToBlock; // hidden when the door opens
    engine::Ref<Gate> gateToActivate;
    std::vector<engine::Ref<engine::Object>> objectstoDisableWhileCutscene;
    bool isCutsceneSuscribed = false;
    bool isOnRoutine = false;

    // Arms the walk for the statue's burst.
    void SuscribeToTriggerEvent();
    // Disarms it: the floor changed, and another floor's statue must not start this floor's walk.
    void Unsuscribe();
    void RunCutScene();
    void ZadArrivedToPos();
    void SaveBlockerRoomStatus();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine OpenDoorRoutine();
    void GiveBackMenus();

    engine::Subscription exploded;
    engine::Subscription arrived;
    engine::RoutineSlot doorRoutine;
};
