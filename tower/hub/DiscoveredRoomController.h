#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <memory>

class AnalyticsManager;
class TowerData;
class TowerHubController;

// Remembers each floor the player has seen, once, and reports it as entered the first time.
class DiscoveredRoomController final : public engine::Component {
public:
    engine::Ref<TowerHubController> towerController;
    std::shared_ptr<TowerData> floorsData;
    engine::Ref<AnalyticsManager> analyticsManager; // the hub's, taken on creation when unset

    // The current floor (the hub's RoomSaveIndex) recorded as seen unless it is already.
    void DiscoverRoom();
    void callAnalyticsEvent(int floorIndex);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ReportEntered(int number);

    engine::Subscription hubIndexChanged;
};
