/*
 * Relays an interaction to the scene's event; a villager's source stays silent without a hero or
 * an NPC name.
 */
#include "player/interaction/InteractionSource.h"
#include "foundation/faces/HeroBody.h"

void InteractionSource::Interact(IInteractor&) {
    if (isNPCInteraction) {
        HeroBody* hero = HeroBody::Current();
        if (!hero || hero->GetNpcNameToInteract().empty()) return;
    }
    InteractionReceived.Invoke();
}
