#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/navigation/NavMeshPath.h"
#include <vector>

namespace engine {

class NavMesh;
class NavigationSystem;

// Walks its object over the navigation mesh of the scenes loaded, on the XY plane; the object's z
// stays as it is. Agents do not avoid each other.
//
// Placing: on enabling, the agent takes the mesh point nearest to its object (within the mesh's
// sample distance) and moves the object there; with none near it is off the mesh. Disabling it,
// moving the object and enabling it again is a warp. A move of the object by anything else while
// the agent is on is taken up the same way at the agent's next query or step, and the path being
// walked is computed again from there. A bake of the mesh under it places it again too.
//
// Frame timing: SetDestination only asks for a path; pathPending stays true until the
// navigation step, which runs each frame after the frame calls and routines (before late frame
// calls). That step computes the asked paths, then moves every agent by speed x the frame's scaled
// delta. So a destination set in a frame or physics-step call, or in a routine, has its path and
// its first move in that same frame, and code running in the next frame reads pathPending false
// with a remainingDistance of the computed path. Set in a late frame call or an end-of-frame
// routine, it waits for the next frame's step. At time scale 0 paths are still computed but
// nobody moves.
//
// Arriving: the agent stops where the path's remaining length reaches stoppingDistance, with its
// velocity exactly zero. At the end of the path itself the path is dropped (hasPath false,
// remainingDistance 0); stopped short of it by a stopping distance, the path stays.
class NavMeshAgent final : public Component {
public:
    float speed = 3.5f;        // world units per second
    float acceleration = 0.0f; // units per second squared while starting; 0 sets off at full speed
    float stoppingDistance = 0.0f;
    bool isStopped = false;     // holds the agent where it is; the path stays
    bool updateRotation = true; // turn the object's up axis along the walk
    bool updateUpAxis = true;   // the mesh lies in the view plane, so there is no tilt to follow

    // False while the agent is disabled or inactive, and while no mesh is near its object.
    bool isOnNavMesh();
    bool pathPending();
    bool hasPath();
    // Along the path from the agent; 0 with no path; infinite while the first path is pending.
    float remainingDistance();
    NavMeshPathStatus pathStatus();
    // The walk's velocity after the last navigation step; zero when standing.
    Vector3 velocity() const { return currentVelocity; }
    // Reads back as set until the next step, which walks on at `speed` (with an acceleration,
    // speeding up from the speed set).
    void SetVelocity(Vector3 value) { currentVelocity = {value.x, value.y, 0.0f}; }
    // Where the agent was last sent; its own position when it was not.
    Vector3 destination() const;

    // Asks for a path to the mesh point nearest to `target`. Refused, with a log line, while the
    // agent is off the mesh or when no mesh point lies within the sample distance of `target`.
    // The path being walked, if any, is kept until the new one is computed.
    bool SetDestination(Vector3 target);
    // Drops the path and the destination; the agent stands.
    void ResetPath();
    // Moves the object and places the agent there; the path is dropped. False when off the mesh.
    bool Warp(Vector3 position);
    // A path from the agent, at once, without walking it.
    bool CalculatePath(Vector3 target, NavMeshPath& path);
    // What is left of the path walked: the agent's position, then the corners ahead.
    NavMeshPath path();

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void Sync();
    void TakeUpOutsideMove();
    void Place(Vector3 position);
    void WriteTransform();
    void ComputePath();
    void DropPath();
    void Arrive();
    void Step(float dt);
    float RemainingAlongPath() const;

    NavigationSystem* system = nullptr; // while registered
    const NavMesh* mesh = nullptr;      // the mesh the agent stands on, or none
    Vector2 position;                   // where the agent put its object
    Vector3 target;
    bool hasTarget = false;
    bool pending = false;
    bool walking = false;         // a path is held
    std::vector<Vector2> corners; // of the path held
    size_t nextCorner = 0;        // the corner walked to
    float remaining = 0.0f;       // left of the path held; at most stoppingDistance once stopped by it
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    Vector3 currentVelocity;

    friend class NavigationSystem;
};

} // namespace engine
