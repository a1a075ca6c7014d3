#include "cinematics/tutorials/HomeDecorationTutorial.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"

void HomeDecorationTutorial::OnStart() {
    HubStory* hub = HubStory::Current();
    if (!hub || !hub->GetIsTutorialHomeDecorActive()) return;
    hold.TakeOver();
    arrival = StartRoutine(Arrival());
}

engine::Routine HomeDecorationTutorial::Arrival() {
    if (HubHud* hub = HubHud::Current()) hub->DeactivatePauseWindowAndBag();
    co_await engine::WaitForSeconds{arrivalSeconds};
    hold.Release();
    arrived = true;
    if (HubHud* hub = HubHud::Current()) hub->DeactivatePauseWindowAndBag();
}

void HomeDecorationTutorial::OnDeactivate() {
    arrival.Stop();
    hold.Release();
}
