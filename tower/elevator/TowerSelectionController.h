#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/ui/WindowSession.h"
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}
class TowerData;
class WindowManager;

// The elevator's floor-selection window, as far as the hub opens it: the list of floors, or the
// elevator puzzle while the elevator is locked. Opening holds the hero, also over an open list;
// whatever closes the window gives him back.
class TowerSelectionController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "elevatorcontroller";

    std::shared_ptr<TowerData> towerData;
    engine::Ref<WindowManager> window;          // may be none
    engine::Ref<engine::Object> elevatorPuzzle; // shown instead of the list while locked
    bool isElevatorLocked = false;
    std::vector<int> floorList; // save indexes of the floors offered, in tower order
    bool isItOpen = false;

    void setWindow(bool openWindow);

protected:
    void OnDeactivate() override;

private:
    void Open();
    void Close();

    WindowSession session{HeroKey};
};
