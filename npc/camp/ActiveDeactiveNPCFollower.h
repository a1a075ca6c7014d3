#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class NavMeshAgent;
} // namespace engine
class NPCFollower;

// A zone that stops the companion when Zad walks in (or lets it follow again, with `activate`).
class ActiveDeactiveNPCFollower final : public engine::Component {
public:
    bool activate = false;
    engine::Ref<NPCFollower> npcfolllower;
    engine::Ref<engine::NavMeshAgent> agent;

    void Activate();
    void Deactivate();

protected:
    void OnStart() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
