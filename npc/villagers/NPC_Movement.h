#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class NavMeshAgent;
}

// Walks a villager over the navigation mesh with its agent, tells listeners when a walk has ended and
// publishes the walk's direction and velocity every frame for the animation.
class NPC_Movement final : public engine::Component {
public:
    static constexpr const char* OffMeshMessage =
        "<color=cyan>AGENT IS NOT ON NAVMESH, PLEASE REPORT TO TAVRO: </color>";
    // The agent is switched on this long after start, once the scene's mesh stands.
    static constexpr float AgentStartDelay = 0.1f;

    float speed = 2.0f;
    engine::Ref<engine::NavMeshAgent> agent; // the agent on this object when unset
    engine::Vector2 Direction;               // unit direction of the walk, zero when standing
    engine::Vector2 Velocity;
    float currentSpeed = 0.0f; // given to the agent at the next walk
    engine::Event<> OnPathEnded;

    // Replaces any walk under way; a walk ends with OnPathEnded once, one frame after its end is seen.
    void NavigateToPosition(engine::Vector3 position);
    // Holds the agent where it is; the path stays, and so does the walk's watcher.
    void StopNavigation();
    void SetSpeed(float newSpeed) { currentSpeed = newSpeed; }
    void ResetSpeed() { currentSpeed = speed; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    engine::NavMeshAgent* Agent() const;
    engine::Routine EnableAgentLater();
    engine::Routine NavigatingRoutine();
};
