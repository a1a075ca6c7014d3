/*
 * Runs one visit to a villager's service, from the hero's interaction to the opening of a window.
 * Interaction takes the hero's interacting flag and starts a routine that speaks the introduction
 * lines one after another, picks the shop for the current chapter and branches on the service
 * type. The flag is what keeps a second interaction out, so each branch either clears it or leaves
 * it set behind a window that was asked to open. Two separate holds cover the spoken parts, and
 * OnDeactivate gives back whatever an interrupted routine still has.
 */
#include "items/shop/StoreUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubDialogue.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/save/SaveData.h"
#include "items/shop/ShopData.h"
#include "npc/villagers/NPCMainController.h"
#include "npc/villagers/NPC_DialogsSystem.h"
#include "world/houses/InternalRoomsController.h"
#include <algorithm>

namespace {

constexpr float ArrowDelaySeconds = 0.2f;
constexpr float AfterLineSeconds = 0.4f;

// In chapters 4 and 5 Interaction returns before it touches the flag, so no service of any type
// opens.
bool StoryNight() {
    const int chapter = SaveData::current().currentChapter;
    return chapter == 4 || chapter == 5;
}

} // namespace

std::shared_ptr<ShopData> StoreUtility::ChosenShop(int chapter) const {
    if (shopData.size() == 1) return shopData.front();
    // Chapters count from 1 and the list from 0: with five shops, chapter 3 takes the one at place
    // 2. Chapter 0, a chapter past the end and an empty list all give none, while a single shop
    // serves every chapter.
    const int at = chapter - 1;
    if (at < 0 || at >= static_cast<int>(shopData.size())) return nullptr;
    return shopData[static_cast<size_t>(at)];
}

void StoreUtility::ClearStoreFlag() {
    if (HeroControl* hero = HeroControl::Current()) hero->SetIsInteracting(false);
}

void StoreUtility::Interaction() {
    HeroControl* hero = HeroControl::Current();
    if (StoryNight() || !hero || hero->GetIsInteracting()) return;
    // Set before the routine starts, so another interaction during the introduction lines is
    // turned away by the check above.
    hero->SetIsInteracting(true);
    StartRoutine(InteractionRoutine());
}

// Speaks one line and finishes only after the player has answered it. The line is taken by
// reference and read after the routine has begun, so it must outlive the call; the callers pass
// members of this component.
engine::Routine StoreUtility::Speak(const Dialog& line) {
    NPCMainController* owner = storeOwnerController.Get();
    NPC_DialogsSystem* dialog = owner ? owner->dialog.Get() : nullptr;
    if (dialog) dialog->DisplayConversationBubble(line.BubbleSprite);
    if (HubDialogue* hub = HubDialogue::Current()) {
        hub->OpenNPCDialog(line.npcHeadSprite, line.keyName, line.keyDialog);
        co_await engine::WaitForSeconds{ArrowDelaySeconds};
        // The hub is looked up again after each wait, because the one found earlier may be gone by
        // then.
        if ((hub = HubDialogue::Current())) {
            hub->NPCDialogShowNextArrow();
            co_await hub->WaitForInputAndCheckDialogue();
        }
        if ((hub = HubDialogue::Current())) hub->CloseNPCDialog();
    }
    if ((owner = storeOwnerController.Get()))
        if ((dialog = owner->dialog.Get())) dialog->HideConversationBubble();
    co_await engine::WaitForSeconds{AfterLineSeconds};
}

