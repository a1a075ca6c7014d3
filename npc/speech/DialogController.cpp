/*
 * Plays a picture speech in a bubble: StartSpeech waits its turn, shows the first picture, holds
 * the hero and turns on the camera, then starts EndSpeechRoutine, which takes it all down after a
 * set time. The speechRunning flag is the lock that keeps speeches in sequence; it is set when a
 * speech gets its turn and cleared at the very end of its closing, or by GiveBack when the
 * component is switched off.
 */
#include "npc/speech/DialogController.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameData.h"
#include "foundation/tween/TweenUtilities.h"
#include "npc/speech/DialogObject.h"

void DialogController::StartSpeech(float delay) {
    if (!IsActiveAndEnabled()) return;
    StartRoutine(StartSpeechRoutine(delay));
}

engine::Routine DialogController::StartSpeechRoutine(float delay) {
    // A waiting speech looks at the flag once a frame. It is set before the delay, so the delay
    // already counts as part of the speech and no other can slip in.
    while (speechRunning)
        co_await engine::NextFrame{};
    speechRunning = true;
    co_await engine::WaitForSeconds{delay};
    curretnSpeechIndex = 0;
    FillSpeech();
    if (engine::Object* bubble = dialogue.Get()) bubble->SetActive(true);
    isDiaplaying = true;
    // The registry's hero, else the single instance.
    if (PlayerController* registered = gameData ? gameData->Player() : nullptr)
        hold.Hold(registered);
    else
        hold.Hold();
    if (engine::Object* camera = cameraZoom.Get()) {
        camera->SetActive(true);
        tookCamera = true;
    }
    ending = StartRoutine(EndSpeechRoutine());
}

void DialogController::NextSpeech() {
    if (!conversation) return;
    ++curretnSpeechIndex;
    if (curretnSpeechIndex < static_cast<int>(conversation->Dialogs.size()))
        FillSpeech();
    else
        EndSpeech();
}

void DialogController::EndSpeech() {
    if (!IsActiveAndEnabled()) return;
    ending = StartRoutine(EndSpeechRoutine());
}

void DialogController::FillSpeech() {
    engine::SpriteRenderer* look = speakerDialog.Get();
    if (!conversation || !look) return;
    if (curretnSpeechIndex < 0 || curretnSpeechIndex >= static_cast<int>(conversation->Dialogs.size()))
        return;
    look->sprite = conversation->Dialogs[static_cast<std::size_t>(curretnSpeechIndex)].speach;
}

engine::Routine DialogController::EndSpeechRoutine() {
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
    speechRunning = false;
}

// Cut off half-way, a speech gives back what it took: the hero, the bubble and the camera.
void DialogController::OnDeactivate() {
    GiveBack();
}

void DialogController::GiveBack() {
    hold.Release();
    if (isDiaplaying)
        if (engine::Object* bubble = dialogue.Get()) bubble->SetActive(false);
    if (tookCamera)
        if (engine::Object* camera = cameraZoom.Get()) camera->SetActive(false);
    tookCamera = false;
    isDiaplaying = false;
    // The closing routine that would clear the lock does not finish after a cut; left set, it
    // would keep later speeches waiting for good.
    speechRunning = false;
}
