#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <memory>

class GameData;
class WayPoint;

// Hands the hero's mover to the scene's waypoint walker once the hero is registered, so the walk
// moves him.
class PlayerFollowWaypoint final : public engine::Component {
public:
    engine::Ref<WayPoint> wayPoint;
    std::shared_ptr<GameData> gameData; // the hub's registry when unset

protected:
    void OnStart() override;

private:
    void PlayerAssigned();

    engine::Subscription playerListener;
};
