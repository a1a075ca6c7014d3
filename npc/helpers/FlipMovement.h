#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Movement;

// Turns a character to face left shortly after its scene starts.
class FlipMovement final : public engine::Component {
public:
    static constexpr float Delay = 0.2f;

    engine::Ref<Movement> targetMovement;

protected:
    void OnStart() override;

private:
    engine::Routine Flip();
};
