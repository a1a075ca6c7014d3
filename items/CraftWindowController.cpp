/*
 * Opens a crafting window for one data set and villager: SetUpWindow fills craftList and takes the
 * input, CloseWindow gives it back. Calling SetUpWindow while open swaps the content but leaves
 * the panel, input map and close subscription as they are.
 */
#include "items/CraftWindowController.h"
#include "engine/core/Log.h"
#include "foundation/ui/WindowLinks.h"
#include "foundation/ui/WindowManager.h"
#include "items/CraftableData.h"
#include "npc/NPCMainController.h"

void CraftWindowController::SetUpWindow(std::shared_ptr<CraftableData> data, NPCMainController* villager) {
    if (!data) {
        engine::Log::Warning("CraftWindowController: no craft data given; the window stays closed",
                             &GetObject());
        return;
    }
    WindowLinks::Current().StopPlayerActions(HeroKey);
    dataCraft = std::move(data);
    npc = engine::Ref<NPCMainController>(villager);
    // Rebuilt from scratch, so recipes of the previous data do not linger; empty entries are
    // skipped.
    craftList.clear();
    for (const std::shared_ptr<ItemData>& recipe : dataCraft->ObjectsToCraft)
        if (recipe) craftList.push_back(recipe);
    if (isItOpen) return;
    WindowLinks::Current().SwitchCurActionMap("UI");
    if (WindowManager* panel = window.Get()) panel->OpenWindow();
    isItOpen = true;
    closeInput = WindowLinks::Current().SubscribeCloseWindow([this] { CloseWindow(); });
}

void CraftWindowController::CloseWindow() {
    closeInput.Release();
    if (!isItOpen) return;
    // Cleared first, so re-entry ends at the check above.
    isItOpen = false;
    if (WindowManager* panel = window.Get(); panel && panel->isItOpen) panel->CloseWindow();
    WindowLinks::Current().ResumePlayerActions(HeroKey);
    WindowLinks::Current().SwitchCurActionMap("Player");
}
