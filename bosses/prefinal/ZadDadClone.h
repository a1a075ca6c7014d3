#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}
class NPCController;

// One of the father's clones in the pre-final battle's last phase: when Zad comes near it aims at
// him and, unless he leaves first, fires a laser that lasts 3 s.
class ZadDadClone final : public engine::Component {
public:
    static constexpr float ShotSeconds = 3.0f;

    engine::Ref<NPCController> controller; // found on this object at start when unset
    engine::Ref<engine::ParticleSystem> particlesAnticipation;
    engine::Ref<engine::ParticleSystem> particlesShootLaser;
    float timeToShootLaser = 1.0f;
    bool canShoot = false; // set while it aims or fires

    void ShootLaser();
    bool IsAiming() const { return timerRoutine.IsRunning(); }
    bool IsFiring() const { return laserRoutine.IsRunning(); }

protected:
    void OnStart() override;
    void OnDeactivate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    engine::Routine Aim();
    engine::Routine Shot();
    NPCController* Controller();

    engine::RoutineSlot timerRoutine;
    engine::RoutineSlot laserRoutine;
};
