/*
 * Lights the bowl and puts it out, at once or through a routine when a glow is assigned. Both ways
 * raise their two events before writing currentState, so a listener that reads it still sees the
 * previous value. OnCreate goes through the immediate calls, so events are raised on creation too,
 * and a bowl that starts lit plays its sound.
 */
#include "tower/blocks/Chalice.h"
#include "engine/core/Object.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/tween/TweenUtilities.h"

void Chalice::OnCreate() {
    // The flame object is activated even for a bowl that starts out: its unlit look comes from the
    // reversed tween pose, not from hiding it.
    ShowFlame();
    if (initialState == Enums::OnOffStates::Off)
        TurnOffImmediately();
    else
        TurnOnImmediately();
    currentState = initialState;
}

void Chalice::TurnOn() {
    if (glow)
        StartRoutine(TurningOn());
    else
        TurnOnImmediately();
}

void Chalice::TurnOff() {
    if (glow)
        StartRoutine(TurningOff());
    else
        TurnOffImmediately();
}

void Chalice::Toggle() {
    // An animated change writes currentState only at its end, so until then a toggle goes by the
    // old state.
    if (currentState == Enums::OnOffStates::Off)
        TurnOn();
    else
        TurnOff();
}

void Chalice::TurnOnImmediately() {
    PlayLightingSound();
    if (TweenUtilities* halo = glow.Get()) {
        ShowGlow(true);
        halo->TweenAll();
    }
    ShowFlame();
    if (TweenUtilities* flame = fire.Get()) flame->TweenImmediately();
    ChaliceTurnedOn.Invoke();
    OnChaliceTurnedOn.Invoke();
    currentState = Enums::OnOffStates::On;
}

void Chalice::TurnOffImmediately() {
    if (TweenUtilities* flame = fire.Get()) flame->TweenImmediatelyReversed();
    ShowGlow(false);
    ChaliceTurnedOff.Invoke();
    OnChaliceTurnedOff.Invoke();
    currentState = Enums::OnOffStates::Off;
}

engine::Routine Chalice::TurningOn() {
    PlayLightingSound();
    ShowGlow(true);
    if (TweenUtilities* halo = glow.Get()) halo->TweenAll();
    // The glow leads: with the default 0.5 the flame starts half a second later, and the events
    // follow the flame's start, not its end.
    co_await engine::WaitForSeconds{turnOnDuration};
    ShowFlame();
    if (TweenUtilities* flame = fire.Get()) flame->TweenAll();
    ChaliceTurnedOn.Invoke();
    OnChaliceTurnedOn.Invoke();
    currentState = Enums::OnOffStates::On;
}

engine::Routine Chalice::TurningOff() {
    if (TweenUtilities* flame = fire.Get()) flame->TweenAllReverse();
    co_await engine::WaitForSeconds{FlameOutPause};
    if (TweenUtilities* halo = glow.Get()) halo->TweenAllReverse();
    // Gives the glow time to fade before it is hidden; by default the events come 0.1 + 0.5 = 0.6
    // s after the call.
    co_await engine::WaitForSeconds{turnOnDuration};
    ChaliceTurnedOff.Invoke();
    OnChaliceTurnedOff.Invoke();
    ShowGlow(false);
    currentState = Enums::OnOffStates::Off;
}

void Chalice::EnableInteraction(bool enable) {
    if (engine::Object* module = interactableModule.Get()) module->SetActive(enable);
}

void Chalice::PlayLightingSound() const {
    if (AudioManagerController* sound = AudioManagerController::Instance())
        sound->PlaySFX(isItBigChalice ? BigSound : TinySound);
}

void Chalice::ShowFlame() const {
    if (TweenUtilities* flame = fire.Get()) flame->GetObject().SetActive(true);
}

void Chalice::ShowGlow(bool shown) const {
    if (TweenUtilities* halo = glow.Get()) halo->GetObject().SetActive(shown);
}
