/*
 * Puts out the ticket seller and stall according to the chapter, and opens and closes their
 * window, switching the HUD's pause, bag and journal off meanwhile. The session's hold on the hero
 * serves as the open flag, so repeated calls return early.
 */
#include "items/shop/OpenEzraTicketsUI.h"
#include "engine/core/Object.h"
#include "foundation/faces/HubHud.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/UIFocus.h"
#include "foundation/ui/WindowManager.h"

void OpenEzraTicketsUI::OnActivate() {
    const int chapter = SaveData::current().currentChapter;
    // Chapters 4 to 6 leave both objects untouched; 3 or 7 activates them.
    if (chapter >= 4 && chapter <= 6) return;
    if (engine::Object* seller = npcEzraShop.Get()) seller->SetActive(true);
    if (engine::Object* stall = shop.Get()) stall->SetActive(true);
}

void OpenEzraTicketsUI::OpenTicketsUI() {
    if (IsOpen()) return;
    if (HubHud* hud = HubHud::Current()) {
        hud->DeactivatePauseWindowAndBag();
        hud->DeactivateJournal();
    }
    const engine::Ref<OpenEzraTicketsUI> self(this);
    session.Open(ezraticketWindowManager.Get(), [self] {
        if (OpenEzraTicketsUI* window = self.Get()) window->CloseTicketsUI();
    });
}

void OpenEzraTicketsUI::CloseTicketsUI() {
    if (!IsOpen()) return;
    session.Close();
    if (HubHud* hud = HubHud::Current()) {
        hud->ActivatePauseWindowAndBag();
        hud->ActivateJournal();
    }
    UIFocus::ResetInputModule();
}
