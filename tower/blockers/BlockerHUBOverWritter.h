#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <vector>

namespace engine {
class Object;
}
class Door;
class HubToBlockerRoomCutscene;
class TowerHubController;

// The hub's ways up and down on floors next to a blocker room: the way up of a floor with one after
// it is the blocker door, the way down of a floor with one before it leads back into the room. It
// follows every floor change of the hub (which comes twice: each check takes the repeat calmly).
class BlockerHUBOverWritter final : public engine::Component {
public:
    engine::Ref<HubToBlockerRoomCutscene> hubToBlockerController;
    engine::Ref<Door> nextBlockerDoor;
    std::vector<engine::Ref<engine::Object>> BlockerUpGateObjects, BlockerDownGateObjects;
    engine::Ref<TowerHubController> towerController;
    engine::Ref<engine::Object> heartDoorOpenerCol;
    std::vector<engine::Ref<engine::Object>> defaultUpGateObjects, defaultDownGateObjects;
    engine::Ref<engine::Object> defaultDownListener;
    engine::Ref<engine::Object> blockerObject;

    void CheckNextRoom();
    void CheckBlockerStatus();
    void BlockerDoorAlreadyOpen();
    void GoToDownFloor();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Subscription floorChanged;
};
