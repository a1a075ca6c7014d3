#pragma once
#include "engine/core/Event.h"
#include "engine/core/Resources.h"

// A named event of the world that quests raise and scene objects answer. A listener that acts on
// it keeps it active until it is done; one that goes away mid-way must end it too.
class WorldEvent final : public engine::DataAsset {
public:
    engine::Event<WorldEvent&> Raised;
    bool IsActive = false;

    // Nobody listening: a warning, and the event never becomes active.
    void RaiseEvent();
    void EndEvent() { IsActive = false; }
    void ResetRuntimeState() override { IsActive = false; }
};
