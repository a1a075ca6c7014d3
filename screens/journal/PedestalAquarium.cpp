/*
 * Passes a pedestal's interaction on to the current hub, which opens the viewer; with no hub,
 * nothing happens.
 */
#include "screens/journal/PedestalAquarium.h"
#include "foundation/faces/HubWindows.h"

void PedestalAquarium::ShowFishesUI() {
    HubWindows* hub = HubWindows::Current();
    if (!hub) return;
    if (showVillageFishes)
        hub->OpenFishesVillageAquariumUI();
    else
        hub->OpenFishesBeachAquariumUI();
}

void PedestalAquarium::ShowFlowersUI() {
    if (HubWindows* hub = HubWindows::Current()) hub->OpenFlowersShopUI();
}
