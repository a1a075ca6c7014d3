/*
 * Moves the quest scene's camera to the broken bridge, on to the cascade and back when the hub
 * raises its event. ActivatePan finds the hero and the camera, Pan runs the legs and pauses
 * through MoveCamera and HoldFrame, and EndPan restores everything. EndPan runs both at the
 * natural end and when deactivation cuts the pan short, so what a pan changes has to be undone
 * there.
 */
#include "quests/lakes/FocusBrokenBridgeEvent.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "screens/reward/QuestRewardSceneContoller.h"
#include <algorithm>

void FocusBrokenBridgeEvent::OnActivate() {
    if (HubStory* hub = HubStory::Current())
        showBridge = hub->GetShowBrokenBridgeMountains().Subscribe([this] { ActivatePan(); });
}

void FocusBrokenBridgeEvent::OnDeactivate() {
    showBridge.Release();
    if (pan.IsRunning()) {
        pan.Stop();
        EndPan();
    }
}

void FocusBrokenBridgeEvent::ActivatePan() {
    if (pan.IsRunning()) return;
    HeroBody* hero = HeroBody::Current();
    player = hero ? &hero->GetObject() : nullptr;
    const QuestRewardSceneContoller* scene = hero ? hero->GetQuestSceneController() : nullptr;
    vCamLook = scene ? scene->cameraScene : engine::Ref<engine::Object>();
    // Without a hero, a quest scene or a camera there is nothing to move, so the event is dropped
    // before anything is held.
    if (!vCamLook) return;
    pan = StartRoutine(Pan());
}

// Called on every frame of the pan, so the hero stays held and the pause window and bag stay off
// even if something else turns them back on meanwhile.
void FocusBrokenBridgeEvent::HoldFrame() {
    hold.Hold(player ? HeroControl::On(*player) : nullptr);
    if (HubHud* hub = HubHud::Current()) hub->DeactivatePauseWindowAndBag();
}

engine::Routine FocusBrokenBridgeEvent::MoveCamera(engine::Vector3 from, engine::Vector3 to, float seconds) {
    for (float elapsed = 0.0f;; elapsed += engine::Time::DeltaTime()) {
        HoldFrame();
        // The fraction of the way, capped at 1 so the last step lands exactly on the target. In a
        // 2 s move, 0.5 s gives 0.25, a quarter of the path; a duration of zero gives 1 at once
        // and finishes without waiting a frame.
        const float t = seconds > 0.0f ? std::min(elapsed / seconds, 1.0f) : 1.0f;
        if (engine::Object* camera = vCamLook.Get()) camera->transform.SetPosition(from + (to - from) * t);
        if (t >= 1.0f) co_return;
        co_await engine::NextFrame{};
    }
}

// Two seconds out, two of looking, two to the cascade, two of looking and three back: about 11 s
// in all.
engine::Routine FocusBrokenBridgeEvent::Pan() {
    engine::Object* camera = vCamLook.Get();
    if (!camera) co_return;
    // Kept in a member, not a local, because EndPan needs it after the routine has been stopped.
    startPos = camera->transform.Position();
    co_await MoveCamera(startPos, pointCameraToLook, 2.0f);
    for (float waited = 0.0f; waited < 2.0f; waited += engine::Time::DeltaTime()) {
        HoldFrame();
        co_await engine::NextFrame{};
    }
    co_await MoveCamera(pointCameraToLook, pointCascade, 2.0f);
    for (float waited = 0.0f; waited < 2.0f; waited += engine::Time::DeltaTime()) {
        HoldFrame();
        co_await engine::NextFrame{};
    }
    co_await MoveCamera(pointCascade, startPos, 3.0f);
    EndPan();
}

void FocusBrokenBridgeEvent::EndPan() {
    if (engine::Object* camera = vCamLook.Get()) {
        // Switched off before it is put back, so a pan cut short does not show the camera jumping
        // to its start.
        camera->SetActive(false);
        camera->transform.SetPosition(startPos);
    }
    hold.Release();
    if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
}
