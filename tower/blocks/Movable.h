#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"

// Slides its object between two positions. A move always starts from its far end, wherever the
// object stands, and a running move is not stopped first.
class Movable final : public engine::Component {
public:
    engine::Event<> Moved;
    engine::Vector3 initialPosition;
    engine::Vector3 finalPosition;
    bool useStartingPositionAsInitialPosition = false;
    bool useLocalSpace = false;
    float movementDuration = 1.0f;
    engine::AnimationCurve movementCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    void MoveToFinalPositino();
    void MoveToStartingPosition();

protected:
    void OnStart() override;

private:
    void Move(engine::Vector3 from, engine::Vector3 to);
    void Place(engine::Vector3 at);
};
