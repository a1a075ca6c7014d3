/*
 * Runs a clone's attack as two routines in separate slots. The player entering the trigger starts
 * the aim, the aim's wait starts the shot, and leaving the trigger cancels only the aim. The flag
 * canShoot ties the two trigger callbacks together, so one entry gives at most one shot.
 */
#include "bosses/prefinal/ZadDadClone.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/audio/AudioManagerController.h"
#include "npc/older/NPCController.h"

namespace {

constexpr const char* LaserLoop = "LV_05_FINAL_STAGE_LASER_LOOP";

void Play(const char* id) {
    if (AudioManagerController* audio = AudioManagerController::Instance()) audio->PlaySFX(id);
}

} // namespace

void ZadDadClone::OnStart() {
    if (!controller) controller = engine::Ref<NPCController>(GetComponent<NPCController>());
}

NPCController* ZadDadClone::Controller() {
    return controller.Get();
}

void ZadDadClone::ShootLaser() {
    if (engine::ParticleSystem* shot = particlesShootLaser.Get()) shot->Play();
}

void ZadDadClone::OnTriggerEnter2D(engine::Collider2D& other) {
    // The flag stays set after the shot has ended and clears on exit, so a player who stays inside
    // is not fired at again.
    if (!other.GetObject().CompareTag("Player") || canShoot) return;
    canShoot = true;
    if (engine::ParticleSystem* aim = particlesAnticipation.Get()) aim->Play();
    Play(LaserLoop);
    timerRoutine = StartRoutine(Aim());
}

engine::Routine ZadDadClone::Aim() {
    if (NPCController* npc = Controller()) npc->StartActivity4();
    // With the default 1 s, leaving at 0.5 s stops the routine here and no shot follows; leaving
    // at 2 s lets the shot run to its end at 4 s.
    co_await engine::WaitForSeconds{timeToShootLaser};
    laserRoutine = StartRoutine(Shot());
}

engine::Routine ZadDadClone::Shot() {
    Play(LaserLoop);
    if (engine::ParticleSystem* aim = particlesAnticipation.Get()) aim->Stop();
    if (engine::ParticleSystem* shot = particlesShootLaser.Get()) {
        shot->GetObject().SetActive(true);
        shot->Play();
    }
    Play("LV_05_FINAL_STAGE_BOSS_F1_ATTACK_RELEASE");
    if (NPCController* npc = Controller()) npc->StartActivity2();
    co_await engine::WaitForSeconds{ShotSeconds};
    // Fetched anew after the wait, as the reference may have emptied in the meantime.
    if (engine::ParticleSystem* shot = particlesShootLaser.Get()) shot->Stop();
    if (NPCController* npc = Controller()) npc->StopActivity2();
}

void ZadDadClone::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.GetObject().CompareTag("Player")) return;
    // The aim is dropped; a shot already under way goes on.
    timerRoutine.Stop();
    Play(LaserLoop);
    if (engine::ParticleSystem* aim = particlesAnticipation.Get()) aim->Stop();
    if (NPCController* npc = Controller()) npc->StopActivity4();
    canShoot = false;
}

void ZadDadClone::OnDeactivate() {
    timerRoutine.Stop();
    laserRoutine.Stop();
}
