#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <vector>

namespace engine {
class Object;
}

// The clouds of a cinematic backdrop: they drift along their own right axis and, past the end
// marker, start again at the first one.
class CinematicCloundsController final : public engine::Component {
public:
    engine::Ref<engine::Object> InitialPos; // position markers
    engine::Ref<engine::Object> EndPos;
    std::vector<engine::Ref<engine::Object>> ObjectsToMove;
    float speed = 1.0f;

protected:
    void OnFrame() override;
};
