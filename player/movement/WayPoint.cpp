/*
 * Drives a Movement through a list of points by giving it a new direction before each physics
 * step. The Follow methods start a routine on its own copy of the list; the routine calls
 * StepTowards, which advances currentWayPoint on arrival, until the index passes the end, then
 * stops the mover and raises WayPointFinished. currentWayPoint belongs to the component, so two
 * walks at once would move each other's index.
 */
#include "player/movement/WayPoint.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "player/movement/Movement.h"
#include <algorithm>
#include <cmath>
#include <limits>

void WayPoint::FollowPath() {
    if (waypoints.empty()) return;
    // wayPointReachedEvent passes the index of the next point, so a listener can store it in
    // indexToResume: on reaching point 2 it gets 3. nearestPoint, when set, overrides this start.
    if (waitInWaitPoint) currentWayPoint = indexToResume;
    StartRoutine(FollowPathRoutine(waypoints));
}

// The index counts along the reversed copy and is not reset here: for points A, B, C, index 0 is
// C. After a finished walk it stands past the end, so walking again needs ResetPath or
// nearestPoint.
void WayPoint::FollowReversedPath() {
    engine::Log::Info("Reversed", &GetObject());
    if (waypoints.empty()) return;
    StartRoutine(
        FollowPathRoutine(std::vector<engine::Ref<engine::Object>>(waypoints.rbegin(), waypoints.rend())));
}

void WayPoint::FollowPathMultiple() {
    StartRoutine(FollowPathMultipleRoutine(waypoints));
}

void WayPoint::StopPathPath() {
    Movement* mover = target.Get();
    if (!mover) return;
    mover->Velocity(0.0f);
    // Passed as input, the zero direction turns the hero's collider back on and is too short to
    // replace the stored direction; speed 0 is what halts the mover.
    mover->Move(engine::Vector2{}, false);
    StopAllRoutines();
}

int WayPoint::Nearest(const Movement& mover, const std::vector<engine::Ref<engine::Object>>& points) const {
    const engine::Vector3 from = mover.GetTransform().Position();
    int best = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const engine::Object* point = points[i].Get();
        if (!point) continue;
        const engine::Vector3 d = point->transform.Position() - from;
        const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        if (distance < bestDistance) { // strict: the first of equal distances wins
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// Callers must keep currentWayPoint below points.size(); both routines do so in their loop
// conditions.
void WayPoint::StepTowards(Movement& mover, const std::vector<engine::Ref<engine::Object>>& points) {
    if (currentWayPoint < 0) currentWayPoint = 0; // a resume index from a caller may be stale
    const engine::Object* point = points[static_cast<std::size_t>(currentWayPoint)].Get();
    if (!point) {
        // A point removed from the scene is passed over rather than walked to forever.
        engine::Log::Warning("WayPoint " + GetObject().name + " skips point " +
                                 std::to_string(currentWayPoint) + ", which no longer exists.",
                             &GetObject());
        ++currentWayPoint;
        return;
    }
    const engine::Vector3 here = mover.GetTransform().Position();
    const engine::Vector3 there = point->transform.Position();
    const engine::Vector2 direction{there.x - here.x, there.y - here.y};
    mover.Move(direction, true);
    if (std::sqrt(direction.x * direction.x + direction.y * direction.y) <= ratio) {
        ++currentWayPoint;
        if (waitInWaitPoint) {
            mover.Stop();
            wayPointReachedEvent.Invoke(currentWayPoint);
        }
    }
}

engine::Routine WayPoint::FollowPathRoutine(std::vector<engine::Ref<engine::Object>> points) {
    Movement* mover = target.Get();
    if (!mover) co_return;
    if (nearestPoint) currentWayPoint = Nearest(*mover, points);
    isFollowing = true;
    const int count = static_cast<int>(points.size());
    while (currentWayPoint < count) {
        // Looked up again after each wait, as the target may have been destroyed or replaced
        // meanwhile.
        mover = target.Get();
        if (!mover) co_return; // the mover is gone: nothing left to walk or to stop
        StepTowards(*mover, points);
        co_await engine::WaitForPhysicsStep{};
        if (isCyclic && currentWayPoint >= count) currentWayPoint = 0;
    }
    isFollowing = false;
    if (Movement* last = target.Get()) last->Stop();
    WayPointFinished.Invoke();
}

engine::Routine WayPoint::FollowPathMultipleRoutine(std::vector<engine::Ref<engine::Object>> points) {
    const int count = static_cast<int>(points.size());
    for (std::size_t k = 0; k < targets.size(); ++k) {
        // A copy of the reference, since targets may grow and reallocate while the routine waits.
        const engine::Ref<Movement> slot = targets[k];
        Movement* mover = slot.Get();
        if (!mover) co_return;
        currentWayPoint = nearestPoint && count > 0 ? Nearest(*mover, points) : 0;
        isFollowing = true;
        // With 5 points mover 0 ends at index 4 and mover 1 at index 3; from k = 5 on, end is 0 or
        // less and the mover gets no step.
        const int end = count - static_cast<int>(k); // mover k stops k points before the last
        while (currentWayPoint < end) {
            mover = slot.Get();
            if (!mover) co_return;
            StepTowards(*mover, points);
            co_await engine::WaitForPhysicsStep{};
            if (isCyclic && currentWayPoint >= count) currentWayPoint = 0;
        }
        if (Movement* walked = slot.Get()) walked->Stop();
        isFollowing = false;
        WayPointFinished.Invoke();
    }
}
