#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "npc/events/IEventResponse.h"

class WayPoint;

// Walks a villager along its path while its hour window opens, and back along it when it closes.
class E_MoveNPC final : public engine::Component, public IEventResponse {
public:
    engine::Ref<WayPoint> path;
    bool inInitialState = true;

    void setInitialState(bool isItOriginal) override;
    void OnAction() override;
    void OnResetAction() override;
};
