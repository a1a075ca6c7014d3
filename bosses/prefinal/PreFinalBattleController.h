#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "player/HeroHold.h"
#include <vector>

namespace engine {
class Animator;
class Object;
class ParticleSystem;
class SpriteRenderer;
class Tilemap;
} // namespace engine
class Door;
class MiniFightEnergyBall;
class NPCController;
class SavePuzzleController;
class WayPoint;

// The fight against the father in his room before the final battle, in phases the scene starts:
// fire rows, the laser sweep, the shadow that fires at Zad, and the clones among which the real
// father shines. A hit on Zad sets the room back to the fight's start; a hit on the real father
// opens the far door, lets him walk out and records the room.
class PreFinalBattleController final : public engine::Component {
public:
    static constexpr const char* HoldKey = "prefinalbattle";
    static constexpr float RampPerFrame = 0.012f;

    // Where a reset puts the mirror and Zad back, and where the won fight leaves Zad: the room's own
    // spots, set by the scene that lays the room out.
    engine::Vector3 mirrorHome{-43.48f, 55.58f, 0.0f};
    engine::Vector3 heroRestart{-44.43f, 52.85f, 0.0f};

    engine::Ref<NPCController> zadDad;
    engine::Ref<engine::Object> vCamHighlightZadDad;
    std::vector<engine::Ref<engine::Tilemap>> tilesFireWarning; // rows 0, 1 (random), 2, 3 (the arena)
    std::vector<engine::Ref<engine::Object>> fireObjs;
    std::vector<engine::Ref<engine::Object>> lasers;
    engine::Ref<engine::Object> lasersHead;
    engine::Ref<engine::Object> mirror;
    engine::Ref<engine::Object> colliderLasers;
    engine::Ref<engine::Object> colliderLasers2;
    engine::Ref<engine::Object> colliderOrb;
    engine::Ref<engine::ParticleSystem> particlesChargingAttack;
    engine::Ref<engine::Tilemap> wallsLasers;
    engine::Ref<engine::Object> colliderDivideRoom;
    engine::Ref<engine::Object> laserDetectorPlayer;
    engine::Ref<NPCController> zadDadShadow;
    std::vector<engine::Ref<WayPoint>> pathsShadow; // at least three
    engine::Ref<engine::ParticleSystem> particleLightning;
    engine::Ref<MiniFightEnergyBall> projectileObj;
    std::vector<engine::Ref<NPCController>> zadDadClones;
    engine::Ref<engine::Tilemap> tilemapExtraTiles;
    engine::Ref<engine::Object> triggerToStartFight;
    engine::Ref<SavePuzzleController> savePuzzleController;
    engine::Ref<engine::Object> vCamHighlight;
    engine::Ref<Door> door;
    engine::Ref<WayPoint> pathExitZadDad;
    engine::Ref<engine::Object> doorBack;
    std::vector<engine::Ref<engine::Animator>> doorAnimators;

    engine::RoutineSlot currentPhaseRoutine;
    engine::RoutineSlot laserHitRoutine;
    engine::Ref<WayPoint> currentActivePath;
    int currentActivePathIndex = 0;
    bool isPhase2Active = false;
    bool isPhase4Active = false;
    bool isReseting = false;
    int lastFireRow = -1;

    void Phase1();
    void Phase2();
    void Phase3();
    void Phase4();
    void Phase5();
    void ChangeToFinalPhase();
    void FinalPhase();
    void RandomPosZadDadFinalPhase();
    void LaserHits();
    void ShadowPathFinished();
    void ShootLaserPhase4();
    void ResetBattle();
    void FinishBattle();
    void ZadDadArrivedToFinalPoint();

    // The fire row a row index and the random flag burn (see ShowFireSequence).
    int ChooseFireRow(int index, bool random) const;
    // A shadow path among all but the last and the one in use; with fewer than three paths, any
    // path but the one in use, or the only one.
    int DrawShadowPath() const;

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    enum class Next { None, Laser, Shadow, FinalSetup };
    engine::Routine ShowFireSequence(int index, Next next, bool random);
    engine::Routine LaserSequence1();
    engine::Routine LaserHitRoutine();
    engine::Routine ChanceToShootLaser();
    engine::Routine SetStuffToFinalPhase();
    engine::Routine RandomZadDad();
    engine::Routine ResetSequence();
    engine::Routine FinishSequence();
    engine::Routine RampTiles(std::vector<engine::Ref<engine::Tilemap>> maps, bool in);
    engine::Routine FadeSprites(std::vector<engine::SpriteRenderer*> sprites, bool in);
    engine::Routine Start(Next next);
    void StartShadowPath(int index, bool fromStart);
    std::vector<engine::SpriteRenderer*> SpritesOf(NPCController& figure) const;

    HeroHold hold{HoldKey};
};
