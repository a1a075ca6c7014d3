/*
 * Turns a track's signals into calls on the hero, the hub, the story and the save. Each call looks
 * up its target at that moment and does nothing if it is absent, so signals may arrive in scenes
 * without a hero. The state kept here is the hold, taken by StopPlayer and dropped by ResumePlayer
 * or on deactivation.
 */
#include "cinematics/playback/PlayerRemoteControl.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HeroHint.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "player/InputController.h"

namespace {
constexpr float OpeningBlend = 1.0f;

void Place(engine::Vector3 at) {
    if (HeroBody* hero = HeroBody::Current()) hero->GetTransform().SetPosition(at);
}
} // namespace

void PlayerRemoteControl::UseRemoteDirection() {
    if (HeroControl* hero = HeroControl::Current()) hero->SetUsingRemoteDirection(true);
}

void PlayerRemoteControl::StopRemoteDirection() {
    if (HeroControl* hero = HeroControl::Current()) hero->SetUsingRemoteDirection(false);
}

// Ends the opening: the story stops reporting the intro scene and the save notes it as played,
// even when there is no hero to stand up.
void PlayerRemoteControl::StandUp() {
    if (HeroBody* hero = HeroBody::Current()) hero->StandUp();
    if (HubStory* story = HubStory::Current()) story->SetShowIntroScene(false);
    SaveData::current().introCutscenePlayed = 1;
    // IntroCameraEasing sets the blend to 0 at the start of an intro and does not run again, so
    // the one-second blend has to be restored here.
    if (engine::Camera* camera = engine::Camera::Main())
        if (engine::CameraBrain* brain = camera->GetComponent<engine::CameraBrain>())
            brain->defaultBlend.time = OpeningBlend;
}

void PlayerRemoteControl::ResumeInput() {
    HubWorld* hub = HubWorld::Current();
    if (InputController* input = hub ? hub->GetInputController() : nullptr) input->SendInput(true);
}

void PlayerRemoteControl::PlaceZadOnIntroCinematic() {
    Place(IntroCinematicPosition);
}

void PlayerRemoteControl::MovePlayerAway() {
    engine::Log::Info("SendPlayerAway", &GetObject());
    // A relative step: a second call moves the hero a further 20 units on each axis.
    // MovePlayerToStartPos sets a fixed position and does not undo the step.
    if (HeroBody* hero = HeroBody::Current()) hero->GetTransform().Translate(AwayStep);
}

void PlayerRemoteControl::MovePlayerToStartPos() {
    engine::Log::Info("ReturnPlayer", &GetObject());
    Place(StartPosition);
}

void PlayerRemoteControl::StopPlayer() {
    hold.Hold();
}

void PlayerRemoteControl::ResumePlayer() {
    hold.Release();
}

void PlayerRemoteControl::Surprise(float delay) {
    // A delay of zero or less reacts within this call; a positive one goes through a routine that
    // looks the hero up after waiting.
    if (delay > 0.0f) {
        StartRoutine(SurpriseLater(delay));
        return;
    }
    if (HeroBody* hero = HeroBody::Current()) hero->Suprise();
}

engine::Routine PlayerRemoteControl::SurpriseLater(float delay) {
    co_await engine::WaitForSeconds{delay};
    if (HeroBody* hero = HeroBody::Current()) hero->Suprise();
}

void PlayerRemoteControl::Celebrate() {
    if (HeroBody* hero = HeroBody::Current()) hero->Celebrate();
}

void PlayerRemoteControl::HideBuybble() {
    if (HeroHint* hero = HeroHint::Current()) hero->HideDialog();
}

void PlayerRemoteControl::OnDeactivate() {
    // A track cut short must not leave the hero held by it.
    hold.Release();
}
