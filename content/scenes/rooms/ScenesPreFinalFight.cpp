/*
 * Builds the hall for the battle against the father and wires its pieces to
 * PreFinalBattleController, which runs the phases. AddPreFinalFight creates the hazards, figures,
 * ball, doors, cameras and paths and hands references to the controller and to PreFinalFightRoom,
 * the component that turns key presses and touches into calls on the controller. Control goes both
 * ways: the controller's lists switch the objects, while the room watches their active state to
 * decide what a key press may do. The fight object stays inactive until the last reference is in,
 * because the room's OnStart reads the controller and its save record.
 */
#include "content/scenes/rooms/ScenesPreFinalFight.h"
#include "bosses/MiniFightEnergyBall.h"
#include "bosses/final/FinalBossUtility.h"
#include "bosses/prefinal/OnParticlesCollision.h"
#include "bosses/prefinal/PreFinalBattleController.h"
#include "bosses/prefinal/PreFinalBossUtility.h"
#include "bosses/prefinal/ZadDadClone.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterSheets.h"
#include "content/art/kit/GroundMap.h"
#include "content/kit/FatherFightPieces.h"
#include "content/kit/RoomKit.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/VillagerAnimator.h"
#include "content/kit/VillagerBubbles.h"
#include "content/kit/WorldPieces.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/save/SaveData.h"
#include "foundation/util/ShowObject.h"
#include "npc/older/ActiveQuestIndicador.h"
#include "npc/older/NPCController.h"
#include "player/interaction/PlayerInteraction.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/SavePuzzleController.h"
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace content {

namespace {

// The north hall's floor runs from y -1 to 8; its fight area lies north of the barrier at 2.5,
// the final arena south of it, against the far door's wall at -2.
constexpr float HallLeft = -9.0f;
// With HallLeft at -9 the cells are centred on x -9 to 9, so the width of 19 also serves as the
// size of the barrier, the fire areas and the trigger strip.
constexpr int HallColumns = 19;
constexpr float BarrierY = 2.5f;
constexpr engine::Vector3 FatherAt{0.5f, 1.2f, 0.0f};
// Also handed to the controller as mirrorHome, so the place where the mirror is built and its
// recorded home are one value.
constexpr engine::Vector3 MirrorAt{2.2f, 4.9f, 0.0f};
constexpr engine::Vector3 FightTriggerAt{0.5f, 5.4f, 0.0f};
// The fire rows, each two cells high across the hall: the arrival's (0), the barrier's (1) and the
// middle (2, burnt only by the fifth phase); the middle stands safe while a random row burns.
constexpr float FireRowBottom[] = {7.0f, 3.0f, 5.0f};
// Shared by the beams and the emitters above them, so moving an entry moves both. Neighbours stand
// 3 apart and a beam's hurt area is 0.3 wide, which leaves 2.7 between two lit lasers.
constexpr float LaserX[] = {-7.5f, -4.5f, -1.5f, 1.5f, 4.5f, 7.5f};
constexpr float LaserTop = 8.6f;
// The beam's foot. LaserBottom - LaserTop is -1.7, the offset used for the beam's end, its hurt
// area and the start of the mirror's light.
constexpr float LaserBottom = 6.9f;
// The loop that builds the clones runs to 4 and must match this list. The closest spots are 4
// apart, more than twice StrikeReach (3.8), so from one place Zad can reach at most one clone
// standing on its spot.
constexpr float CloneX[] = {-6.0f, -2.0f, 2.5f, 6.5f};
constexpr float CloneY = 0.5f;
constexpr float CloneReach = 3.0f;
// The final arena's fire burns in its side cells, fenced off while it burns.
constexpr float ArenaFireX[] = {-9.0f, -8.0f, 8.0f, 9.0f};
// Centre of a fence wall 0.4 wide, which therefore covers 7.2 to 7.6 and stands just inside the
// burning cells centred on 8 and 9.
constexpr float ArenaFenceX = 7.4f;
// How near Zad must stand to send the ball back, to turn the mirror or to strike a clone.
constexpr float ReturnReach = 2.6f;
constexpr float MirrorReach = 3.2f;
constexpr float StrikeReach = 1.9f;
// The shadow's hits with its own ball that end its phase.
constexpr int ShadowHitsToWin = 2;

// Measured on the floor plane only; a difference in z does not count.
float Distance(engine::Vector3 a, engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

engine::Vector3 Flat(engine::Vector3 v) {
    return {v.x, v.y, 0.0f};
}

// Gives the holder a two-point line but leaves its points unset, so the caller must place them
// before the beam is seen. Callers with points relative to the holder switch useWorldSpace off
// themselves.
engine::LineRenderer& AddBeam(engine::Object& holder, engine::Color start, engine::Color end, float width,
                              int order) {
    engine::LineRenderer& beam = holder.AddComponent<engine::LineRenderer>();
    beam.SetPositionCount(2);
    beam.startWidth = beam.endWidth = width;
    beam.startColor = start;
    beam.endColor = end;
    beam.sortingOrder = order;
    return beam;
}

// A tile map over the floor's stones, see-through until the fight fades it in.
engine::Tilemap& AddFloorTiles(engine::Scene& scene, const std::string& name, const char* look,
                               engine::Color tint, const std::vector<std::pair<float, float>>& cells) {
    engine::Object& holder = scene.CreateObject(name);
    // The half-cell shift puts a cell's centre, not its corner, on its whole-number coordinates:
    // cell (7, 8) covers 6.5 to 7.5 across and 7.5 to 8.5 up. The cell lists can then use the same
    // coordinates as the figures.
    holder.transform.SetPosition({-0.5f, -0.5f, 0.0f});
    engine::Tilemap& tiles = holder.AddComponent<engine::Tilemap>();
    engine::TilemapRenderer& renderer = holder.AddComponent<engine::TilemapRenderer>();
    renderer.sortingLayerName = "Ground";
    renderer.sortingOrder = 6;
    for (const auto& [x, y] : cells)
        tiles.SetTile({static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), 0},
                      art::Art(look));
    // The tint's own alpha is dropped, so passing an opaque colour still gives invisible tiles.
    tiles.color = {tint.r, tint.g, tint.b, 0.0f};
    return tiles;
}

// Lists two full rows of the hall, 38 cells; a bottom of 7 gives the rows at y 7 and 8.
std::vector<std::pair<float, float>> Band(float bottom) {
    std::vector<std::pair<float, float>> cells;
    for (int c = 0; c < HallColumns; ++c)
        for (float y : {bottom, bottom + 1.0f})
            cells.emplace_back(HallLeft + static_cast<float>(c), y);
    return cells;
}

// The room's answers to Zad: the interact key turns the mirror's light on the father, sends the
// shadow's ball back or strikes the clone before him; the shot animation's moment relays the
// shadow's ball; a clone's shot that reaches Zad is reported as its particles' hit; the fight
// starts at the trigger and ends as the father reaches the south hall.
class PreFinalFightRoom final : public engine::Component {
public:
    engine::Ref<PreFinalBattleController> battle;
    engine::Ref<engine::Object> fatherArea;
    engine::Ref<engine::Object> shadowArea;
    engine::Ref<MiniFightEnergyBall> ball;
    // Stands on the shadow figure and passes the launch of the ball on to the controller's side;
    // RelayShadowShot calls it.
    engine::Ref<PreFinalBossUtility> shadowRelay;
    engine::Ref<engine::LineRenderer> mirrorLight;
    engine::Ref<engine::ParticleSystem> strike;
    engine::Ref<engine::Object> fightView;
    engine::Ref<engine::ParticleSystem> puff;
    // The way out inside the arrival's doorway. It may stay empty, and then KeepWayBack does
    // nothing.
    engine::Ref<engine::Object> wayBack;
    // Runs parallel to cloneBeams and shotReported: index i means the same clone in all three.
    std::vector<engine::Ref<ZadDadClone>> clones;
    std::vector<engine::Ref<engine::LineRenderer>> cloneBeams;
    std::vector<engine::Ref<engine::Object>> talk;
    // Written by StrikeClone just before the hit is reported, because CloneStruckWrong takes no
    // argument and has no other way to know which clone it was.
    engine::Ref<engine::Object> struckClone;

    // Called when Zad crosses the trigger strip, and ignored while a reset runs. The mirror flag
    // and the hit count are cleared here, so a fight begun again after a reset starts with a
    // usable mirror and no hits. The trigger is hidden before Phase1, so crossing the strip again
    // does not start the phase a second time.
    void StartFight() {
        PreFinalBattleController* fight = battle.Get();
        if (!fight || fight->isReseting) return;
        Show(fight->triggerToStartFight, false);
        Show(fight->doorBack, true);
        Show(fightView, true);
        mirrorTurned = false;
        shadowHits = 0;
        engine::Log::Info("Pre-final battle: the fight begins");
        fight->Phase1();
    }

    // Bound to the ball's OnHitZadDad. Hits outside the fourth phase or during a reset are not
    // counted.
    void ShadowHit() {
        PreFinalBattleController* fight = battle.Get();
        if (!fight || !fight->isPhase4Active || fight->isReseting) return;
        ++shadowHits;
        engine::Log::Info("Pre-final battle: the shadow is hit (" + std::to_string(shadowHits) + " of " +
                          std::to_string(ShadowHitsToWin) + ")");
        // Equality, not "at least", makes the change of phase happen once: hit 1 only counts, hit
        // 2 changes the phase, and a stray hit 3 before the next start does nothing.
        if (shadowHits == ShadowHitsToWin) fight->ChangeToFinalPhase();
    }

    // Bound to the strike's event for a wrong clone. It runs inside StrikeClone's ReportCollision
    // call, so struckClone still names the figure just hit.
    void CloneStruckWrong() {
        engine::Object* clone = struckClone.Get();
        if (!clone) return;
        engine::Log::Info("Pre-final battle: " + clone->name + " was a clone and fades");
        if (engine::ParticleSystem* smoke = puff.Get()) {
            // The smoke is an object of its own, not a child of the clone, so it keeps playing
            // after the clone is switched off.
            smoke->GetTransform().SetPosition(clone->transform.Position());
            smoke->Play();
        }
        clone->SetActive(false);
    }

    // A hazard's touch sets the fight back, but nothing sets a won room back.
    void Hurt() {
        if (PreFinalBattleController* fight = battle.Get(); fight && !won) fight->ResetBattle();
    }

    // Runs when the exit path is finished. The won flag is set first, so a hazard touched from
    // here on can no longer reset the battle. The clones, lasers and fight camera are then cleared
    // away before the controller is told that the father has arrived.
    void FatherGone() {
        PreFinalBattleController* fight = battle.Get();
        if (!fight) return;
        won = true;
        for (const engine::Ref<NPCController>& clone : fight->zadDadClones)
            if (NPCController* c = clone.Get()) c->GetObject().SetActive(false);
        // The sweep leaves its first laser lit; the won room keeps none.
        for (const engine::Ref<engine::Object>& laser : fight->lasers)
            Show(laser, false);
        ShowTalk();
        Show(fightView, false);
        fight->ZadDadArrivedToFinalPoint();
    }

protected:
    // A room already won according to its save record shows the talk at once and lets no hazard
    // reset it. Without a controller or a record the room counts as not won.
    void OnStart() override {
        PreFinalBattleController* fight = battle.Get();
        SavePuzzleController* save = fight ? fight->savePuzzleController.Get() : nullptr;
        won = save && save->CheckItemStatus();
        if (won) ShowTalk();
    }

    // These steps poll the state of other objects, so the controller needs no calls into the room
    // when it shuts a door, poses the shadow or lets a clone fire.
    void OnFrame() override {
        KeepWayBack();
        Subscribe();
        RelayShadowShot();
        AimCloneShots();
    }

private:
    // The arrival's doorway is shut while the barrier behind Zad stands.
    void KeepWayBack() {
        engine::Object* spot = wayBack.Get();
        PreFinalBattleController* fight = battle.Get();
        if (!spot || !fight) return;
        const bool shut = fight->doorBack && fight->doorBack->ActiveSelf();
        // Switches only when the two disagree with the rule. If the barrier is up (shut is true)
        // and the spot is still active, the values are equal and the spot goes off; on the next
        // frame they differ and nothing is touched.
        if (spot->ActiveSelf() == shut) spot->SetActive(!shut);
    }

    void ShowTalk() {
        // Once the final battle is won the father is gone from the room, his talk with him.
        if (SaveData::current().currentChapter == FinalBossUtility::ChapterAfterBattle) return;
        for (const engine::Ref<engine::Object>& part : talk)
            Show(part, true);
    }

    // Tried on each frame until the hero and his interaction exist, since he may not be there when
    // the room starts. Once connected it returns at once, so one key press leads to one Strike.
    void Subscribe() {
        if (pressed.IsConnected()) return;
        HeroBody* hero = HeroBody::Current();
        PlayerInteraction* interaction = hero ? hero->Interaction() : nullptr;
        if (!interaction) return;
        // The handler holds a Ref, not a bare pointer, so a press that arrives after the room is
        // gone finds nothing and does nothing.
        const engine::Ref<PreFinalFightRoom> self(this);
        pressed = interaction->InteractionPerformed.Subscribe([self] {
            if (PreFinalFightRoom* room = self.Get()) room->Strike();
        });
    }

    // The shadow's shot pose stands for the animation's event that launches the ball.
    void RelayShadowShot() {
        PreFinalBattleController* fight = battle.Get();
        NPCController* shadow = fight ? fight->zadDadShadow.Get() : nullptr;
        engine::Animator* animator = shadow ? shadow->animator.Get() : nullptr;
        // A hidden shadow counts as not shooting, so a pose left on when it was hidden gives a new
        // shot when it is shown again.
        const bool shooting =
            animator && shadow->GetObject().ActiveInHierarchy() && animator->GetBool("Activity1");
        // Only the change from not shooting to shooting launches the ball. A pose held for thirty
        // frames gives one shot, and the pose must end before the next one.
        if (shooting && !wasShooting)
            if (PreFinalBossUtility* relay = shadowRelay.Get()) relay->ShootLaser();
        wasShooting = shooting;
    }

    // A clone's laser runs from it to Zad while it lasts; it hits him once per shot if he stays in reach.
    void AimCloneShots() {
        HeroBody* hero = HeroBody::Current();
        // Keeps the flags already there and adds false for new clones, so index i is valid
        // throughout the loop.
        shotReported.resize(clones.size(), false);
        for (std::size_t i = 0; i < clones.size(); ++i) {
            ZadDadClone* clone = clones[i].Get();
            engine::ParticleSystem* shot = clone ? clone->particlesShootLaser.Get() : nullptr;
            engine::LineRenderer* beam = i < cloneBeams.size() ? cloneBeams[i].Get() : nullptr;
            const bool firing = shot && clone->GetObject().ActiveInHierarchy() && clone->IsFiring();
            // The beam follows the firing state on every frame, including the frame in which the
            // shot ends or the clone is hidden; without a hero it has no end point and stays dark.
            if (beam) beam->GetObject().SetActive(firing && hero);
            // The end of a shot clears the flag, so the clone's next shot can hit again.
            if (!firing) shotReported[i] = false;
            if (!firing || !hero) continue;
            const engine::Vector3 from =
                Flat(clone->GetTransform().Position()) + engine::Vector3{0.0f, 0.6f, 0.0f};
            const engine::Vector3 zad = Flat(hero->GetTransform().Position());
            if (beam) {
                beam->SetPosition(0, from);
                beam->SetPosition(1, zad + engine::Vector3{0.0f, 0.4f, 0.0f});
            }
            // Reach is measured from the clone's own position, not from the raised start of the
            // beam, and the limit itself is outside. For the clone at (2.5, 0.5), Zad at (0.5,
            // 0.5) is 2 away and is hit, while at (-1.5, 0.5) he is 4 away and is not, though the
            // beam still points at him.
            if (!shotReported[i] && Distance(clone->GetTransform().Position(), zad) < CloneReach) {
                shotReported[i] = true;
                // Takes the place of a physical particle hit: the shot's OnParticlesCollision has
                // its Zad event bound to Hurt. The flag is set beforehand, so staying in reach
                // does not report the same shot on the next frame.
                shot->ReportCollision(hero->GetTransform().GetObject());
            }
        }
    }

    // One press tries the mirror, the ball and the clones in turn. They are not alternatives: each
    // checks its own conditions and quietly does nothing if they fail.
    void Strike() {
        PreFinalBattleController* fight = battle.Get();
        HeroBody* hero = HeroBody::Current();
        if (!fight || !hero || fight->isReseting) return;
        const engine::Vector3 zad = Flat(hero->GetTransform().Position());
        TurnMirror(*fight, zad);
        SendBallBack(zad);
        StrikeClone(*fight, zad);
    }

    // Needs the second phase, a visible mirror and father's hit area, and Zad within reach of the
    // mirror's present position. With the mirror at (2.2, 4.9), Zad at (0.5, 3.0) is about 2.5
    // away and can turn it; at (-1.5, 4.9) he is 3.7 away and cannot.
    void TurnMirror(PreFinalBattleController& fight, engine::Vector3 zad) {
        engine::Object* glass = fight.mirror.Get();
        engine::Object* target = fatherArea.Get();
        if (mirrorTurned || !fight.isPhase2Active || !glass || !glass->ActiveInHierarchy() || !target ||
            !target->ActiveInHierarchy() || Distance(glass->transform.Position(), zad) > MirrorReach)
            return;
        // Takes the last lit laser in list order. If none is lit the method leaves before
        // mirrorTurned is set, so the player can try again when a laser burns.
        engine::Object* lit = nullptr;
        for (const engine::Ref<engine::Object>& laser : fight.lasers)
            if (laser && laser->ActiveSelf()) lit = laser.Get();
        if (!lit) return;
        // Blocks further presses during the two-second pause, which would otherwise count another
        // laser hit and start the routine again. StartFight clears it.
        mirrorTurned = true;
        if (engine::LineRenderer* light = mirrorLight.Get()) {
            light->SetPositionCount(3);
            // Draws a bent line in world space: from the laser's foot (8.6 - 1.7 = 6.9) to the
            // mirror, then on to the father.
            light->SetPosition(0, Flat(lit->transform.Position()) +
                                      engine::Vector3{0.0f, LaserBottom - LaserTop, 0.0f});
            light->SetPosition(1, Flat(glass->transform.Position()) + engine::Vector3{0.0f, 0.6f, 0.0f});
            light->SetPosition(2, Flat(target->transform.Position()) + engine::Vector3{0.0f, 0.5f, 0.0f});
            light->GetObject().SetActive(true);
        }
        engine::Log::Info("Pre-final battle: the mirror throws a laser's light on the father");
        fight.LaserHits();
        afterMirror = StartRoutine(AfterMirror());
    }

    // Shows the light for 1.5 seconds and begins the third phase 0.5 seconds later.
    engine::Routine AfterMirror() {
        co_await engine::WaitForSeconds{1.5f};
        if (engine::LineRenderer* light = mirrorLight.Get()) light->GetObject().SetActive(false);
        co_await engine::WaitForSeconds{0.5f};
        // The controller and its reset state are asked again after the waits, because a hazard can
        // set the fight back during those two seconds and the third phase must not start in the
        // middle of that.
        if (PreFinalBattleController* fight = battle.Get(); fight && !fight->isReseting) fight->Phase3();
    }

    // Works only while both the ball and the shadow's hit area are active, so the controller
    // allows or forbids the return by switching that area.
    void SendBallBack(engine::Vector3 zad) {
        MiniFightEnergyBall* shot = ball.Get();
        engine::Object* target = shadowArea.Get();
        if (!shot || !shot->GetObject().ActiveInHierarchy() || !target || !target->ActiveInHierarchy() ||
            Distance(shot->GetTransform().Position(), zad) > ReturnReach)
            return;
        const engine::Vector3 d = target->transform.Position() - shot->GetTransform().Position();
        const float length = std::hypot(d.x, d.y);
        // Sets a unit direction, so the distance does not change what the ball is given: an offset
        // of (3, 4) has length 5 and becomes (0.6, 0.8). If the ball is exactly on the target the
        // old direction stays, which avoids dividing by zero. The aim is taken once, at the press,
        // and does not follow the shadow.
        if (length > 0.0f) shot->currentDirection = {d.x / length, d.y / length};
        engine::Log::Info("Pre-final battle: Zad sends the ball back at the shadow");
    }

    // Hits the first active clone within reach, in list order, and then stops, so a press strikes
    // one figure at most. Clones that have already faded are inactive and are passed over.
    void StrikeClone(PreFinalBattleController& fight, engine::Vector3 zad) {
        engine::ParticleSystem* bolt = strike.Get();
        if (!bolt) return;
        for (const engine::Ref<NPCController>& clone : fight.zadDadClones) {
            NPCController* c = clone.Get();
            if (!c || !c->GetObject().ActiveInHierarchy()) continue;
            if (Distance(c->GetTransform().Position(), zad) > StrikeReach) continue;
            bolt->GetTransform().SetPosition(zad + engine::Vector3{0.0f, 0.4f, 0.0f});
            bolt->Emit(12);
            // Must come before ReportCollision, whose events can call CloneStruckWrong at once;
            // set later, that method would fade the previously struck clone or none.
            struckClone = engine::Ref<engine::Object>(&c->GetObject());
            engine::Log::Info("Pre-final battle: Zad strikes " + c->GetObject().name);
            // The hit is reported directly and does not depend on a particle touching the clone.
            // The events wired to the bolt then lead either to FinishBattle or to
            // CloneStruckWrong.
            bolt->ReportCollision(c->GetObject());
            return;
        }
    }

    engine::Subscription pressed;
    engine::RoutineSlot afterMirror;
    // One flag per clone, true once its current shot has been reported as a hit.
    std::vector<bool> shotReported;
    bool wasShooting = false;
    // Kept by the room itself: read from the save record at the start and set when the father has
    // left. Hurt checks it.
    bool won = false;
    bool mirrorTurned = false;
    int shadowHits = 0;
};

// Fills tilesFireWarning and fireObjs in step, so one index gives a row's warning tiles and its
// fire: 0 to 2 are the hall's rows and 3 is the final arena's sides.
void AddFireRows(engine::Scene& scene, PreFinalBattleController& fight,
                 const engine::Ref<PreFinalFightRoom>& roomRef) {
    // Captured by value, since the areas keep their copy of this handler long after the function
    // has returned.
    auto reset = [roomRef] {
        if (PreFinalFightRoom* room = roomRef.Get()) room->Hurt();
    };
    const engine::Color warning{1.0f, 1.0f, 1.0f, 1.0f};
    for (int row = 0; row < 3; ++row) {
        const float bottom = FireRowBottom[row];
        fight.tilesFireWarning.emplace_back(
            &AddFloorTiles(scene, "FireWarning" + std::to_string(row), "Didi.Red", warning, Band(bottom)));
        engine::Object& fire = scene.CreateObject("FireRow" + std::to_string(row));
        // Half a cell above the lower row is the middle of the two-row band: for the rows at y 7
        // and 8 the fire stands at 7.5.
        fire.transform.SetPosition({0.0f, bottom + 0.5f, 0.0f});
        // Every second column gets a flame, ten in all from x -9 to 9; the hurt area below covers
        // the gaps between them.
        for (int c = 0; c < HallColumns; c += 2)
            AddPicture(fire, "Flame", "Blocks.Flame", {HallLeft + static_cast<float>(c), 0.0f, 0.0f},
                       {1.0f, 0.75f, 0.45f, 1.0f}, 3, 1.3f);
        // The area is 1.6 high where the two rows measure 2, so the outer edges of the warned
        // cells do not hurt.
        AddHeroArea(fire, "Hurt", {}, {static_cast<float>(HallColumns), 1.6f}, reset);
        fire.SetActive(false);
        fight.fireObjs.emplace_back(&fire);
    }
    // Row 3: the final arena's side cells, and its fence.
    std::vector<std::pair<float, float>> arenaCells;
    for (float x : ArenaFireX)
        for (float y = -1.0f; y <= 2.0f; y += 1.0f)
            arenaCells.emplace_back(x, y);
    fight.tilesFireWarning.emplace_back(
        &AddFloorTiles(scene, "FireWarning3", "Didi.Red", warning, arenaCells));
    engine::Object& arenaFire = scene.CreateObject("FireRow3");
    for (float side : {-1.0f, 1.0f}) {
        engine::Object& flank = arenaFire.CreateChild("Flank");
        // The middle of the side's two columns (8 and 9) and of its four rows (-1 to 2).
        flank.transform.SetPosition({side * 8.5f + 0.0f, 0.5f, 0.0f});
        // These heights are the hall's; subtracting the flank's own 0.5 makes them local, giving
        // -1.5, 0 and 1.5.
        for (float y : {-1.0f, 0.5f, 2.0f})
            AddPicture(flank, "Flame", "Blocks.Flame", {0.0f, y - 0.5f, 0.0f}, {1.0f, 0.75f, 0.45f, 1.0f}, 3,
                       1.3f);
        AddHeroArea(flank, "Hurt", {}, {1.6f, 3.6f}, reset);
    }
    arenaFire.SetActive(false);
    fight.fireObjs.emplace_back(&arenaFire);
    std::vector<std::pair<float, float>> arenaFloor;
    for (float x = -7.0f; x <= 7.0f; x += 1.0f)
        for (float y = -1.0f; y <= 2.0f; y += 1.0f)
            arenaFloor.emplace_back(x, y);
    fight.tilemapExtraTiles = engine::Ref<engine::Tilemap>(
        &AddFloorTiles(scene, "FinalArenaTiles", "Didi.Blue", {0.8f, 0.6f, 1.0f, 1.0f}, arenaFloor));
    fight.tilemapExtraTiles->color = {1.0f, 1.0f, 1.0f, 0.0f};
    // The arena's glow, so the clones show in the dark hall.
    engine::Object& glow = scene.CreateObject("FinalArenaLight");
    glow.transform.SetPosition({0.5f, 0.8f, 0.0f});
    engine::Light2D& arenaLight = glow.AddComponent<engine::Light2D>();
    arenaLight.color = {0.85f, 0.7f, 1.0f, 1.0f};
    arenaLight.pointLightOuterRadius = 9.0f;

    engine::Object& fence = scene.CreateObject("ArenaFence");
    for (float side : {-1.0f, 1.0f}) {
        engine::Object& wall = fence.CreateChild("Side");
        wall.transform.SetPosition({side * ArenaFenceX, 0.5f, 0.0f});
        wall.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
        // Centred on y 0.5, a wall covers -1.5 to 2.5 and so reaches up to the barrier's line,
        // leaving no way round its northern end.
        wall.AddComponent<engine::BoxCollider2D>().size = {0.4f, 4.0f};
    }
    fence.SetActive(false);
    fight.colliderLasers2 = engine::Ref<engine::Object>(&fence);
}

// Builds the lasers, their emitters, the wall glow and the mirror. All are hidden at first and are
// left for the controller to show through the references stored here.
void AddLasers(engine::Scene& scene, PreFinalBattleController& fight,
               const engine::Ref<PreFinalFightRoom>& roomRef) {
    engine::Object& lasers = scene.CreateObject("Lasers");
    for (float x : LaserX) {
        engine::Object& laser = lasers.CreateChild("Laser");
        laser.transform.SetPosition({x, LaserTop, 0.0f});
        engine::LineRenderer& beam =
            AddBeam(laser, {1.0f, 0.25f, 0.3f, 1.0f}, {1.0f, 0.5f, 0.5f, 0.7f}, 0.22f, 40);
        // The points are relative to the laser object, so the beam and its hurt area move together
        // with it.
        beam.useWorldSpace = false;
        beam.SetPosition(0, {});
        beam.SetPosition(1, {0.0f, LaserBottom - LaserTop, 0.0f});
        // The area's centre lies halfway down the beam, at -0.85, and its height is the beam's
        // full 1.7, so the touch matches what is drawn.
        AddHeroArea(laser, "Hurt", {0.0f, 0.5f * (LaserBottom - LaserTop), 0.0f},
                    {0.3f, LaserTop - LaserBottom}, [roomRef] {
                        if (PreFinalFightRoom* room = roomRef.Get()) room->Hurt();
                    });
        // Each laser is switched by its own flag, which TurnMirror reads to find a lit one; the
        // parent object is left active.
        laser.SetActive(false);
        fight.lasers.emplace_back(&laser);
    }
    // The emitters and eyes hang on one object, so they appear and vanish together whichever
    // lasers are lit.
    engine::Object& head = scene.CreateObject("LasersHead");
    for (float x : LaserX)
        AddPicture(head, "Emitter", "Blocks.Emitter", {x, LaserTop + 0.2f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f},
                   5);
    for (float x : {-0.25f, 0.25f})
        AddPicture(head, "Eye", "Blocks.Eye", {0.5f + x, LaserTop + 0.9f, 0.0f}, {1.0f, 0.4f, 0.4f, 1.0f}, 6,
                   0.6f);
    head.SetActive(false);
    fight.lasersHead = engine::Ref<engine::Object>(&head);
    // The laser walls: a red glow along the north wall under the emitters.
    std::vector<std::pair<float, float>> wallCells;
    for (int c = 0; c < HallColumns; ++c)
        wallCells.emplace_back(HallLeft + static_cast<float>(c), 8.0f);
    engine::Tilemap& walls =
        AddFloorTiles(scene, "LaserWalls", "Didi.Red", {1.0f, 0.3f, 0.35f, 1.0f}, wallCells);
    // Hidden in two ways: the object is inactive and its tiles have zero alpha, so showing the
    // glow takes both switching it on and raising the alpha.
    walls.GetObject().SetActive(false);
    fight.wallsLasers = engine::Ref<engine::Tilemap>(&walls);

    engine::Object& mirror = scene.CreateObject("Mirror");
    mirror.transform.SetPosition(MirrorAt);
    AddLook(mirror, "Blocks.Mirror", 0.0f);
    mirror.SetActive(false);
    fight.mirror = engine::Ref<engine::Object>(&mirror);
    fight.mirrorHome = MirrorAt;
}

} // namespace

art::GroundMap PreFinalRoomGround(std::uint32_t seed) {
    // The hall is 19 floor cells wide with a wall cell on either side, so a row of the map has 21
    // characters, the first of them at x -10.
    art::GroundMap map = WalledHall({-10.0f, -10.0f}, 19, 18, seed);
    // The wall at y -2 between the halls, with the far door's two cells.
    map.rows[13] = "##########oo#########";
    return map;
}

// Creates everything the battle needs and connects it. The talk pieces stay hidden until the room
// is won, and the arrival's doorway is searched for the spot to be shut during the fight.
void AddPreFinalFight(engine::Scene& scene, engine::Object& arrivalDoorway,
                      std::vector<engine::Ref<engine::Object>> talk) {
    engine::Object& fightObject = scene.CreateObject("PreFinalFight");
    fightObject.SetActive(false); // the scene's references go in before the fight starts
    PreFinalBattleController& fight = fightObject.AddComponent<PreFinalBattleController>();
    const engine::Ref<PreFinalBattleController> fightRef(&fight);
    PreFinalFightRoom& room = fightObject.AddComponent<PreFinalFightRoom>();
    const engine::Ref<PreFinalFightRoom> roomRef(&room);
    room.battle = fightRef;
    room.talk = std::move(talk);
    // Looks only at direct children of the doorway. If none bears this name, the way back is
    // simply not controlled.
    for (int c = 0; c < arrivalDoorway.transform.ChildCount(); ++c)
        if (engine::Object& child = arrivalDoorway.transform.GetChild(c)->GetObject();
            child.name == "DoorwaySpot")
            room.wayBack = engine::Ref<engine::Object>(&child);
    for (const engine::Ref<engine::Object>& part : room.talk)
        Show(part, false);
    // The record the room's OnStart asks whether the battle has already been won.
    SavePuzzleController& save = AddRoomRecord(fightObject, PreFinalFightRoomIndex, "PreFinalBattle");
    save.skipAssignIndexOnStart = true;
    fight.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    fight.heroRestart = PreFinalHeroRestart;

    engine::Object& view =
        AddCamera(scene.CreateObject("FightViewRig"), "FightView", {0.5f, 3.4f, 0.0f}, 5.9f);
    view.GetComponent<engine::VirtualCamera>()->priority = 15;
    // Shown by StartFight and hidden again by FatherGone.
    room.fightView = engine::Ref<engine::Object>(&view);
    fight.vCamHighlightZadDad =
        engine::Ref<engine::Object>(&AddCamera(fightObject, "FatherCamera", FatherAt, 3.5f));
    fight.vCamHighlight =
        engine::Ref<engine::Object>(&AddCamera(fightObject, "DoorCamera", PreFinalFarDoor, 4.5f));

    // The father behind the barrier, with the hit area the mirror's light finds.
    NPCController& father = AddFatherFigure(scene, "ZadDadFight", FatherAt, {1.0f, 1.0f, 1.0f, 1.0f}).npc;
    fight.zadDad = engine::Ref<NPCController>(&father);
    // Only a marked point with no collider: TurnMirror uses its position and active state. The
    // controller and the room hold the same object, so switching it off in one place also stops
    // the mirror.
    engine::Object& fatherArea = father.GetObject().CreateChild("LightTarget");
    fatherArea.transform.SetLocalPosition({0.0f, 0.5f, 0.0f});
    fight.colliderLasers = engine::Ref<engine::Object>(&fatherArea);
    room.fatherArea = engine::Ref<engine::Object>(&fatherArea);
    engine::Object& barrier = scene.CreateObject("DivideRoom");
    // Steps of 1.5 are exact in floating point, so the last post does stand at x 9, thirteen in
    // all. They are pictures only; the single box below does the blocking.
    for (float x = HallLeft; x <= 9.0f; x += 1.5f)
        AddPicture(barrier, "Post", "Crow.Barrier.Stone", {x, BarrierY, 0.0f}, {0.8f, 0.7f, 1.0f, 1.0f}, 2,
                   0.8f);
    barrier.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    engine::BoxCollider2D& barrierSolid = barrier.AddComponent<engine::BoxCollider2D>();
    barrierSolid.size = {static_cast<float>(HallColumns), 0.5f};
    // The barrier object stays at the origin and its posts carry their own positions, so the box
    // has to be shifted to the same line.
    barrierSolid.offset = {0.0f, BarrierY};
    fight.colliderDivideRoom = engine::Ref<engine::Object>(&barrier);

    AddFireRows(scene, fight, roomRef);
    AddLasers(scene, fight, roomRef);
    engine::Object& light = scene.CreateObject("MirrorLight");
    // Drawn one order above the lasers, so it stays visible where it starts on a beam. TurnMirror
    // sets its points in world space.
    engine::LineRenderer& mirrorLight =
        AddBeam(light, {1.0f, 1.0f, 0.85f, 1.0f}, {1.0f, 0.95f, 0.6f, 0.8f}, 0.28f, 41);
    light.SetActive(false);
    room.mirrorLight = engine::Ref<engine::LineRenderer>(&mirrorLight);

    // The shadow, its ball and its three paths (the last one spare) along the final arena.
    NPCController& shadow =
        AddFatherFigure(scene, "ZadDadShadow", {-6.0f, 0.8f, 0.0f}, {0.3f, 0.2f, 0.45f, 0.9f}).npc;
    fight.zadDadShadow = engine::Ref<NPCController>(&shadow);
    PreFinalBossUtility& relay = shadow.GetObject().AddComponent<PreFinalBossUtility>();
    relay.preFinalBattleController = fightRef;
    room.shadowRelay = engine::Ref<PreFinalBossUtility>(&relay);
    engine::Object& shadowArea = shadow.GetObject().CreateChild("BallTarget");
    shadowArea.tag = "ZadDad";
    shadowArea.transform.SetLocalPosition({0.0f, 0.5f, 0.0f});
    engine::BoxCollider2D& shadowBox = shadowArea.AddComponent<engine::BoxCollider2D>();
    shadowBox.size = {0.9f, 1.2f};
    shadowBox.isTrigger = true;
    // Starts inactive, and while it is, SendBallBack refuses to return the ball.
    shadowArea.SetActive(false);
    fight.colliderOrb = engine::Ref<engine::Object>(&shadowArea);
    room.shadowArea = engine::Ref<engine::Object>(&shadowArea);
    fight.particlesChargingAttack = engine::Ref<engine::ParticleSystem>(
        &AddParticles(shadow.GetObject(), "Charging", {0.0f, 0.6f, 0.0f}, {0.75f, 0.35f, 1.0f, 0.9f}, 40.0f,
                      1.0f, 0.8f, false));
    fight.particleLightning = engine::Ref<engine::ParticleSystem>(
        &AddParticles(shadow.GetObject(), "Lightning", {0.534f, 0.427f, 0.0f}, {0.9f, 0.7f, 1.0f, 1.0f},
                      30.0f, 0.8f, 0.4f, false));
    shadow.GetObject().SetActive(false);
    for (const auto& [name, from, to] :
         {std::tuple{"ShadowWalkWest", engine::Vector3{-6.0f, 0.8f, 0.0f},
                     engine::Vector3{-1.5f, 0.8f, 0.0f}},
          std::tuple{"ShadowWalkEast", engine::Vector3{6.5f, 0.8f, 0.0f}, engine::Vector3{2.5f, 0.8f, 0.0f}},
          std::tuple{"ShadowWalkSpare", engine::Vector3{-0.5f, 0.0f, 0.0f},
                     engine::Vector3{1.5f, 0.0f, 0.0f}}}) {
        WayPoint& path = AddWayPoints(scene.CreateObject(name), name, {from, to});
        // All three paths move the same shadow and report to the same handler, so their order in
        // pathsShadow is what tells them apart by index.
        path.target = engine::Ref<Movement>(shadow.movement.Get());
        path.WayPointFinished.Bind(fightRef, &PreFinalBattleController::ShadowPathFinished);
        fight.pathsShadow.emplace_back(&path);
    }
    MiniFightEnergyBall& ball = AddEnergyBall(scene);
    // The ball's two outcomes: touching Zad resets the battle, touching the shadow counts towards
    // the end of its phase.
    ball.OnHitZad.Bind(roomRef, &PreFinalFightRoom::Hurt);
    ball.OnHitZadDad.Bind(roomRef, &PreFinalFightRoom::ShadowHit);
    fight.projectileObj = engine::Ref<MiniFightEnergyBall>(&ball);
    // The room and the controller share one ball, so the one Zad turns is the one the shadow
    // launched.
    room.ball = fight.projectileObj;

    // The clones, one of them the father, each firing at Zad when he comes near.
    engine::Object& spots = scene.CreateObject("CloneSpots");
    for (int i = 0; i < 4; ++i) {
        const engine::Vector3 at{CloneX[i], CloneY, 0.0f};
        AddFloorPiece(spots, "Spot", "FinalStage.Teleport", at + engine::Vector3{0.0f, -0.4f, 0.0f}, 7)
            .color = {0.9f, 0.6f, 1.0f, 0.8f};
        NPCController& clone =
            AddFatherFigure(scene, "ZadDadClone" + std::to_string(i + 1), at, {1.0f, 1.0f, 1.0f, 1.0f}).npc;
        engine::Object& cloneObject = clone.GetObject();
        // Switched off before ZadDadClone is added, so its controller and particles are set before
        // it first runs.
        cloneObject.SetActive(false);
        engine::BoxCollider2D& reach = cloneObject.AddComponent<engine::BoxCollider2D>();
        // Here CloneReach is the side of a box, 1.5 to each side of the clone, while AimCloneShots
        // uses it as a distance of 3. Changing the constant alters both.
        reach.size = {CloneReach, CloneReach};
        reach.isTrigger = true;
        ZadDadClone& figure = cloneObject.AddComponent<ZadDadClone>();
        figure.controller = engine::Ref<NPCController>(&clone);
        figure.timeToShootLaser = 1.0f;
        figure.particlesAnticipation = engine::Ref<engine::ParticleSystem>(&AddParticles(
            cloneObject, "Aim", {0.0f, 0.8f, 0.0f}, {1.0f, 0.4f, 0.4f, 1.0f}, 30.0f, 0.6f, 0.5f, false));
        engine::ParticleSystem& shot = AddParticles(cloneObject, "Shot", {0.0f, 0.6f, 0.0f},
                                                    {1.0f, 0.3f, 0.3f, 1.0f}, 40.0f, 1.5f, 0.4f, false);
        figure.particlesShootLaser = engine::Ref<engine::ParticleSystem>(&shot);
        OnParticlesCollision& shotHits = shot.GetObject().AddComponent<OnParticlesCollision>();
        // Raised by the room's own report in AimCloneShots, so a clone's shot ends in the same
        // reset as fire and lasers.
        shotHits.eventWhenParticleCollisionZad.Bind(roomRef, &PreFinalFightRoom::Hurt);
        engine::Object& beamObject = cloneObject.CreateChild("Beam");
        engine::LineRenderer& beam =
            AddBeam(beamObject, {1.0f, 0.2f, 0.25f, 1.0f}, {1.0f, 0.5f, 0.5f, 0.8f}, 0.2f, 40);
        beamObject.SetActive(false);
        // The three lists are filled in the same pass, which keeps clone, figure and beam on one
        // index.
        fight.zadDadClones.emplace_back(&clone);
        room.clones.emplace_back(&figure);
        room.cloneBeams.emplace_back(&beam);
    }
    spots.SetActive(true);
    // Zad's own strike: a burst of light whose hit on a clone tells which one it was.
    engine::Object& strikeObject = scene.CreateObject("ZadStrike");
    // The bolt is sent out by StrikeClone's Emit call, after it has been moved to Zad.
    engine::ParticleSystem& strike =
        AddParticles(strikeObject, "Bolt", {}, {1.0f, 0.95f, 0.6f, 1.0f}, 0.0f, 2.5f, 0.4f, false);
    OnParticlesCollision& strikeHits = strike.GetObject().AddComponent<OnParticlesCollision>();
    // Finding the father among the clones ends the battle; the next line handles the wrong choice,
    // which only removes that clone.
    strikeHits.eventWhenHitZadDadFinalPhase.Bind(fightRef, &PreFinalBattleController::FinishBattle);
    strikeHits.eventWhenParticleCollisionZadDad.Bind(roomRef, &PreFinalFightRoom::CloneStruckWrong);
    room.strike = engine::Ref<engine::ParticleSystem>(&strike);
    engine::Object& puffObject = scene.CreateObject("CloneSmoke");
    room.puff = engine::Ref<engine::ParticleSystem>(
        &AddParticles(puffObject, "Smoke", {}, {0.5f, 0.4f, 0.6f, 0.9f}, 30.0f, 1.2f, 0.8f, false));

    // The doors: the barrier behind Zad at the arrival, and the far door to the south hall.
    engine::Object& back = scene.CreateObject("DoorBack");
    // Stands at the arrival's doorway and is shown by StartFight. Its active state alone decides
    // in KeepWayBack whether the way back is open.
    back.transform.SetPosition(PreFinalArrivalDoorway);
    AddLook(back, "StoneDoor.Shut", -0.05f);
    back.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    back.AddComponent<engine::BoxCollider2D>().size = {2.0f, 0.6f};
    back.SetActive(false);
    fight.doorBack = engine::Ref<engine::Object>(&back);
    Door& farDoor = AddStoneDoor(scene, "FarDoor", PreFinalFarDoor, {2.0f, 0.6f});
    fight.door = engine::Ref<Door>(&farDoor);
    // The father walks out through it to where he waits for the talk.
    WayPoint& exit = AddWayPoints(scene.CreateObject("ZadDadExit"), "ZadDadExit",
                                  {{0.5f, -0.8f, 0.0f}, {0.5f, -4.0f, 0.0f}, {0.5f, -7.4f, 0.0f}});
    exit.WayPointFinished.Bind(roomRef, &PreFinalFightRoom::FatherGone);
    fight.pathExitZadDad = engine::Ref<WayPoint>(&exit);

    // A strip across the full width of the hall, so Zad cannot walk round it on his way south from
    // the arrival.
    engine::Object& trigger = scene.CreateObject("FightTrigger");
    trigger.transform.SetPosition(FightTriggerAt);
    AddHeroArea(trigger, "Area", {}, {static_cast<float>(HallColumns), 0.4f}, [roomRef] {
        if (PreFinalFightRoom* r = roomRef.Get()) r->StartFight();
    });
    fight.triggerToStartFight = engine::Ref<engine::Object>(&trigger);

    // Carried by Zad, as the room's start parents it to him.
    engine::Object& detector = scene.CreateObject("LaserDetectorPlayer");
    fight.laserDetectorPlayer = engine::Ref<engine::Object>(&detector);
    // Has to stay last: it lets the controller and the room start, and both expect the references
    // set above.
    fightObject.SetActive(true);
}

} // namespace content
