/*
 * Clears the NPC name the hero holds for interaction, then has the hero start the home-decoration
 * tutorial; without a current hero it does nothing.
 */
#include "cinematics/tutorials/HomeDecorationTutorialTrigger.h"
#include "foundation/faces/HeroBody.h"

void HomeDecorationTutorialTrigger::StartTutorial() {
    HeroBody* hero = HeroBody::Current();
    if (!hero) return;
    hero->ResetNpcNameToInteract();
    hero->StartHomeDecorationTutorial();
}
