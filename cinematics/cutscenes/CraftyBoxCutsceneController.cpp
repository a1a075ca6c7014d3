/*
 * Swaps the in-game box for the one the track carries, and back again at the end. ParentBox and
 * UnParentBox move the carried box between Crafty's transform and the track's, and EndCinematic
 * hides the track, shows the real box and lifts the screen from black.
 */
#include "cinematics/cutscenes/CraftyBoxCutsceneController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/ui/UIFader.h"
#include "npc/older/NPCController.h"

void CraftyBoxCutsceneController::DeactivateBoxInGame() {
    if (engine::Object* box = boxInGame.Get()) box->SetActive(false);
}

void CraftyBoxCutsceneController::ParentBox() {
    engine::Object* box = boxCinematic.Get();
    NPCController* carrier = crafty.Get();
    // As a child of Crafty the box follows his movement; with either one absent its parent stays
    // as it was.
    if (box && carrier) box->transform.SetParent(&carrier->GetObject().transform);
}

void CraftyBoxCutsceneController::UnParentBox() {
    engine::Object* box = boxCinematic.Get();
    // The box returns under the track, so EndCinematic hides it together with the track.
    if (box && track) box->transform.SetParent(&track->transform);
    if (NPCController* carrier = crafty.Get())
        if (engine::Animator* animator = carrier->animator.Get()) {
            // Defaults back, then settled in the default state without moving time.
            animator->Rebind();
            animator->Update(0.0f);
        }
}

void CraftyBoxCutsceneController::EndCinematic() {
    if (engine::Object* shown = track.Get()) shown->SetActive(false);
    if (engine::Object* box = boxInGame.Get()) box->SetActive(true);
    if (HubHud* hud = HubHud::Current())
        if (UIFader* fader = hud->GetFadeInGame()) {
            if (engine::ui::Image* image = fader->uiElement.Get()) {
                image->GetObject().SetActive(true);
                // Opaque black on an active image gives the fade-out a fully covered screen to
                // start from, whatever state the fader was left in.
                image->color = {0.0f, 0.0f, 0.0f, 1.0f};
            }
            fader->FadeOut();
        }
    if (HubStory* story = HubStory::Current()) story->SetShowCraftyCutsene(false);
}
