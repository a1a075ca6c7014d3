#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "foundation/core/Enums.h"

namespace engine {
class Object;
}

// A tumbleweed that rolls across the desert for a while, pauses, and rolls again from its start.
class DesiertoBall final : public engine::Component {
public:
    static constexpr int MinPauseSeconds = 4;
    static constexpr int MaxPauseSeconds = 9;

    float lifetime = 10.0f;
    float speed = 1.0f;
    float rotationSpeed = 90.0f;
    engine::Ref<engine::Object> grassBall; // the rolling picture
    Enums::Direction direction = Enums::Direction::Right;
    engine::Vector3 startPos;
    float timer = 0.0f;
    bool isActive = true;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    engine::Routine Pause();
};
