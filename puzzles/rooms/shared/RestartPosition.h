#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include <string>

// Puts its object back where it stood when created, flat on the ground, with a puff that travels
// with it; its velocity is left as it was.
class RestartPosition final : public engine::Component {
public:
    std::string particles;
    engine::Vector2 initialPosition;

    void Restart();

protected:
    void OnCreate() override;
};
