#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <vector>

namespace engine {
class Object;
}

// A scene switch that follows Hanzo's fate a moment after the scene starts: the living turtle or
// nobody (his ghost shows only in the book scenes), or special objects that go with him.
class CheckIfHanzoDead final : public engine::Component {
public:
    static constexpr float Delay = 0.2f;

    bool isSpecialObjects = false;
    engine::Ref<engine::Object> aliveHanzo;
    engine::Ref<engine::Object> ghostHanzo;
    std::vector<engine::Ref<engine::Object>> specialObjectsIfHanzoIsDead;

protected:
    void OnStart() override;

private:
    engine::Routine Check();
};
