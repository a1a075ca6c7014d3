/*
 * Opens and closes the eye by fading the pupil sprite's alpha. The calls that raise events and the
 * visual-only ones share Open and Shut, which set eyeOn at once, stop a fade still running and
 * start a new valueDelay. After closing, the pupil object is hidden only when the fade has run
 * out.
 */
#include "tower/blocks/CatEyesController.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManagerController.h"

namespace {

void PlayEyeSound() {
    if (AudioManagerController* sound = AudioManagerController::Instance())
        sound->PlaySFX(CatEyesController::EyeSound);
}

} // namespace

void CatEyesController::OnStart() {
    if (!eyeOn)
        if (engine::Object* pupil = pupilObject.Get()) pupil->SetActive(false);
}

void CatEyesController::TurnEyeOn() {
    PlayEyeSound();
    Open();
    eventWhenTurnOn.Invoke();
}

void CatEyesController::TurnEyeOff() {
    Shut();
    eventWhenTurnOff.Invoke();
}

void CatEyesController::TurnEyeOnVisualOnly() {
    // The first call is silent and only sets the flag; later ones play the sound.
    if (firstTimeSound) PlayEyeSound();
    firstTimeSound = true;
    Open();
}

void CatEyesController::TurnEyeOffVisualOnly() {
    Shut();
}

void CatEyesController::Open() {
    eyeOn = true;
    if (engine::Object* pupil = pupilObject.Get()) pupil->SetActive(true);
    valueRoutine.Stop();
    // On an inactive object the flag and the pupil change, but no fade is started.
    if (GetObject().ActiveInHierarchy()) valueRoutine = StartRoutine(valueDelay(true));
}

void CatEyesController::Shut() {
    eyeOn = false;
    valueRoutine.Stop();
    if (GetObject().ActiveInHierarchy()) valueRoutine = StartRoutine(valueDelay(false));
}

engine::Routine CatEyesController::valueDelay(bool opening) {
    startValue = opening ? 0.0f : 1.0f;
    EndValue = opening ? 1.0f : 0.0f;
    float t = 0.0f;
    // With TimeToMove at 0.6, a frame of 0.3 s adds 0.5 to t; a TimeToMove of zero or less counts
    // as one second.
    while (t < 1.0f) {
        if (engine::SpriteRenderer* sprite = pupilSprite.Get())
            sprite->color.a =
                engine::Mathf::Clamp01(startValue + (EndValue - startValue) * TimeCurve.Evaluate(t));
        t += co_await engine::NextFrame{} / (TimeToMove > 0.0f ? TimeToMove : 1.0f);
    }
    if (!opening)
        if (engine::Object* pupil = pupilObject.Get()) pupil->SetActive(false);
}
