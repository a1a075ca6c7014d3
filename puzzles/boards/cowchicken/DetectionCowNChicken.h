#pragma once
#include "engine/core/Component.h"

namespace engine {
class Collider2D;
}

// A plain block detector of the cow-and-chicken boards: active once a block has stayed in it longer
// than its time, and no longer once a block leaves, when its clock starts again.
class DetectionCowNChicken final : public engine::Component {
public:
    bool isActive = false;
    float timeToDetection = 0.0f;
    float timer = 0.0f;

    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};
