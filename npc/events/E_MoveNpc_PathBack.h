#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "npc/events/IEventResponse.h"
#include <memory>
#include <vector>

class GameData;
class WayPoint;

// A villager's walk along a path whose stops last a number of game hours, and back; the villager's
// controller and schedule stop and resume it directly.
class E_MoveNpc_PathBack final : public engine::Component, public IEventResponse {
public:
    struct pointstoWait {
        int waypointPoint = 0; // the reached-point number of the stop
        int hoursToWait = 0;
    };
    static constexpr float PauseSeconds = 1.0f;

    int Index = 0;
    engine::Ref<WayPoint> path;
    engine::Ref<WayPoint> pathIdle;
    std::vector<pointstoWait> points;
    std::shared_ptr<GameData> _gameData;
    bool inInitialState = true;
    int pointsCurrentIndex = 0;
    int hoursCont = 0;
    int currentCounter = 0;
    int currentIndexToResume = 0;
    int currentWaypoint = 0;

    void setInitialState(bool isItOriginal) override;
    void OnAction() override;
    void OnResetAction() override;

    void PointReached(int reached);
    void NPCEvents(int hour);
    bool IsWaitingAtStop() const { return hourListener.IsConnected(); }

    void Stop();
    void Resume();
    void ResumeCurrentWaypoint();
    void ResumeWithRandomWaypoint();
    void StartPathIdle();
    void StartPathIdleBack();
    void StopPathIdle();

protected:
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    engine::Routine PauseThenFollow(int from);
    void StopPath(WayPoint& walk);
    void Follow(WayPoint& walk, bool reversed = false);

    engine::Subscription pointReached;
    engine::Subscription hourListener; // only while standing at a stop
    engine::RoutineSlot pause;
    float walkSpeed = 0.0f; // what the mover had before a stop took its speed
};
