/*
 * Records lever pulls one by one and compares them with the wanted order after each pull. A
 * mismatch sends the levers back to their start state, while a full match starts a payment that
 * shows the item, fires the completion event, writes the record and then shows a camera view
 * before the celebration. At start the pull buffer is sized first, then the save record decides
 * whether the completed state is shown again.
 */
#include "world/rewards/LeversOrderQuest.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/tween/Toggle.h"
#include "quests/story/PlatypusCutscene.h"
#include "world/rewards/RewardSpotRecords.h"
#include <string>

void LeversOrderQuest::OnStart() {
    currentCombination.assign(rightCombination.size(), 0);
    currentIndex = 0;
    // This override replaces the base OnStart, so the save check has to be called here.
    CheckOnSaveSystem();
}

void LeversOrderQuest::RestorePaid(bool itemCollected) {
    // The completion event fires on restore as well as on payment, so its listeners must cope with
    // a call at scene start.
    eventWhenCompleted.Invoke();
    ShowItem(!itemCollected);
}

void LeversOrderQuest::AddToCombination(int leverIndex) {
    if (currentIndex < 0 || currentIndex >= static_cast<int>(currentCombination.size())) {
        // Every position is taken: the order was completed (or none is set); more pulls count for nothing.
        engine::Log::Info("LeversOrderQuest " + id + ": pull of lever " + std::to_string(leverIndex) +
                              " ignored, the order is complete",
                          &GetObject());
        return;
    }
    currentCombination[static_cast<std::size_t>(currentIndex)] = leverIndex;
    ++currentIndex;
    // With a right order of 2, 0, 1, the pulls 2 and 0 pass and raise currentIndex to 2; a third
    // pull of 2 differs from 1 and resets everything.
    for (int i = 0; i < currentIndex; ++i) {
        if (currentCombination[static_cast<std::size_t>(i)] !=
            rightCombination[static_cast<std::size_t>(i)]) {
            ResetAllLevers();
            return;
        }
    }
    if (currentIndex == static_cast<int>(rightCombination.size())) CompleteQuest();
}

void LeversOrderQuest::ResetAllLevers() {
    // The wrong pull is not kept as the first of a new try. Old entries stay in the buffer, but
    // the comparison reads only those below currentIndex.
    currentIndex = 0;
    for (const engine::Ref<Toggle>& lever : levers)
        if (Toggle* toggle = lever.Get(); toggle && toggle->currentState == Enums::OnOffStates::On)
            toggle->TurnOff();
    for (const engine::Ref<engine::Object>& source : interactionSourceLevers)
        if (engine::Object* target = source.Get()) target->SetActive(true);
}

void LeversOrderQuest::CompleteQuest() {
    StartPayment(GiveReward());
}

engine::Routine LeversOrderQuest::GiveReward() {
    scene.HoldHero();
    scene.Cover();
    co_await engine::WaitForSeconds{3.0f};
    ShowItem(true);
    eventWhenCompleted.Invoke();
    // Stopped before this step, the spot stays unpaid in the record; stopped after it, the payment
    // stands.
    RewardSpotRecords::MarkPaid(id, false);
    scene.Uncover();
    co_await engine::WaitForSeconds{2.0f};
    if (engine::Object* camera = cameraHighlightFaro.Get()) camera->SetActive(true);
    co_await engine::WaitForSeconds{3.0f};
    if (engine::Object* camera = cameraHighlightFaro.Get()) camera->SetActive(false);
    co_await engine::WaitForSeconds{1.2f};
    Celebrate();
    co_await engine::WaitForSeconds{1.5f};
    if (PlatypusCutscene* rescue = platypusCutscene.Get()) rescue->StartCutscenePlatypusBeach();
    scene.ReleaseHero();
}

void LeversOrderQuest::EndEarly(bool wasPaying) {
    // The payment is what switches the camera on, so without one running there is nothing to undo.
    if (!wasPaying) return;
    if (engine::Object* camera = cameraHighlightFaro.Get()) camera->SetActive(false);
}
