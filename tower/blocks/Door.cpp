/*
 * Opens and closes the doorway by playing its tweens forward or reversed and switching the door
 * objects off or on. The animated opening hides those objects only after HideDelay, while closing
 * shows them before its tweens start. The events are raised within the call, without waiting for
 * an animation. All four opening and closing calls return early on a locked door, which is why
 * OnCreate lifts the lock around them.
 */
#include "tower/blocks/Door.h"
#include "engine/core/Object.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/tween/TweenGroup.h"
#include "foundation/tween/TweenUtilities.h"

void Door::OnCreate() {
    // A door locked in the scene still shows its initial state, and its listeners hear it.
    const bool wasLocked = locked;
    locked = false;
    if (initialState == Enums::OnOffStates::On)
        OpenImmediately();
    else
        CloseImmediately();
    // Restored after the events, so this value also replaces one a listener set through Lock
    // meanwhile.
    locked = wasLocked;
}

void Door::Open() {
    if (!Enabled() || locked) return;
    TweenAnimations(false);
    StartRoutine(OpenDoorRoutine());
    // Listeners run while the door objects are still shown; those go 0.5 s later.
    DoorOpened.Invoke();
    DoorOpenedEvent.Invoke();
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX(OpenSound);
}

engine::Routine Door::OpenDoorRoutine() {
    co_await engine::WaitForSeconds{HideDelay};
    EnableDoorObjects(false);
}

void Door::OpenImmediately() {
    if (locked) return;
    EnableDoorObjects(false);
    TweenAnimationsImmediately(false);
    DoorOpened.Invoke();
    DoorOpenedEvent.Invoke();
}

void Door::Close() {
    if (locked) return;
    StopAllRoutines(); // a hide still pending from an opening must not empty the closed doorway
    // Shown first, or the closing would play on hidden objects.
    EnableDoorObjects(true);
    TweenAnimations(true);
    DoorClosed.Invoke();
    DoorClosedEvent.Invoke();
}

void Door::CloseImmediately() {
    if (locked) return;
    EnableDoorObjects(true);
    TweenAnimationsImmediately(true);
    DoorClosed.Invoke();
    DoorClosedEvent.Invoke();
}

void Door::EnableDoorObjects(bool enable) {
    if (engine::Object* door = doorObject.Get()) door->SetActive(enable);
    for (const engine::Ref<engine::Object>& part : doorObjects)
        if (engine::Object* object = part.Get()) object->SetActive(enable);
}

void Door::TweenAnimations(bool reversed) {
    if (TweenUtilities* tween = doorAnimation.Get()) {
        // Ends tweens left from an earlier change, so that they do not drive the door against the
        // new ones.
        tween->KillAll();
        if (reversed)
            tween->TweenAllReverse();
        else
            tween->TweenAll();
    }
    if (TweenGroup* group = doorAnimations.Get()) {
        if (reversed)
            group->TweenReversed();
        else
            group->Tween();
    }
}

void Door::TweenAnimationsImmediately(bool reversed) {
    if (TweenUtilities* tween = doorAnimation.Get()) {
        tween->KillAll();
        if (reversed)
            tween->TweenImmediatelyReversed();
        else
            tween->TweenImmediately();
    }
    if (TweenGroup* group = doorAnimations.Get()) {
        if (reversed)
            group->TweenReveresImmediately();
        else
            group->TweenImmediately();
    }
}
