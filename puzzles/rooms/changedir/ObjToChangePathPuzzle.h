#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/core/Enums.h"

namespace engine {
class Object;
}

// The token that travels over the direction tiles: it heads for its target point and raises its
// event when it meets its goal (a collider tagged "Token").
class ObjToChangePathPuzzle final : public engine::Component {
public:
    engine::Event<> eventWhenReachEnd;
    float speed = 2.0f; // units per second
    Enums::Direction currentDir = Enums::Direction::None;
    engine::Ref<engine::Object> target;

    static constexpr const char* TokenTag = "Token";

protected:
    void OnFrame() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
