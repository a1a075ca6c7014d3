#include "puzzles/rooms/bat/SoundReceiver.h"
#include "engine/core/Object.h"

void SoundReceiver::ActivateReceiver() {
    if (isActivated) return;
    isActivated = true;
    eventWhenActivated.Invoke();
}

void SoundReceiver::DeactivateReceiver() {
    isActivated = false;
}

// The receiver goes dark without an event, so its look follows the flag.
void SoundReceiver::OnFrame() {
    engine::Object* look = litLook.Get();
    if (look && look->ActiveSelf() != isActivated) look->SetActive(isActivated);
}
