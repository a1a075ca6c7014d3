/*
 * Moves an object across a navigation mesh by splitting the work between requests and a per-frame
 * step. SetDestination only checks and records a target; Step later turns it into corners through
 * ComputePath and moves along them. Queries about mesh or path call Sync first, so they answer for
 * the object's present place. The cached 2D position is what the agent last accepted, and a
 * difference from the transform is how an outside move is noticed.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationSystem.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace engine {

namespace {

// Closer than this to the end of the path is there.
constexpr float kArrived = 1e-4f;
// The object counts as moved by someone else when it is this far from where the agent put it.
constexpr float kMovedAway = 1e-4f;

Vector2 Flat(Vector3 v) {
    return {v.x, v.y};
}

std::string PointText(Vector3 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y));
    return text;
}

} // namespace

void NavMeshAgent::OnActivate() {
    GetRuntime().GetSystem<NavigationSystem>().Register(*this);
    system->Refresh();
    Place(GetTransform().Position());
}

// The system pointer doubles as the registered flag, so clearing it makes Sync do nothing and
// SetDestination refuse.
void NavMeshAgent::OnDeactivate() {
    if (system) system->Unregister(*this);
    system = nullptr;
    mesh = nullptr;
    hasTarget = false;
    pending = false;
    DropPath();
    currentVelocity = {};
}

void NavMeshAgent::Sync() {
    if (!system) return;
    system->Refresh();
    TakeUpOutsideMove();
}

// Compares squared lengths on the plane, so a change of z alone is not a move. The path held
// starts from the old place, hence the new computation when walking.
void NavMeshAgent::TakeUpOutsideMove() {
    Vector3 now = GetTransform().Position();
    if ((Flat(now) - position).SqrMagnitude() <= kMovedAway * kMovedAway) return;
    Place(now);
    if (walking) ComputePath();
}

// Off the mesh, the cached position still takes the object's place, so the search is not repeated
// by TakeUpOutsideMove until the object moves again. The target is kept, and destination() goes on
// reporting it.
void NavMeshAgent::Place(Vector3 at) {
    position = Flat(at);
    if (!system) {
        mesh = nullptr;
        return;
    }
    NavMeshHit hit;
    mesh = system->MeshUnder(position, GetObject().GetScene(), hit);
    if (!mesh) {
        DropPath();
        pending = false;
        currentVelocity = {};
        return;
    }
    position = Flat(hit.position);
    WriteTransform();
}

// Writes only on a real difference and takes z from the transform, which keeps the object's
// height.
void NavMeshAgent::WriteTransform() {
    Transform& t = GetTransform();
    Vector3 now = t.Position();
    if (now.x != position.x || now.y != position.y) t.SetPosition({position.x, position.y, now.z});
}

bool NavMeshAgent::isOnNavMesh() {
    Sync();
    return mesh != nullptr;
}

bool NavMeshAgent::pathPending() {
    Sync();
    return pending;
}

bool NavMeshAgent::hasPath() {
    Sync();
    return walking;
}

// A path being walked wins over a pending request: after a second SetDestination this still gives
// the old path's length, not infinity.
float NavMeshAgent::remainingDistance() {
    Sync();
    if (walking) return remaining;
    return pending ? std::numeric_limits<float>::infinity() : 0.0f;
}

NavMeshPathStatus NavMeshAgent::pathStatus() {
    Sync();
    return status;
}

Vector3 NavMeshAgent::destination() const {
    if (hasTarget) return target;
    return GetTransform().Position();
}

bool NavMeshAgent::SetDestination(Vector3 where) {
    Sync();
    if (!mesh) {
        Log::Error("NavMeshAgent.SetDestination: the agent is " +
                       std::string(system ? "not on a navigation mesh" : "disabled or inactive") +
                       "; no walk starts.",
                   &GetObject());
        return false;
    }
    NavMeshHit hit;
    if (!mesh->SamplePosition(Flat(where), mesh->Settings().sampleDistance, hit)) {
        Log::Warning("NavMeshAgent.SetDestination: no navigation mesh near " + PointText(where) +
                         "; the destination is refused.",
                     &GetObject());
        return false;
    }
    // Stores the point as asked, not the sampled one; ComputePath hands it to the mesh again.
    target = where;
    hasTarget = true;
    pending = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    hasTarget = false;
    pending = false;
    DropPath();
    currentVelocity = {};
}

bool NavMeshAgent::Warp(Vector3 where) {
    // Dropping the path before the move keeps the old walk from being computed again from the new
    // place.
    ResetPath();
    GetTransform().SetPosition(where);
    if (!system) return false;
    system->Refresh();
    Place(where);
    return mesh != nullptr;
}

bool NavMeshAgent::CalculatePath(Vector3 where, NavMeshPath& out) {
    Sync();
    if (!mesh) {
        out.ClearCorners();
        return false;
    }
    return mesh->CalculatePath(position, Flat(where), out);
}

NavMeshPath NavMeshAgent::path() {
    Sync();
    NavMeshPath out;
    if (!walking) return out;
    out.status = status;
    out.corners.push_back({position.x, position.y, 0.0f});
    for (size_t i = nextCorner; i < corners.size(); ++i)
        out.corners.push_back({corners[i].x, corners[i].y, 0.0f});
    return out;
}

// Leaves status and the target alone, so pathStatus() still tells how the last computation ended
// after arrival.
void NavMeshAgent::DropPath() {
    walking = false;
    corners.clear();
    nextCorner = 0;
    remaining = 0.0f;
}

void NavMeshAgent::ComputePath() {
    DropPath();
    NavMeshPath found;
    if (!mesh || !hasTarget || !mesh->CalculatePath(position, Flat(target), found)) {
        status = NavMeshPathStatus::PathInvalid;
        return;
    }
    status = found.status;
    corners.reserve(found.corners.size());
    for (Vector3 c : found.corners)
        corners.push_back(Flat(c));
    // The first corner is where the agent stands.
    nextCorner = corners.size() > 1 ? 1 : 0;
    walking = true;
    remaining = RemainingAlongPath();
}

// With the agent at (0, 0) and corners (3, 0) and (3, 4) ahead, this gives 3 + 4 = 7.
float NavMeshAgent::RemainingAlongPath() const {
    if (nextCorner >= corners.size()) return 0.0f;
    float total = Vector2::Distance(position, corners[nextCorner]);
    for (size_t i = nextCorner + 1; i < corners.size(); ++i)
        total += Vector2::Distance(corners[i - 1], corners[i]);
    return total;
}

void NavMeshAgent::Arrive() {
    currentVelocity = {};
    if (remaining <= kArrived) {
        DropPath();
        return;
    }
    // Stopped short by the stopping distance; the rule "remaining <= stoppingDistance" must hold.
    remaining = std::min(remaining, std::max(stoppingDistance, 0.0f));
}

void NavMeshAgent::Step(float dt) {
    TakeUpOutsideMove();
    if (!mesh) {
        currentVelocity = {};
        return;
    }
    // Comes before the stop and delta checks, so a held agent or a zero delta still gets its path.
    if (pending) {
        pending = false;
        ComputePath();
    }
    if (!walking) {
        currentVelocity = {};
        return;
    }
    const float stopAt = std::max(stoppingDistance, 0.0f);
    const float slack = remaining - stopAt;
    if (slack <= kArrived) {
        Arrive();
        return;
    }
    if (isStopped) {
        currentVelocity = {};
        return;
    }
    if (!(dt > 0.0f)) return;

    const float top = std::max(speed, 0.0f);
    // Speeds up from the current velocity: from rest with acceleration 2 and dt 0.5 the pace is 1,
    // capped at speed.
    const float pace =
        acceleration > 0.0f ? std::min(top, Flat(currentVelocity).Magnitude() + acceleration * dt) : top;
    // Capping by the slack prevents overshoot: with 5 remaining and a stopping distance of 2, one
    // step covers at most 3.
    float travel = std::min(pace * dt, slack);
    if (!(travel > 0.0f)) {
        currentVelocity = {};
        return;
    }
    Vector2 heading;
    // One step may pass several corners, with the leftover travel carried on. With travel 5 and a
    // corner 3 away, the agent lands on the corner and goes 2 towards the next.
    while (travel > 0.0f && nextCorner < corners.size()) {
        Vector2 corner = corners[nextCorner];
        Vector2 toCorner = corner - position;
        float d = toCorner.Magnitude();
        // A corner at zero distance keeps the previous heading, which avoids a division by zero,
        // and is then passed at no cost.
        if (d > 0.0f) heading = toCorner / d;
        if (d <= travel) {
            position = corner;
            travel -= d;
            ++nextCorner;
        } else {
            position += heading * travel;
            travel = 0.0f;
        }
    }
    remaining = RemainingAlongPath();
    WriteTransform();
    if (updateRotation && heading != Vector2{}) GetTransform().SetUp({heading.x, heading.y, 0.0f});
    if (remaining - stopAt <= kArrived)
        Arrive();
    else
        currentVelocity = Vector3{heading.x, heading.y, 0.0f} * pace;
}

} // namespace engine
