/*
 * Switches on the listed objects when the hub reports its tutorial teleport opened. The
 * subscription taken at start is released by that first event, or on destruction if it never
 * comes.
 */
#include "quests/triggers/DidiBalloonCompleteTutorial.h"
#include "engine/core/Object.h"
#include "foundation/faces/HubStory.h"

void DidiBalloonCompleteTutorial::OnStart() {
    if (HubStory* hub = HubStory::Current())
        tutorialEnded = hub->GetOnTutorialTeleportOpened().Subscribe([this] { CompleteBalloon(); });
}

void DidiBalloonCompleteTutorial::CompleteBalloon() {
    tutorialEnded.Release();
    for (const engine::Ref<engine::Object>& object : objToEnable)
        if (object) object->SetActive(true);
}

void DidiBalloonCompleteTutorial::OnDestroy() {
    tutorialEnded.Release();
}
