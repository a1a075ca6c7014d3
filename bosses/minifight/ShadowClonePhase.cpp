/*
 * Runs the phase as coroutines side by side: Shooting lets the clone fire, Moving sends the father
 * along a random path, Watch follows each walk and HitReaction plays a hit. They meet through
 * shared flags: canShoot holds Shooting back while a shot is pending, isZadDadMoving marks the
 * walks during which hits do not count, and isOnHitRoutine keeps BallHit from freeing the next
 * shot early. BallHit, ZadDadHit and ZadDadArrivedToPosition are the signals that move those flags
 * on. Once currentHits reaches hitsToComplete, Shooting leaves its loop and calls EndPhase.
 */
#include "bosses/minifight/ShadowClonePhase.h"
#include "bosses/BossShield.h"
#include "bosses/FlashMaterial.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"

namespace {

constexpr float AboveHero = 0.3f;

// Stopping first keeps a sound still running from the last shot from overlapping the new one.
void Replay(const char* id) {
    if (AudioManagerController* audio = AudioManagerController::Instance()) {
        audio->StopSFX(id);
        audio->PlaySFX(id);
    }
}

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.Get()) o->SetActive(shown);
}

void Face(NPCController* who, Enums::Direction direction) {
    if (who)
        if (Movement* mover = who->movement.Get()) mover->ExternalChangeDirection(direction);
}

} // namespace

// Draws from one slot fewer and steps over `previous`, so the other paths stay equally likely
// without a redraw. With count 3 and previous 1 the draw is 0 or 1: 0 stays 0, and 1 becomes 2. A
// single path, or a previous outside the list, gives a plain draw. An empty list gives 0, which
// the caller must not use as an index.
int ShadowClonePhase::DrawPath(int count, int previous) {
    if (count <= 0) return 0;
    if (count < 2 || previous < 0 || previous >= count) return engine::Random::Range(0, count);
    const int drawn = engine::Random::Range(0, count - 1);
    return drawn >= previous ? drawn + 1 : drawn;
}

void ShadowClonePhase::BeginPhase() {
    running = true;
    if (NPCController* clone = zadDadCloneController.Get()) {
        clone->GetObject().transform.SetPosition(zadDadCloneSpawnPosition);
        if (engine::ParticleSystem* poof = poofParticles.Get()) {
            poof->GetTransform().SetPosition(zadDadCloneSpawnPosition);
            poof->Play();
        }
        clone->GetObject().SetActive(true);
    }
    SetShown(energyBallObject, false);
    // One unit above the clone; Shooting brings the ball back to this point at the start of each
    // round.
    energyBallSpawnPosition = zadDadCloneSpawnPosition + engine::Vector3{0.0f, 1.0f, 0.0f};
    if (engine::Object* ball = energyBallObject.Get()) ball->transform.SetPosition(energyBallSpawnPosition);
    if (engine::ParticleSystem* charge = chargeParticles.Get())
        charge->GetTransform().SetPosition(energyBallSpawnPosition);
    // Reset before the routines start, because Shooting and Moving both loop on this count and a
    // full one would end them at once.
    currentHits = 0;
    canShoot = true;
    isZadDadMoving = false;
    if (zadDadPaths.size() < 2)
        engine::Log::Error("ShadowClonePhase needs at least two paths and has " +
                               std::to_string(zadDadPaths.size()) + "; the father may walk one path twice",
                           &GetObject());
    shooting = StartRoutine(Shooting());
    moving = StartRoutine(Moving());
}

// Keeps each active hit area on its figure by copying the position every frame; the hero's area
// sits slightly above his own position.
void ShadowClonePhase::OnFrame() {
    if (!running) return;
    if (engine::Object* area = zadDadHitCollider.Get(); area && area->ActiveSelf())
        if (NPCController* father = zadDadController.Get())
            area->transform.SetPosition(father->GetTransform().Position());
    if (engine::Object* area = zadHitCollider.Get(); area && area->ActiveSelf())
        if (HeroBody* hero = HeroBody::Current())
            area->transform.SetPosition(hero->GetTransform().Position() +
                                        engine::Vector3{0.0f, AboveHero, 0.0f});
}

// With timeBetweenShots at 5, a round is a 3 s wait, 2 s of charging and the shot, and then
// however long the ball takes to be spent. The charge takes a fixed 2 s, so timeBetweenShots has
// to be larger than that.
engine::Routine ShadowClonePhase::Shooting() {
    SetShown(zadDadHitCollider, true);
    SetShown(zadHitCollider, true);
    while (currentHits < hitsToComplete) {
        if (engine::Object* ball = energyBallObject.Get())
            ball->transform.SetPosition(energyBallSpawnPosition);
        if (NPCController* clone = zadDadCloneController.Get()) clone->SadAnimation(timeBetweenShots);
        co_await engine::WaitForSeconds{timeBetweenShots - 2.0f};
        if (engine::ParticleSystem* charge = chargeParticles.Get()) charge->Play();
        Replay("LV_05_FINAL_STAGE_BOSS_F1_ATTACK_CHARGE");
        co_await engine::WaitForSeconds{2.0f};
        if (NPCController* clone = zadDadCloneController.Get()) {
            // Up is what remains when there is no hero or he shares the clone's x.
            Enums::Direction facing = Enums::Direction::Up;
            if (HeroBody* hero = HeroBody::Current()) {
                const float dx = hero->GetTransform().Position().x - clone->GetTransform().Position().x;
                if (dx > 0.0f) facing = Enums::Direction::Right;
                if (dx < 0.0f) facing = Enums::Direction::Left;
            }
            Face(clone, Enums::Direction::Up);
            Face(clone, facing);
            clone->GiveThanks();
        }
        Replay("LV_05_FINAL_STAGE_BOSS_F1_ATTACK_RELEASE");
        engine::Log::Info("Shadow clone phase: the shadow fires");
        SetShown(energyBallObject, true);
        // Stays down until BallHit or HitReaction raises it, so the next round cannot begin while
        // this shot is pending.
        canShoot = false;
        while (!canShoot)
            co_await engine::NextFrame{};
    }
    EndPhase();
}

