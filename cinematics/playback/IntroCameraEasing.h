#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CameraBrain;
}

// The opening cuts between its views; every other scene start blends them over a second.
class IntroCameraEasing final : public engine::Component {
public:
    static constexpr float UsualBlend = 1.0f;

    engine::Ref<engine::CameraBrain> brain;

protected:
    void OnStart() override;
};
