#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "puzzles/rooms/lucy/MirrorRules.h"

class Movement;
class PushSkill;

// A probe the mirror rooms hang on the hero: every physics step it stops him in front of a wall he
// walks towards, unless he is pulling a block, so that a blocked hero never drives his double on.
class RaycastZadDisableMovement final : public engine::Component {
public:
    MirrorRules::Shape probes; // where they start, to fit the hero's body
    engine::Ref<Movement> playerMovement;
    engine::Ref<PushSkill> playerPushSkill;

    // The probes' ray against the world: what it meets, nearest first.
    static std::vector<MirrorRules::Hit> Cast(const MirrorRules::Ray& ray);

protected:
    void OnStart() override;
    void OnPhysicsStep() override;
};
