/*
 * Takes the screen through black into a villager's thanks and out again, with the steps in between
 * called one by one. Opening and Closing share one routine slot and mirror each other: the first
 * takes the hero hold, hides the menus and removes the camera blend, and the second restores all
 * three. GoToScene is the other way out, toward a pending story scene. OnDeactivate cleans up when
 * neither exit has finished.
 */
#include "cinematics/cutscenes/CompanionsCutsceneController.h"
#include "cinematics/kit/HeroParking.h"
#include "engine/animation/Animator.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubDialogue.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/ui/UIFader.h"
#include "npc/older/NPCController.h"

namespace {

UIFader* Fader() {
    HubHud* hud = HubHud::Current();
    return hud ? hud->GetFadeInGame() : nullptr;
}

} // namespace

// The owl's flag is tested first, so with both flags up the result is the library, and the stage
// has to wait until the owl's flag is down. An empty string means nothing is pending or there is
// no story.
std::string CompanionsCutsceneController::NextScene() {
    HubStory* story = HubStory::Current();
    if (!story) return {};
    if (story->GetShowOwlCutscene()) return LibraryScene;
    if (story->GetShowInstrumnetCutscene()) return StageScene;
    return {};
}

// Returns false, with no scene change, when nothing is pending or the hub or its scene controller
// is absent.
bool CompanionsCutsceneController::GoToNextScene() {
    const std::string next = NextScene();
    if (next.empty()) return false;
    HubWorld* hub = HubWorld::Current();
    SceneController* scenes = hub ? hub->GetSceneController() : nullptr;
    if (!scenes) return false;
    engine::Log::Info("Companion cutscene: on to " + next);
    scenes->ChangeScene(next);
    return true;
}

// Sets the main camera's default blend time; 0 turns the next camera change into a cut.
void CompanionsCutsceneController::SetBlend(float seconds) {
    if (engine::Camera* camera = engine::Camera::Main())
        if (engine::CameraBrain* brain = camera->GetComponent<engine::CameraBrain>())
            brain->defaultBlend.time = seconds;
}

void CompanionsCutsceneController::StartCinematic() {
    sequence = StartRoutine(Opening());
}

engine::Routine CompanionsCutsceneController::Opening() {
    hold.Hold();
    if (HubHud* hud = HubHud::Current()) hud->DeactivatePauseWindowAndBag();
    if (UIFader* fader = Fader()) fader->FadeIn();
    co_await engine::WaitForSeconds{CoverSeconds};
    // Done once the screen has had time to go black: without a blend, the view is already on the
    // track's camera when the fade lifts, with no visible glide from the room.
    SetBlend(0.0f);
    if (engine::Object* shown = track.Get()) shown->SetActive(true);
    if (UIFader* fader = Fader()) fader->FadeOut();
}

void CompanionsCutsceneController::EndCinematic() {
    sequence = StartRoutine(Closing());
}

engine::Routine CompanionsCutsceneController::Closing() {
    if (UIFader* fader = Fader()) fader->FadeIn();
    co_await engine::WaitForSeconds{CoverSeconds};
    if (engine::Object* shown = track.Get()) shown->SetActive(false);
    // Returns the hero to the spot TeleportRealZad stored, so that step has to run earlier in the
    // track; otherwise the field's preset value is used.
    if (HeroBody* hero = HeroBody::Current()) hero->GetTransform().SetPosition(zadInitialPos);
    // Switching the room camera off and on for 0.2 s happens under black and while the blend is
    // still 0. The normal blend returns only after the screen has been uncovered for a second.
    if (engine::Object* room = vCamRoom.Get()) room->SetActive(false);
    co_await engine::WaitForSeconds{0.2f};
    if (engine::Object* room = vCamRoom.Get()) room->SetActive(true);
    if (UIFader* fader = Fader()) fader->FadeOut();
    co_await engine::WaitForSeconds{1.0f};
    SetBlend(BlendSeconds);
    hold.Release();
    if (HubHud* hud = HubHud::Current()) {
        hud->ActivatePauseWindowAndBag();
        hud->ActivatePrincipalUI();
    }
}

void CompanionsCutsceneController::TeleportRealZad() {
    if (HeroBody* hero = HeroBody::Current()) {
        // The position is stored before the hero is parked. Call this once per run: a second call
        // would store the parking spot as the place to return to.
        zadInitialPos = hero->GetTransform().Position();
        hero->GetTransform().SetPosition(HeroParking::OutOfView);
    }
}

void CompanionsCutsceneController::ZadSurprised() {
    if (engine::Animator* animator = cinematicZadAnim.Get()) animator->SetTrigger("surpriseTriggered");
}

void CompanionsCutsceneController::CompanionGiveThanks() {
    if (NPCController* npc = companion.Get()) npc->GiveThanks();
}

void CompanionsCutsceneController::RotateCompanion() {
    if (NPCController* npc = companion.Get())
        npc->GetObject().transform.SetLocalRotation(engine::Quaternion::Identity());
}

void CompanionsCutsceneController::RunDialog(const std::string& key) {
    if (HubDialogue* box = HubDialogue::Current()) {
        box->OpenNPCDialog(headSprite, npcName, key);
        // Set only when a box was there to open, so that OnDeactivate knows whether a line still
        // has to be closed.
        dialogOpen = true;
    }
}

void CompanionsCutsceneController::CloseDialog() {
    if (HubDialogue* box = HubDialogue::Current()) box->CloseNPCDialog();
    dialogOpen = false;
}

void CompanionsCutsceneController::GoToScene() {
    GoToNextScene();
    // The hold is released whether or not a scene change began, so the hero is not left stuck when
    // nothing is pending.
    hold.Release();
}

void CompanionsCutsceneController::OnDeactivate() {
    // Stopped first, so that neither Opening nor Closing can resume and change the blend or the
    // hold after the cleanup below.
    sequence.Stop();
    if (dialogOpen) CloseDialog();
    // Cut off inside the track: the camera must blend again and the hero go free.
    if (hold.IsHeld()) SetBlend(BlendSeconds);
    hold.Release();
}
