#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Object;
}
class RacoonPuzzleController;

// Where a ball puzzle's ball must arrive: the ball goes, the sparkles show and two seconds later
// the room leaves the puzzle as solved.
class Goal final : public engine::Component {
public:
    static constexpr float CelebrateSeconds = 2.0f;

    engine::Ref<engine::Object> particleGO;
    engine::Ref<RacoonPuzzleController> racoonPuzzle;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine Reached();

    engine::RoutineHandle reached;
};
