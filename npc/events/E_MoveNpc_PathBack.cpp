/*
 * Drives a villager along a path point by point. Each reached point stops the walk: an ordinary
 * one for a short pause, the current entry of `points` until enough hour changes have come in
 * through NPCEvents. Both then continue through PauseThenFollow and Follow. Stop keeps the
 * position for ResumeCurrentWaypoint, while Resume starts from zero. StopPath and Follow work as a
 * pair, one saving the mover's speed and the other giving it back.
 */
#include "npc/events/E_MoveNpc_PathBack.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "foundation/faces/HubWorld.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "world/hours/TimeController.h"
#include <algorithm>

void E_MoveNpc_PathBack::setInitialState(bool /*isItOriginal*/) {}

void E_MoveNpc_PathBack::OnAction() {
    WayPoint* walk = path.Get();
    if (!inInitialState || !walk) return;
    walk->waitInWaitPoint = true;
    // Subscribed once and kept across later walks; a second subscription would handle each point
    // twice.
    if (!pointReached.IsConnected())
        pointReached = walk->wayPointReachedEvent.Subscribe([this](int reached) { PointReached(reached); });
    Follow(*walk);
    inInitialState = false;
}

void E_MoveNpc_PathBack::OnResetAction() {
    WayPoint* walk = path.Get();
    if (inInitialState || !walk) return;
    Follow(*walk);
    inInitialState = true;
}

void E_MoveNpc_PathBack::StopPath(WayPoint& walk) {
    // Read before the path is stopped, as the speed is gone afterwards. A mover already at 0 does
    // not overwrite the remembered speed.
    if (Movement* mover = walk.target.Get(); mover && mover->Velocity() > 0.0f) walkSpeed = mover->Velocity();
    walk.StopPathPath();
}

void E_MoveNpc_PathBack::Follow(WayPoint& walk, bool reversed) {
    // A stop leaves the mover at speed 0; walking on gives it back the speed it had.
    if (Movement* mover = walk.target.Get(); mover && mover->Velocity() <= 0.0f && walkSpeed > 0.0f)
        mover->Velocity(walkSpeed);
    walk.StopAllRoutines(); // one walk at a time along a path
    if (reversed)
        walk.FollowReversedPath();
    else
        walk.FollowPath();
}

void E_MoveNpc_PathBack::PointReached(int reached) {
    WayPoint* walk = path.Get();
    if (!walk) return;
    // Only the stop at pointsCurrentIndex counts; the point of a later stop gets just the short
    // pause.
    const bool atStop =
        !points.empty() && reached == points[static_cast<std::size_t>(pointsCurrentIndex)].waypointPoint;
    StopPath(*walk);
    if (!atStop) {
        // The point event stays subscribed while this component is off, hence the test before a
        // routine starts.
        if (IsActiveAndEnabled()) pause = StartRoutine(PauseThenFollow(reached));
        return;
    }
    // Kept for NPCEvents, which resumes from this point once the wait is over.
    currentCounter = reached;
    HubWorld* hub = HubWorld::Current();
    TimeController* clock = hub ? hub->GetTimeController() : nullptr;
    if (!clock || !IsActiveAndEnabled()) return;
    hourListener = clock->AddHourChangedListener([this](int hour) { NPCEvents(hour); });
}

void E_MoveNpc_PathBack::NPCEvents(int /*hour*/) {
    if (points.empty()) return;
    // With hoursToWait 2, the first two calls raise hoursCont to 2 and the third sends the
    // villager on.
    if (hoursCont != points[static_cast<std::size_t>(pointsCurrentIndex)].hoursToWait) {
        ++hoursCont;
        return;
    }
    // Held at the last entry: with three stops the index runs 0, 1, 2 and then stays 2.
    pointsCurrentIndex = std::min(pointsCurrentIndex + 1, static_cast<int>(points.size()) - 1);
    hoursCont = 0;
    // Released so that hour changes during the walk are not counted towards the next stop.
    hourListener.Release();
    if (IsActiveAndEnabled()) pause = StartRoutine(PauseThenFollow(currentCounter));
}

engine::Routine E_MoveNpc_PathBack::PauseThenFollow(int from) {
    // Real time, so the pause does not depend on the game's time scale.
    co_await engine::WaitForSecondsRealtime{PauseSeconds};
    WayPoint* walk = path.Get();
    if (!walk) co_return;
    walk->indexToResume = from;
    Follow(*walk);
}

void E_MoveNpc_PathBack::Stop() {
    WayPoint* walk = path.Get();
    if (!walk) return;
    pause.Stop();
    StopPath(*walk);
    // Both indices are copied before they are zeroed below; ResumeCurrentWaypoint reads the
    // copies.
    currentIndexToResume = walk->indexToResume;
    currentWaypoint = walk->currentWayPoint;
    walk->indexToResume = 0;
    walk->currentWayPoint = 0;
    if (Movement* mover = walk->target.Get()) mover->Stop();
}

void E_MoveNpc_PathBack::Resume() {
    WayPoint* walk = path.Get();
    if (!walk) return;
    walk->indexToResume = 0;
    walk->currentWayPoint = 0;
    Follow(*walk);
}

void E_MoveNpc_PathBack::ResumeCurrentWaypoint() {
    WayPoint* walk = path.Get();
    if (!walk) return;
    walk->indexToResume = currentIndexToResume;
    walk->currentWayPoint = currentWaypoint;
    Follow(*walk);
}

void E_MoveNpc_PathBack::ResumeWithRandomWaypoint() {
    WayPoint* walk = path.Get();
    if (!walk || walk->waypoints.empty()) return;
    const int index = engine::Random::Range(0, static_cast<int>(walk->waypoints.size()));
    walk->indexToResume = index;
    walk->currentWayPoint = index;
    // The villager is moved straight to the chosen point, so the walk continues from where it
    // stands.
    if (const engine::Object* point = walk->waypoints[static_cast<std::size_t>(index)].Get())
        GetTransform().SetPosition(point->transform.Position());
    Follow(*walk);
}

void E_MoveNpc_PathBack::StartPathIdle() {
    WayPoint* idle = pathIdle.Get();
    if (!idle) return;
    idle->indexToResume = 0;
    idle->currentWayPoint = 0;
    Follow(*idle);
}

void E_MoveNpc_PathBack::StartPathIdleBack() {
    WayPoint* idle = pathIdle.Get();
    if (!idle) return;
    idle->indexToResume = 0;
    idle->currentWayPoint = 0;
    // The same idle path in reverse, with the indices zeroed as for the forward walk.
    Follow(*idle, true);
}

void E_MoveNpc_PathBack::StopPathIdle() {
    WayPoint* idle = pathIdle.Get();
    if (!idle) return;
    StopPath(*idle);
    idle->indexToResume = 0;
    idle->currentWayPoint = 0;
    if (Movement* mover = idle->target.Get()) mover->Stop();
}

// A stop's hour listener belongs to this walk: it never outlives it.
void E_MoveNpc_PathBack::OnDeactivate() {
    hourListener.Release();
    // A pending pause would otherwise still set the villager walking.
    pause.Stop();
}

void E_MoveNpc_PathBack::OnDestroy() {
    hourListener.Release();
    pointReached.Release();
}
