/*
 * Sends the navigation agent to a target and watches it until it arrives. NavigateToPosition sets
 * the destination and starts NavigatingRoutine, which checks the agent once a frame, halts it at
 * the end and raises OnPathEnded. OnFrame separately turns the agent's velocity into the published
 * Direction and Velocity.
 */
#include "npc/villagers/NPC_Movement.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"

engine::NavMeshAgent* NPC_Movement::Agent() const {
    if (engine::NavMeshAgent* set = agent.Get()) return set;
    return GetComponent<engine::NavMeshAgent>();
}

void NPC_Movement::OnCreate() {
    if (engine::NavMeshAgent* navAgent = Agent()) navAgent->SetEnabled(false);
}

void NPC_Movement::OnStart() {
    currentSpeed = speed;
    engine::NavMeshAgent* navAgent = Agent();
    if (!navAgent) {
        engine::Log::Warning("NPC_Movement has no navigation agent; add one or set agent.", &GetObject());
        return;
    }
    // A flat agent: the mesh lies in the view plane and the graphics turn themselves.
    navAgent->updateRotation = false;
    navAgent->updateUpAxis = false;
    StartRoutine(EnableAgentLater());
}

engine::Routine NPC_Movement::EnableAgentLater() {
    co_await engine::WaitForSeconds{AgentStartDelay};
    if (engine::NavMeshAgent* navAgent = Agent()) navAgent->SetEnabled(true);
}

void NPC_Movement::OnFrame() {
    const engine::NavMeshAgent* navAgent = Agent();
    const engine::Vector3 velocity = navAgent ? navAgent->velocity() : engine::Vector3{};
    const engine::Vector2 planar{velocity.x, velocity.y};
    const float length = planar.Magnitude();
    // A velocity of (3, 4) has length 5 and gives the direction (0.6, 0.8). The threshold keeps a
    // standing agent from causing a division by zero.
    Direction = length > 0.00001f ? planar / length : engine::Vector2{};
    Velocity = planar;
}

// A call refused because the agent is off the mesh raises no OnPathEnded and leaves an earlier
// walk's watcher running.
void NPC_Movement::NavigateToPosition(engine::Vector3 position) {
    engine::NavMeshAgent* navAgent = Agent();
    if (!navAgent || !navAgent->isOnNavMesh()) {
        engine::Log::Info(std::string(OffMeshMessage) + GetObject().name, &GetObject());
        return;
    }
    // StopNavigation may have left the agent stopped at the end of the last walk, and it would not
    // set off again without this.
    navAgent->isStopped = false;
    navAgent->speed = currentSpeed;
    navAgent->ResetPath();
    navAgent->SetDestination(position);
    // The watcher of an earlier walk goes with it, so an abandoned walk never reports its end.
    StopAllRoutines();
    StartRoutine(NavigatingRoutine());
}

void NPC_Movement::StopNavigation() {
    engine::NavMeshAgent* navAgent = Agent();
    if (!navAgent) return;
    if (navAgent->hasPath()) navAgent->isStopped = true;
    navAgent->SetVelocity({});
}

engine::Routine NPC_Movement::NavigatingRoutine() {
    bool ended = false;
    while (true) {
        if (ended) {
            // Halting comes before the event because a listener may start the next walk from it,
            // and a later halt would stop that new walk.
            StopNavigation();
            OnPathEnded.Invoke();
            co_return;
        }
        engine::NavMeshAgent* navAgent = Agent();
        if (navAgent && !navAgent->pathPending() &&
            navAgent->remainingDistance() <= navAgent->stoppingDistance)
            ended = !navAgent->hasPath() || navAgent->velocity() == engine::Vector3{};
        co_await engine::NextFrame{};
    }
}
