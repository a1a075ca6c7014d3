/*
 * Shows one bubble for a fixed time while the hero is held and an optional camera is on. A single
 * routine both opens and closes it, and OnDeactivate returns the same things when that routine is
 * cut short, using isDiaplaying and tookCamera to tell what is still out.
 */
#include "npc/speech/SingleDialogueDisplay.h"
#include "engine/core/Object.h"
#include "foundation/core/GameData.h"
#include "foundation/tween/TweenUtilities.h"

void SingleDialogueDisplay::ShowDialogue() {
    if (isDiaplaying || !IsActiveAndEnabled()) return;
    StartRoutine(ShowDialogueRoutine());
}

// The bubble gets dialogueOutDuration to play its tweens backward before it is hidden. The hero is
// free from then on, while the camera stays for EndPause longer and the event comes last.
engine::Routine SingleDialogueDisplay::ShowDialogueRoutine() {
    if (engine::Object* bubble = dialogue.Get()) bubble->SetActive(true);
    isDiaplaying = true;
    if (PlayerController* hero = gameData ? gameData->Player() : nullptr)
        hold.Hold(hero);
    else
        hold.Hold();
    if (engine::Object* camera = cameraZoom.Get()) {
        camera->SetActive(true);
        tookCamera = true;
    }
    co_await engine::WaitForSeconds{duration};
    isDiaplaying = false;
    if (engine::Object* bubble = dialogue.Get())
        if (TweenUtilities* tweens = bubble->GetComponent<TweenUtilities>()) tweens->TweenAllReverse();
    co_await engine::WaitForSeconds{dialogueOutDuration};
    if (engine::Object* bubble = dialogue.Get()) bubble->SetActive(false);
    hold.Release();
    co_await engine::WaitForSeconds{EndPause};
    if (engine::Object* camera = cameraZoom.Get()) camera->SetActive(false);
    tookCamera = false;
    OnDialogueHided.Invoke();
}

// Cut off half-way, the display gives back the hero, the bubble and the camera.
void SingleDialogueDisplay::OnDeactivate() {
    hold.Release();
    if (isDiaplaying)
        if (engine::Object* bubble = dialogue.Get()) bubble->SetActive(false);
    if (tookCamera)
        if (engine::Object* camera = cameraZoom.Get()) camera->SetActive(false);
    tookCamera = false;
    isDiaplaying = false;
}
