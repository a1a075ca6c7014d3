/*
 * Writes the game to its slot when activated and places the hero here when a game resumes at this
 * point. Activation hides the menus, holds the hero, shows a camera, fills in the save record,
 * writes it, and finally tells the other save points through a shared static event. Each point
 * answers that event by updating its own light. At start a point waits briefly, subscribes, and
 * then checks whether a pending resume is meant for it.
 */
#include "world/savepoints/SavePoint.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SerializationManager.h"

namespace {

std::string ActiveSceneName() {
    const engine::Scene* active = engine::Runtime::Current().Scenes().ActiveScene();
    // With no active scene the name is empty.
    return active ? active->Name() : std::string();
}

} // namespace

void SavePoint::OnStart() {
    StartRoutine(StartUp());
}

engine::Routine SavePoint::StartUp() {
    // The previous scene's unload and the switch of the active scene finish within this wait.
    co_await engine::WaitForSeconds{StartDelay};
    savePointChanged = OnSavePointChanged.Subscribe([this](int newIndex) { SetGraphics(newIndex); });
    SpawnPlayer();
}

void SavePoint::OnDeactivate() {
    // The stopped sequence cannot reach its own release, so the hero and the menus are given back
    // here.
    activation.Stop();
    ReleaseHero();
}

void SavePoint::OnDestroy() {
    // Released on destruction, not on deactivation, so a point that is only switched off still
    // hears changes.
    savePointChanged.Release();
}

bool SavePoint::IsActiveScene(const std::string& sceneName) const {
    return sceneName == ActiveSceneName();
}

void SavePoint::Activate() {
    if (activation.IsRunning()) return; // a second press while saving would hold the hero twice
    activation = StartRoutine(ActivationSequence());
}

engine::Routine SavePoint::ActivationSequence() {
    if (HubHud* hub = HubHud::Current()) {
        hub->DeactivatePauseWindowAndBag();
        // Remembered so that ReleaseHero brings the menus back only if this point hid them.
        menusHidden = true;
    }
    hold.Hold();
    if (cameraObject) cameraObject->SetActive(true);
    co_await engine::WaitForSeconds{CameraSeconds};

    SaveData& record = SaveData::current();
    // The position fields must be filled in before Save, which writes this same record.
    record.SavePointScene = ActiveSceneName();
    record.isOnSavePoint = 1;
    record.SavePointIndex = index;
    if (isOnTower) {
        record.isSavePointOnHub = 1;
        // On the tower the room is stored too, because SetGraphics tells tower points apart by
        // room and not by index.
        if (HubWorld* hub = HubWorld::Current()) record.SavePointHubIndex = hub->GetRoomSaveIndex();
    } else {
        record.isSavePointOnHub = 0;
    }
    // A failed or refused write must not look like a save: no sound, light or change notice.
    lastSaveSucceeded = SerializationManager::Save(&record, 0, false);
    if (lastSaveSucceeded) {
        if (AudioManagerController* audio = AudioManagerController::Instance()) audio->PlaySFX(SaveSound);
        if (activationParticles) activationParticles->Play();
        // A point already lit skips the lighting animation when it is used again.
        if (animator && !animator->GetBool("IsActive")) animator->SetTrigger("Activate");
    } else {
        engine::Log::Error("SavePoint " + std::to_string(index) +
                               ": the game could not be written to its slot; the save point stays unlit",
                           &GetObject());
    }
    co_await engine::WaitForSeconds{WriteSeconds};

    if (lastSaveSucceeded && animator) {
        // The pending trigger is cleared before the lasting state is set, so it cannot start the
        // lighting animation again later.
        animator->ResetTrigger("Activate");
        animator->SetBool("IsActive", true);
    }
    co_await engine::WaitForSeconds{LightSeconds};

    if (cameraObject) cameraObject->SetActive(false);
    ReleaseHero();
    // Sent after 1.5 + 0.1 + 2.0 = 3.6 seconds of waits and only after a successful write, so a
    // failed save leaves the other points' lights unchanged.
    if (lastSaveSucceeded) OnSavePointChanged.Invoke(index);
}

void SavePoint::ReleaseHero() {
    hold.Release();
    // Called both at the sequence's end and on deactivation; the flag makes a second call leave
    // the menus alone.
    if (menusHidden) {
        menusHidden = false;
        if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
    }
}

void SavePoint::SpawnPlayer() {
    const SaveData& record = SaveData::current();
    // isPointActive is shared by all save points, so an ordinary scene start without a pending
    // resume moves nobody.
    if (!isPointActive || record.isOnSavePoint != 1) return;
    // An index is unique only within its scene, so the scene name has to match as well.
    if (!IsActiveScene(record.SavePointScene) || record.SavePointIndex != index) return;
    if (animator) animator->SetBool("IsActive", true);
    if (HeroBody* hero = HeroBody::Current()) {
        // spawnPosition is an offset from the statue: a statue at (10, 4) with offset (0, -1.5)
        // puts the hero at (10, 2.5).
        const engine::Vector3 at = GetObject().transform.Position() + spawnPosition;
        hero->GetObject().transform.SetPosition(at);
        engine::Log::Info("Resumed at save point " + std::to_string(index) + " of " + record.SavePointScene +
                              ": " + hero->GetObject().name + " at (" +
                              engine::Text::FromFloatFixed(at.x, 2) + ", " +
                              engine::Text::FromFloatFixed(at.y, 2) + ")",
                          &GetObject());
    }
    // Cleared so that no later point start treats the same resume as still pending.
    isPointActive = false;
    if (record.isSavePointOnHub == 1)
        if (HubWorld* hub = HubWorld::Current()) hub->SetRoomSaveIndex(record.SavePointHubIndex);
}

void SavePoint::SetGraphics(int newPointindex) {
    if (!IsActiveScene(SaveData::current().SavePointScene) || !animator) return;
    if (!isOnTower) {
        // The sender hears its own event too. After a save at index 3, point 3 returns here and
        // stays lit, while point 2 goes on to switch its light off.
        if (newPointindex == index) return;
        animator->ResetTrigger("Activate");
        animator->SetBool("IsActive", false);
        return;
    }
    HubWorld* hub = HubWorld::Current();
    animator->ResetTrigger("Activate");
    // A tower point is lit only while the hub's current room is the one stored in the save;
    // without a hub it is dark.
    animator->SetBool("IsActive", hub && SaveData::current().SavePointHubIndex == hub->GetRoomSaveIndex());
}
