/*
 * Shuts and reopens the journal, the pause and bag windows and the hero's special objects,
 * reaching each through the current hub or hero and skipping whichever is absent.
 */
#include "foundation/core/MenuStopper.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/ui/WindowLinks.h"

namespace {
// The player registered in the game data comes first; the current hero serves only when none is
// registered.
HeroControl* Hero(const HubWorld* hub) {
    if (hub && hub->GetGameData())
        if (PlayerController* hero = hub->GetGameData()->Player()) return HeroControl::Of(hero);
    return HeroControl::Current();
}
} // namespace

void MenuStopper::StopMenu() {
    HubWorld* world = HubWorld::Current();
    if (HubHud* hub = HubHud::Current()) {
        hub->DeactivateJournal();
        hub->DeactivatePauseWindowAndBag();
    }
    if (HeroControl* hero = Hero(world)) hero->SetCanOpenSpecialObjects(false);
    // A window already open when the sequence starts must not stay on top of it.
    engine::Event<>* close = WindowLinks::Current().ActionCloseWindow(world ? world->GetGameData() : nullptr);
    if (close && close->HasListeners()) close->Invoke();
}

// Opens the menus again, but not a window that StopMenu closed.
void MenuStopper::ResumeMenu() {
    if (HubHud* hub = HubHud::Current()) {
        hub->ActivateJournal();
        hub->ActivatePauseWindowAndBag();
    }
    if (HeroControl* hero = Hero(HubWorld::Current())) hero->SetCanOpenSpecialObjects(true);
}
