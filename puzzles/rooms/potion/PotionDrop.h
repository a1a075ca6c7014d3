#pragma once
#include "engine/core/Component.h"

// One water drop of a board: it tells a flask it lies in, each physics step, as its particles'
// collision, so that a flask counts the water that reaches it.
class PotionDrop final : public engine::Component {
protected:
    void OnTriggerStay2D(engine::Collider2D& other) override;
};
