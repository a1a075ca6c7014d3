/*
 * Checks whether the torches are lit and, once none is off, plays a short celebration that sets
 * the save flag. At start the same flag decides whether the torches are relit after a delay. The
 * celebration holds the hero and may switch on a reward camera; the routine's end and deactivation
 * both undo these.
 */
#include "world/rewards/TorchesCaves.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/Toggle.h"
#include "screens/reward/QuestRewardSceneContoller.h"

void TorchesCaves::OnStart() {
    StartRoutine(StartUp());
}

engine::Routine TorchesCaves::StartUp() {
    co_await engine::WaitForSeconds{RelightDelay};
    if (SaveData::current().torchesCavesMiniGameCompleted) TurnOnAllTorches();
}

void TorchesCaves::TurnOnAllTorches() {
    for (const engine::Ref<Toggle>& torch : torchesFirstHalf)
        if (Toggle* toggle = torch.Get()) toggle->StartingTurnOn();
}

void TorchesCaves::CheckTorchesFirstHalf() {
    // The flag is set only partway through the celebration, so the running routine must be tested
    // as well to keep a second one from starting.
    if (SaveData::current().torchesCavesMiniGameCompleted || celebration.IsRunning()) return;
    for (const engine::Ref<Toggle>& torch : torchesFirstHalf)
        if (Toggle* toggle = torch.Get(); toggle && toggle->currentState == Enums::OnOffStates::Off) return;
    if (!GetObject().ActiveInHierarchy()) return;
    celebration = StartRoutine(SaveLitAllTorchesFirstHalf());
}

engine::Object* TorchesCaves::RewardCamera() {
    const QuestRewardSceneContoller* rewards = nullptr;
    if (HeroBody* hero = HeroBody::Current()) rewards = hero->GetQuestSceneController();
    // A hero not wired to one still finds the live reward scene.
    if (!rewards) rewards = engine::FindObjectOfType<QuestRewardSceneContoller>(true);
    return rewards ? rewards->cameraScene.Get() : nullptr;
}

engine::Routine TorchesCaves::SaveLitAllTorchesFirstHalf() {
    scene.HoldHero();
    co_await engine::WaitForSeconds{0.5f};
    if (engine::Object* camera = RewardCamera()) {
        camera->SetActive(true);
        // Remembered so that the same camera is switched off later, even if a new lookup would
        // give another one or none.
        cameraOn = engine::Ref<engine::Object>(camera);
    }
    co_await engine::WaitForSeconds{0.5f};
    // Set before the camera closes, so a scene change in the last moments keeps the completion.
    SaveData::current().torchesCavesMiniGameCompleted = 1;
    if (HeroBody* hero = HeroBody::Current()) hero->Celebrate();
    co_await engine::WaitForSeconds{1.5f};
    if (engine::Object* camera = cameraOn.Get()) camera->SetActive(false);
    cameraOn.Reset();
    scene.ReleaseHero();
}

void TorchesCaves::OnDeactivate() {
    celebration.Stop();
    // The stopped routine never reaches its own clean-up, so camera and hero are given back here.
    if (engine::Object* camera = cameraOn.Get()) camera->SetActive(false);
    cameraOn.Reset();
    scene.ReleaseAll();
}
