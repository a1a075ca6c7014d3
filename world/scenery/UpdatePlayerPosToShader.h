#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include <memory>

namespace engine {
class Material;
class Object;
} // namespace engine

// Gives two materials the hero's position every frame, from a second after start.
class UpdatePlayerPosToShader final : public engine::Component {
public:
    static constexpr float StartDelay = 1.0f;

    std::shared_ptr<engine::Material> matHorizontal;
    std::shared_ptr<engine::Material> matVertical;
    engine::Ref<engine::Object> playerTransform; // the hero's object
    engine::Vector3 currentPlayerPos;
    bool canUpdatePlayerPos = false;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    engine::Routine TakeHero();
};
