#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include <vector>

namespace engine {
class Object;
class Transform;
} // namespace engine

// The water source of one board: its drops let go one after another from the spout.
class WaterSimulation final : public engine::Component {
public:
    static constexpr float DropInterval = 0.1f;

    std::vector<engine::Ref<engine::Object>> particles; // the drops, released in this order
    engine::Vector2 initialPosition;                    // the spout, in the drops' parent's space

    // Wired to the board's start of the flow; a release under way starts over.
    void StartSimulation();
    // Every drop back at the spout, switched off.
    void StopSimulation();
    bool IsReleasing() const { return release.IsRunning(); }

private:
    engine::Routine Release();
    void PlaceAtStart(engine::Transform& drop) const;

    engine::RoutineSlot release;
};
