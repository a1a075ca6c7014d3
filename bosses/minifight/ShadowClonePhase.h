#pragma once
#include "bosses/minifight/MF_Phase.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include <vector>

namespace engine {
class Object;
class ParticleSystem;
} // namespace engine
class BossShield;
class FlashMaterial;
class NPCController;
class WayPoint;

// A shadow of the father fires a ball at Zad every few seconds while the father changes place,
// shielded as he walks; a ball that strikes him standing counts, and the third hit ends the phase.
class ShadowClonePhase final : public MF_Phase {
public:
    engine::Ref<NPCController> zadDadController;
    std::vector<engine::Ref<WayPoint>> zadDadPaths;
    engine::Ref<BossShield> bossShield;
    float timeToChangeZadDadPosition = 4.0f;
    engine::Ref<FlashMaterial> flashMaterial;
    engine::Ref<engine::Object> zadDadHitCollider;
    engine::Ref<engine::Object> zadHitCollider;
    engine::Ref<NPCController> zadDadCloneController;
    engine::Vector3 zadDadCloneSpawnPosition;
    engine::Ref<engine::Object> energyBallObject;
    float timeBetweenShots = 5.0f;
    int hitsToComplete = 3;
    engine::Ref<engine::ParticleSystem> chargeParticles;
    engine::Ref<engine::ParticleSystem> poofParticles;

    engine::Ref<WayPoint> currentZadDadPath;
    int currentZadDadPathIndex = 0;
    int previousZadDadPathIndex = 0;
    bool isZadDadMoving = false;
    int currentHits = 0;
    bool isOnHitRoutine = false;
    bool canShoot = true;
    engine::Vector3 energyBallSpawnPosition;

    void BeginPhase() override;
    void EndPhase() override;
    void ZadDadArrivedToPosition() { isZadDadMoving = false; }
    void ZadDadHit();
    void BallHit();

    // A path other than `previous`, drawn evenly; with fewer than two any path will do.
    static int DrawPath(int count, int previous);

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    engine::Routine Shooting();
    engine::Routine Moving();
    engine::Routine Watch();
    engine::Routine HitReaction();
    engine::Routine FreeShotAtFrameEnd();
    void MoveZadDad();
    void StopSequences();

    engine::RoutineSlot shooting;
    engine::RoutineSlot moving;
    engine::RoutineSlot watch;
    engine::RoutineSlot reaction;
    bool running = false;
};
