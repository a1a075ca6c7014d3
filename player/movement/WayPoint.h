#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <vector>

namespace engine {
class Object;
}
class Movement;

// Walks a mover, or several movers in turn, along points of the scene, one physics step at a time.
// It never pauses by itself: a caller that wants a stop listens to wayPointReachedEvent, stops the
// walk and resumes it later from the index it chooses.
class WayPoint final : public engine::Component {
public:
    bool nearestPoint = false;
    std::vector<engine::Ref<engine::Object>> waypoints; // the points' objects, in walking order
    engine::Ref<Movement> target;
    std::vector<engine::Ref<Movement>> targets;
    bool isCyclic = false;
    float ratio = 0.1f; // reach distance in the plane
    engine::Event<> WayPointFinished;
    bool waitInWaitPoint = false;
    engine::Event<int> wayPointReachedEvent; // the index of the next point
    int indexToResume = 0;
    int currentWayPoint = 0; // kept after a walk ends or stops

    bool IsFollowing() const { return isFollowing; }

    void FollowPath();
    void FollowReversedPath();
    void FollowPathMultiple();
    // Leaves the mover at speed 0; whoever walks it again restores its speed.
    void StopPathPath();
    void ResetPath() { currentWayPoint = 0; }
    void SetTarget(Movement& mover) { target = &mover; }
    void AddTargetMultiple(Movement& mover) { targets.emplace_back(&mover); }

private:
    engine::Routine FollowPathRoutine(std::vector<engine::Ref<engine::Object>> points);
    engine::Routine FollowPathMultipleRoutine(std::vector<engine::Ref<engine::Object>> points);
    // Moves towards the current point and counts it reached when near enough.
    void StepTowards(Movement& mover, const std::vector<engine::Ref<engine::Object>>& points);
    int Nearest(const Movement& mover, const std::vector<engine::Ref<engine::Object>>& points) const;

    bool isFollowing = false; // cleared only when a walk reaches its end
};