void ShadowClonePhase::BallHit() {
    StartRoutine(FreeShotAtFrameEnd());
}

// The wait lets a ZadDadHit from the same frame set isOnHitRoutine, whichever of the two calls
// came first. HitReaction then frees the shot itself, after its 1.7 s.
engine::Routine ShadowClonePhase::FreeShotAtFrameEnd() {
    co_await engine::WaitForEndOfFrame{};
    if (!isOnHitRoutine) canShoot = true;
}

// The timer runs from the start of a walk, not from the arrival, and MoveZadDad ignores a call
// during a walk. At 4 s, a 3 s walk leaves him standing for 1 s; a 5 s walk skips one call and
// leaves him standing for 3 s.
engine::Routine ShadowClonePhase::Moving() {
    while (currentHits < hitsToComplete) {
        MoveZadDad();
        co_await engine::WaitForSeconds{timeToChangeZadDadPosition};
    }
}

void ShadowClonePhase::MoveZadDad() {
    engine::Log::Info("Move Zad Dad");
    if (isZadDadMoving) return;
    // Raised before FollowPath, so an arrival reported during that call is not overwritten.
    isZadDadMoving = true;
    if (NPCController* father = zadDadController.Get()) father->ForceIdle();
    for (const engine::Ref<WayPoint>& path : zadDadPaths)
        if (WayPoint* p = path.Get()) p->ResetPath();
    const int count = static_cast<int>(zadDadPaths.size());
    const int chosen = DrawPath(count, previousZadDadPathIndex);
    currentZadDadPathIndex = previousZadDadPathIndex = chosen;
    currentZadDadPath = count > 0 ? zadDadPaths[static_cast<std::size_t>(chosen)] : engine::Ref<WayPoint>();
    if (WayPoint* path = currentZadDadPath.Get())
        path->FollowPath();
    else
        isZadDadMoving = false;
    // Without a path the flag is already down, so Watch passes its loop and goes straight on to
    // the standing pose.
    watch = StartRoutine(Watch());
}

engine::Routine ShadowClonePhase::Watch() {
    if (BossShield* shield = bossShield.Get()) shield->FadeIn(0.5f);
    while (isZadDadMoving)
        co_await engine::NextFrame{};
    NPCController* father = zadDadController.Get();
    if (father) father->ForceIdle();
    if (BossShield* shield = bossShield.Get()) shield->FadeOut(0.5f);
    if (father) {
        Face(father, Enums::Direction::Down);
        father->ForceIdle();
        father->SadAnimation(timeToChangeZadDadPosition);
    }
}

void ShadowClonePhase::ZadDadHit() {
    if (isZadDadMoving) return; // the shield is up
    reaction = StartRoutine(HitReaction());
}

engine::Routine ShadowClonePhase::HitReaction() {
    isOnHitRoutine = true;
    canShoot = false;
    if (NPCController* father = zadDadController.Get()) {
        father->ForceIdle();
        father->StartActivity5();
    }
    if (AudioManagerController* audio = AudioManagerController::Instance())
        audio->PlaySFX("LV_05_FINAL_STAGE_BOSS_F1_HIT");
    if (FlashMaterial* flash = flashMaterial.Get()) flash->ChangeMaterial(0.5f);
    co_await engine::WaitForSeconds{0.7f};
    if (NPCController* father = zadDadController.Get()) {
        father->StopActivity5();
        father->StartActivity1();
    }
    co_await engine::WaitForSeconds{1.0f};
    if (NPCController* father = zadDadController.Get()) father->StopActivity1();
    isOnHitRoutine = false;
    // No wait lies between this line and the count, so Shooting cannot resume in between: after
    // the last hit it finds the full count and ends the phase instead of starting another round.
    canShoot = true;
    ++currentHits;
    engine::Log::Info("Shadow clone phase: the father is hit (" + std::to_string(currentHits) + " of " +
                      std::to_string(hitsToComplete) + ")");
}

void ShadowClonePhase::StopSequences() {
    shooting.Stop();
    moving.Stop();
    watch.Stop();
    reaction.Stop();
}

void ShadowClonePhase::EndPhase() {
    running = false;
    // Watch is stopped below and may never reach its own FadeOut, so the shield is lowered here.
    if (BossShield* shield = bossShield.Get()) shield->FadeOut(0.5f);
    for (const engine::Ref<WayPoint>& path : zadDadPaths)
        if (WayPoint* p = path.Get()) p->StopPathPath();
    if (WayPoint* path = currentZadDadPath.Get()) path->StopPathPath();
    StopSequences();
    NPCController* father = zadDadController.Get();
    if (father)
        if (Movement* mover = father->movement.Get()) mover->Stop();
    SetShown(zadDadHitCollider, false);
    SetShown(zadHitCollider, false);
    if (father) {
        Face(father, Enums::Direction::Down);
        father->ForceIdle();
    }
    if (NPCController* clone = zadDadCloneController.Get()) clone->GetObject().SetActive(false);
    if (engine::ParticleSystem* poof = poofParticles.Get()) poof->Play();
    isZadDadMoving = false;
    engine::Log::Info("Shadow clone phase: ends");
    // The base class comes last, when the routines are stopped and the figures and hit areas are
    // put away.
    MF_Phase::EndPhase();
}

void ShadowClonePhase::OnDestroy() {
    StopSequences();
}
