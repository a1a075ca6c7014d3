#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/ui/WindowSession.h"
#include "tower/elevator/ElevatorRules.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Object;
class Sprite;
} // namespace engine
class ShakeController;
class TowerData;
class TowerSelectionElement;
class TweenUtilities;
class WindowManager;

// The elevator's floor-selection window: the list of floors (or the elevator puzzle while the
// elevator is locked) and the ride to the floor chosen. Opening holds the hero, also over an open
// list; closing, the end of a ride and leaving the scene give him back.
class TowerSelectionController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "elevatorcontroller";

    std::shared_ptr<TowerData> towerData;
    engine::Ref<WindowManager> window;          // may be none
    engine::Ref<engine::Object> elevatorPuzzle; // shown instead of the list while locked
    // Scene objects of the cabin; the window may outlive them, so each may read as none.
    engine::Ref<engine::Object> movingCollider, halwayCover;
    engine::Ref<engine::Animator> DoorAnimator; // the cabin door, with triggers "Open" and "Close"
    engine::Ref<ShakeController> cameraShake;
    engine::Ref<TweenUtilities> GrearOne, GrearSecond, GrearThirth, GrearFour;
    // One entry per list entry, made from these templates under the list's content, top to bottom.
    std::string TowerSectionTemplate, TowerSectionEmptyTemplate;
    engine::Ref<engine::Object> scrollViewContent;
    std::shared_ptr<engine::Sprite> sprite; // the pictures room's picture
    std::vector<engine::Ref<TowerSelectionElement>> CreatedButtons;
    bool isElevatorLocked = false;
    // Until its scene exists the pictures room is shown unlit and never ridden to.
    bool picturesRoomBuilt = true;
    std::vector<int> floorList; // save indexes of the floors offered, in tower order
    bool isItOpen = false;

    // Raised whenever the list or its arrow changes, for the view.
    engine::Event<> OnListChanged;
    // Raised while the hallway is covered mid-ride, the hub's floor already set to the one chosen:
    // the hall can change behind the cover.
    engine::Event<> OnHallwayCovered;
    // Raised at the bell, the hub's floor already set to the one chosen; the content sends the hero
    // out through the cabin's door.
    engine::Event<> OnArrived;

    void setWindow(bool openWindow);
    void UpTowerScroll();
    void DownTowerScroll();
    void MoveFloorConfirm();
    void ChangeFloor(int floorIndex);
    void closeWindow();

    const ElevatorRules& Rules() const { return rules; }
    bool IsRiding() const { return rideRoutine.IsRunning(); }

protected:
    void OnDeactivate() override;

private:
    void Open();
    void Close();
    void ClearObjects();
    void BuildEntries();
    void ShowArrow();
    void Gears(bool turning);
    void StartRide();
    engine::Routine MoveElevator();

    ElevatorRules rules;
    WindowSession session{HeroKey};
    engine::RoutineSlot rideRoutine;
};
