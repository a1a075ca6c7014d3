#include "items/crafting/CraftWindowController.h"
#include "engine/core/Log.h"
#include "items/crafting/CraftableData.h"
#include "npc/villagers/NPCMainController.h"

void CraftWindowController::SetUpWindow(std::shared_ptr<CraftableData> data, NPCMainController* villager) {
    if (!data) {
        engine::Log::Warning("CraftWindowController: no craft data given; the window stays closed",
                             &GetObject());
        return;
    }
    // Taken before the open check: a second recipe list keeps the hero held all the same.
    session.HoldHero();
    dataCraft = std::move(data);
    npc = engine::Ref<NPCMainController>(villager);
    craftList.clear();
    for (const std::shared_ptr<ItemData>& recipe : dataCraft->ObjectsToCraft)
        if (recipe) craftList.push_back(recipe);
    if (isItOpen) return;
    session.Open(window.Get(), [this] { CloseWindow(); });
    isItOpen = true;
}

void CraftWindowController::CloseWindow() {
    if (!isItOpen) return;
    isItOpen = false;
    session.Close();
}
