/*
 * Records a picked-up star fragment and tells the rest of the game about it. The count and the
 * place's flag go into the save first, so the guide, the card and the HUD that follow find them up
 * to date. A missing window, guide, card or HUD only skips its own step.
 */
#include "items/pickups/PickStarFragment.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/save/SaveData.h"
#include "items/bag/ViewInventoryItemPresentation.h"
#include "items/catalogue/ItemData.h"
#include "quests/guide/CoronyaEventController.h"
#include <string>

void PickStarFragment::PickUpStarFragment() {
    SaveData& save = SaveData::current();
    save.starFragmentsCollected += 1;
    switch (type) {
    case Type::Beach:
        save.beachStarTaken = 1;
        break;
    case Type::Mountain:
        save.mountainStarTaken = 1;
        break;
    case Type::Jungle:
        save.jungleStarTaken = 1;
        break;
    default:
        engine::Log::Warning("PickStarFragment: no place " + std::to_string(static_cast<int>(type)) +
                                 " for this fragment; only the count grows",
                             &GetObject());
        break;
    }
    HubWindows* windows = HubWindows::Current();
    // True from the third fragment on: a count of 2 calls nobody, 3 calls the guide.
    if (save.starFragmentsCollected > 2)
        if (CoronyaEventController* guide = windows ? windows->GetCoronyaEventController() : nullptr)
            guide->CallCoronyaEvent(ThirdFragmentEvent);
    if (ViewInventoryItemPresentation* card = windows ? windows->GetItemPresentation() : nullptr)
        if (starFragment) card->ShowNewItemItemsDSata(*starFragment);
    if (HubHud* hud = HubHud::Current()) hud->UpdateStarFragmentsUI();
    eventWhenCollected.Invoke();
    // Switched off last, so listeners to the event still find the object active.
    GetObject().SetActive(false);
}
