#pragma once
#include "bosses/minifight/MF_Phase.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include <vector>

namespace engine {
class Object;
class ParticleSystem;
class SpriteRenderer;
} // namespace engine
class FlashMaterial;
class NPCController;
class WayPoint;

// A mirror shows at one of its spots and a row of lasers sweeps back and forth, one lit at a time,
// until the father's hit area is struck; then the lasers, the mirror's eyes and the mirror go.
class MirrorPhase final : public MF_Phase {
public:
    engine::Ref<NPCController> zadDadController;
    engine::Ref<WayPoint> zadDadPath;
    engine::Ref<engine::Object> zadDadHitColObject;
    engine::Ref<FlashMaterial> flashMaterial;
    engine::Ref<engine::Object> zadHitCollider;
    std::vector<engine::Ref<engine::Object>> objectsToEnable;
    std::vector<engine::Vector3> mirrorSpawnPositions;
    engine::Ref<engine::SpriteRenderer> mirrorRenderer; // its parent is what moves
    std::vector<engine::Ref<engine::Object>> eyes;
    std::vector<engine::Ref<engine::Object>> lasers;
    float timeBetweenLasers = 0.1f;
    float startLaserDelay = 1.0f;
    std::vector<engine::Ref<engine::ParticleSystem>> disapearParticles;
    engine::Ref<engine::ParticleSystem> laserChargeParticle;

    int lastLaserIndex = 0;
    int currentLaserIndex = 0;
    bool hasZadDadRecievedDamage = false;
    bool isLaserGoingDown = false;
    bool phaseEnded = false;

    void BeginPhase() override;
    void EndPhase() override;
    void ZadDadArrived();
    void ZadDadHit();

protected:
    void OnDestroy() override;

private:
    engine::Routine ShowMirror();
    engine::Routine Sweep();
    engine::Routine Closing();
    engine::Routine FadeRenderer(engine::Ref<engine::SpriteRenderer> renderer, bool in, float duration);
    void Light();
    void PlaceCharge(int laser);
    engine::SpriteRenderer* EyeLook(const engine::Ref<engine::Object>& eye) const;

    engine::RoutineSlot arrival;
    engine::RoutineSlot sweep;
    engine::RoutineSlot closing;
};
