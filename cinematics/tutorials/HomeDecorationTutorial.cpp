#include "cinematics/tutorials/HomeDecorationTutorial.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"

void HomeDecorationTutorial::OnStart() {
    HubStory* hub = HubStory::Current();
    if (!hub || !hub->GetIsTutorialHomeDecorActive()) return;
    waitingForArrival = true;
    arrival = StartRoutine(Arrival());
}

engine::Routine HomeDecorationTutorial::Arrival() {
    if (HubHud* hub = HubHud::Current()) hub->DeactivatePauseWindowAndBag();
    co_await engine::WaitForSeconds{arrivalSeconds};
    ReleaseHero();
    arrived = true;
    if (HubHud* hub = HubHud::Current()) hub->DeactivatePauseWindowAndBag();
}

void HomeDecorationTutorial::ReleaseHero() {
    if (!waitingForArrival) return;
    waitingForArrival = false;
    if (HeroControl* hero = HeroControl::Current()) hero->ResumePlayerActions(HeroKey);
}

void HomeDecorationTutorial::OnDeactivate() {
    arrival.Stop();
    ReleaseHero();
}
