/*
 * Offers the owl's track three independent steps: moving the hero to a set position, giving the
 * item through StoryGift, and ending the scene by hiding the track and clearing the story flag
 * that asks for it.
 */
#include "cinematics/cutscenes/OwlLibratyCutsceneController.h"
#include "cinematics/cutscenes/StoryGift.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubStory.h"

void OwlLibratyCutsceneController::TeleportRealZad() {
    if (HeroBody* hero = HeroBody::Current()) hero->GetTransform().SetPosition(tmpPosition);
}

void OwlLibratyCutsceneController::GiveCaña() {
    StoryGift::Give(fishingPool);
}

void OwlLibratyCutsceneController::TurnCutsceneOff() {
    if (engine::Object* track = tiemeline.Get()) track->SetActive(false);
    if (HubStory* story = HubStory::Current()) story->SetShowOwlCutscene(false);
    engine::Log::Info("The owl's library cutscene ends", &GetObject());
}
