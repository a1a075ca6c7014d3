#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include "tower/hub/HeartDoorRules.h"
#include <string_view>
#include <vector>

namespace engine {
class Collider2D;
class Object;
} // namespace engine
class CollisionListener;
class Door;
class SpriteNumber;
class TowerHubController;
class TweenGroup;

// The heart door of the hub's floor: shut until the player has the hearts and the floor's statue is
// broken; its first opening plays a short sequence, remembered in the save, and later visits show it
// open at once.
class TowerHeartsDoorContoller final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "towerheartsdoor";
    static constexpr std::string_view OpenSound = "LV_00_TOWER_LOAD_HEART_DOOR";

    engine::Ref<engine::Object> NextRoomDoor, HeartDoor, heartReq;
    engine::Ref<engine::Object> LineEffect;
    engine::Ref<Door> heartDoorController;
    engine::Ref<SpriteNumber> textQntScen; // the hearts needed, on the door's sign
    engine::Ref<TowerHubController> hubcontroller;
    engine::Ref<engine::Object> triggetCutscen;
    engine::Ref<CollisionListener> checkDoorListener;
    engine::Ref<engine::Object> cameraScene;
    engine::Ref<TweenGroup> maskHeart;
    std::vector<HeartDoorRules::HeartDoors> doorsConditions;
    int currentHeartsDoor = 0;
    bool canOpenDoor = false;
    int doorConditionIndex = 0;

    // Sets the door up for the floor; false when the floor has no heart door.
    bool SetUpElements(int currIndex, bool OpenDoor);
    void CheckToOpenDoor();
    bool IsOpening() const { return opening.IsRunning(); }

protected:
    void OnStart() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    void SetUpHeartDoor();
    void OpenDoor();
    bool Allowed() const;
    engine::Routine OpeningSequence();

    HeroHold hold{HeroKey};
    engine::RoutineSlot opening;
    engine::Subscription entered;
};
