#pragma once
#include "bosses/minifight/MF_Phase.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include <vector>

namespace engine {
class Object;
class ParticleSystem;
} // namespace engine
class CloneWheelClone;
class FlashMaterial;

// The father hides among his shadows on a ring of spots; each cycle one shadow fires at Zad, and a
// ball that strikes the father counts. The figures reshuffle every cycle; the third hit ends it.
class CloneWheelPhase final : public MF_Phase {
public:
    engine::Ref<CloneWheelClone> zadDadController;
    engine::Ref<FlashMaterial> flashMaterial;
    engine::Ref<engine::Object> fireObject;
    std::vector<engine::Vector3> cloneSpawnPositions; // one more than clones
    std::vector<engine::Ref<CloneWheelClone>> clones;
    int hitTimesToComplete = 3;
    float timeToShoot = 4.0f;
    engine::Ref<engine::Object> clonesObject;
    engine::Ref<engine::Object> spotsObject;
    engine::Ref<engine::Object> energyBall;
    engine::Ref<engine::Object> zadDadHitCollider;
    engine::Ref<engine::Object> zadHitCollider;
    std::vector<engine::Ref<engine::ParticleSystem>> poofParticles;
    engine::Ref<engine::ParticleSystem> zadDadParticle;
    engine::Ref<engine::ParticleSystem> chargeParticle;

    std::vector<engine::Ref<CloneWheelClone>> clonesOnPositions;
    bool hasEnergyBallHit = false;
    int currentAttackPosition = 0;
    int currentHits = 0;
    bool onHitRoutine = false;

    void BeginPhase() override;
    void EndPhase() override;
    void EnergyBallCollided();
    void ZadDadHit();

    // Puts every clone, then the father, on a free spot drawn evenly. With too few spots for all,
    // the ones left over share a spot drawn from all, so thin content never hangs the draw.
    void PlaceFigures();

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    engine::Routine Begin();
    engine::Routine Cycles();
    engine::Routine AttackRoutine();
    engine::Routine HitReaction();
    engine::Routine CloseAtFrameEnd();
    engine::Routine Closing();
    void ShowFigures(bool shown);
    void HideRing();
    void Poof();

    engine::RoutineSlot beginning;
    engine::RoutineSlot cycles;
    engine::RoutineSlot attack;
    engine::RoutineSlot reaction;
    engine::RoutineSlot closing;
    bool running = false;
};
