#include "quests/triggers/DidiBalloonCompleteTutorial.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"

void DidiBalloonCompleteTutorial::OnStart() {
    if (GameController* hub = GameController::Instance())
        tutorialEnded = hub->OnTutorialTeleportOpened.Subscribe([this] { CompleteBalloon(); });
}

void DidiBalloonCompleteTutorial::CompleteBalloon() {
    tutorialEnded.Release();
    for (const engine::Ref<engine::Object>& object : objToEnable)
        if (object) object->SetActive(true);
}

void DidiBalloonCompleteTutorial::OnDestroy() {
    tutorialEnded.Release();
}
