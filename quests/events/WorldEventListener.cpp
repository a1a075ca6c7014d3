/*
 * Runs the wired reactions when the event is raised, then clears its active flag after the stored
 * wait. The subscription lasts until OnDestroy, so a raise can arrive while the component is
 * inactive.
 */
#include "quests/events/WorldEventListener.h"
#include "quests/events/WorldEvent.h"

void WorldEventListener::OnActivate() {
    // Negative means not taken yet.
    if (waitEventDuration < 0.0f) waitEventDuration = duration;
    // The flag stops a later activation from subscribing twice.
    if (!subscribed && listeningEvent) {
        listening = listeningEvent->Raised.Subscribe([this](WorldEvent&) { CallWorldActions(); });
        subscribed = true;
    }
}

void WorldEventListener::CallWorldActions() {
    // Routines are started just while active, so a raise outside that is ignored.
    if (!IsActiveAndEnabled() || !GetObject().ActiveInHierarchy()) return;
    reaction = StartRoutine(CallWorldEventRoutine());
}

engine::Routine WorldEventListener::CallWorldEventRoutine() {
    onEventExecuted.Invoke();
    co_await engine::WaitForSeconds{waitEventDuration};
    if (listeningEvent) listeningEvent->IsActive = false;
}

void WorldEventListener::EndReaction() {
    // A reaction cut short still ends the event, or a quest waiting on it would wait for ever.
    if (!reaction.IsRunning()) return;
    reaction.Stop();
    if (listeningEvent) listeningEvent->IsActive = false;
}

void WorldEventListener::OnDeactivate() {
    EndReaction();
}

void WorldEventListener::OnDestroy() {
    EndReaction();
    listening.Release();
}
