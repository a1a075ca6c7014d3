#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include <memory>

namespace engine {
class Light2D;
}
class GameData;

// Carries the dark room's light (or the fairies) with Zad, half a unit over his feet.
class MaskController final : public engine::Component {
public:
    static constexpr engine::Vector3 ParkedAt{-7.61f, -10.62f, 0.0f};
    static constexpr float FollowDelay = 0.5f;

    std::shared_ptr<GameData> gameData;
    engine::Ref<engine::Light2D> LigthPlayer;
    bool isItfairies = false;

    // Detached from Zad and parked out of the way.
    void resertMask();
    void SetRadius(float radius) const;
    float Radius() const;

protected:
    void OnStart() override;

private:
    engine::Routine FollowHero();

    engine::RoutineSlot follow;
};