engine::Routine StoreUtility::InteractionRoutine() {
    entering.Hold();
    if (haveIntroDialogs)
        for (const Dialog& line : introDialogs)
            co_await Speak(line);
    // The hold covers only the introduction; it is given back before any window opens.
    entering.Release();

    const SaveData& save = SaveData::current();
    const std::shared_ptr<ShopData> chosen = ChosenShop(save.currentChapter);
    NPCMainController* owner = storeOwnerController.Get();
    NPC_DialogsSystem* dialog = owner ? owner->dialog.Get() : nullptr;
    engine::ParticleSystem* hearts = dialog ? dialog->HappyParticle() : nullptr;
    switch (type) {
    case ShopType::Bank:
        OpenBank(); // the bank's close gives the store flag back
        break;
    case ShopType::Store: {
        // Looks through all the shops, not just the chapter's own, and skips empty places in the
        // list. With a ticket already in the bag such a store opens nothing and only the flag is
        // cleared.
        const bool ticketShop = std::any_of(shopData.begin(), shopData.end(), [](const auto& shop) {
            return shop && shop->ShopIndex == ShopData::TicketShopIndex;
        });
        if (!(ticketShop && save.isTicketOnBag)) {
            if (chosen)
                SendToShop(chosen, owner, false, isItBuyer, hearts);
            else
                engine::Log::Warning("The store of " + (owner ? owner->idName : std::string("nobody")) +
                                     " has no shop for chapter " + std::to_string(save.currentChapter));
        }
        // Cleared on every path of this case, even when a shop has just been asked to open, unlike
        // the bank, craft space and hotel, whose flag stays set once their window is called.
        ClearStoreFlag();
        break;
    }
    case ShopType::TicketShop:
        if (save.isTicketOnBag || !chosen) {
            ClearStoreFlag();
            break;
        }
        SendEzraTicketShop(chosen, owner, false, isItBuyer, hearts);
        break;
    case ShopType::Craftspace:
        OpenCraftSpace();
        break;
    case ShopType::Hotel:
        OpenHotel();
        break;
    case ShopType::None:
        // Nothing opens, so nothing else would ever give the flag back and every store would
        // ignore the hero from now on.
        ClearStoreFlag();
        break;
    }
}

void StoreUtility::OpenBank() {
    HubWindows* hub = HubWindows::Current();
    if (hub && hub->GetBank()) {
        hub->OpenBank();
        return;
    }
    engine::Log::Warning("There is no bank window to open");
    ClearStoreFlag();
}

void StoreUtility::SendToShop(std::shared_ptr<ShopData> data, NPCMainController* npc, bool haveDis,
                              bool isBuyer, engine::ParticleSystem* prtcl) {
    // A buyer pays the hero, so a full purse gets a spoken line instead of the window: with 998
    // coins the shop still opens, with 999 it does not.
    if (isBuyer && SaveData::current().PlayerCoins >= FullPurse) {
        StartRoutine(LimitCoinsRoutine());
        return;
    }
    if (HubWindows* hub = HubWindows::Current())
        hub->SendToShop(std::move(data), npc, haveDis, isBuyer, prtcl);
}

void StoreUtility::SendEzraTicketShop(std::shared_ptr<ShopData> data, NPCMainController* npc, bool haveDis,
                                      bool isBuyer, engine::ParticleSystem* prtcl) {
    HubWindows* hub = HubWindows::Current();
    if (hub && hub->GetShopEzraTickets()) {
        hub->SendEzraTicketShop(std::move(data), npc, haveDis, isBuyer, prtcl);
        return;
    }
    // Reached only when there is no hub or no ticket window; otherwise the flag stays set.
    ClearStoreFlag();
}

void StoreUtility::OpenCraftSpace() {
    HubWindows* hub = HubWindows::Current();
    // The window checked is the one that isCafeteria selects, and the same value goes on to the
    // hub, so the check and the opening agree.
    if (hub && (isCafeteria ? hub->GetCraftSpacePasteleria() : hub->GetCraftSpace())) {
        hub->SentToCraftSpace(craftData, storeOwnerController.Get(), isCafeteria);
        return;
    }
    ClearStoreFlag();
}

void StoreUtility::OpenHotel() {
    if (InternalRoomsController* room = hotelRoomController.Get()) {
        room->OpenWindowPassTime();
        return;
    }
    ClearStoreFlag();
}

engine::Routine StoreUtility::LimitCoinsRoutine() {
    endingBuyer.Hold();
    co_await Speak(buyerLimitDialog);
    endingBuyer.Release();
}

void StoreUtility::OnDeactivate() {
    // A routine cut short leaves neither hold nor the store flag behind.
    if (entering.IsHeld() || endingBuyer.IsHeld()) ClearStoreFlag();
    entering.Release();
    endingBuyer.Release();
}
