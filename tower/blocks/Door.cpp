#include "tower/blocks/Door.h"
#include "engine/core/Object.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/tween/TweenUtilities.h"

void Door::Open() {
    if (!Enabled() || locked) return;
    if (TweenUtilities* tween = doorAnimation.Get()) {
        tween->KillAll();
        tween->TweenAll();
    }
    openRoutine = StartRoutine(OpenDoorRoutine());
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
    if (TweenUtilities* tween = doorAnimation.Get()) {
        tween->KillAll();
        tween->TweenImmediately();
    }
    DoorOpened.Invoke();
    DoorOpenedEvent.Invoke();
}

void Door::EnableDoorObjects(bool enable) {
    if (engine::Object* door = doorObject.Get()) door->SetActive(enable);
    for (const engine::Ref<engine::Object>& part : doorObjects)
        if (engine::Object* object = part.Get()) object->SetActive(enable);
}
