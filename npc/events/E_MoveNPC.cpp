/*
 * Starts the path forwards or backwards once per change of state; inInitialState filters out the
 * hourly repeats.
 */
#include "npc/events/E_MoveNPC.h"
#include "engine/core/Object.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"

void E_MoveNPC::setInitialState(bool isItOriginal) {
    inInitialState = isItOriginal;
    const WayPoint* walk = path.Get();
    if (!walk || walk->waypoints.empty()) return;
    // Places the villager without a walk: at the first point for the initial state, at the last
    // otherwise.
    const engine::Object* point = (isItOriginal ? walk->waypoints.front() : walk->waypoints.back()).Get();
    if (point) GetTransform().SetPosition(point->transform.Position());
}

void E_MoveNPC::OnAction() {
    WayPoint* walk = path.Get();
    if (!inInitialState || !walk) return;
    // Ends a walk still under way before the opposite one starts.
    walk->StopAllRoutines();
    walk->FollowPath();
    inInitialState = false;
}

void E_MoveNPC::OnResetAction() {
    WayPoint* walk = path.Get();
    if (inInitialState || !walk) return;
    walk->StopAllRoutines();
    walk->FollowReversedPath();
    inInitialState = true;
}
