#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <vector>

namespace engine {
class Object;
}
class Configurator;

// A hole in the floor, looked at from inside while the hero is down in it and from outside when he
// is not; once filled, its jump colliders are gone.
class GroundHole final : public engine::Component {
public:
    static constexpr const char* Inside = "inside";
    static constexpr const char* Outside = "outside";

    engine::Ref<Configurator> holeConfigurator;
    std::vector<engine::Ref<engine::Object>> jumpColliders;

    void PlayerIn();
    void PlayerOut();
    void HoleFilled();
};
