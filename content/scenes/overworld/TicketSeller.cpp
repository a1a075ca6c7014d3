/*
 * Sets up a ticket counter and a notice board in the village, and the window the board opens. The
 * seller, the stall's StoreUtility and the board's OpenEzraTicketsUI are separate components
 * joined by references: the counter and the seller take their stock from one ShopData kept in the
 * resource store, and the board holds both the seller and the stall. Presses reach the counter and
 * the board through their own interaction sources. The seller and the board are switched on after
 * their references are filled.
 */
#include "content/scenes/overworld/TicketSeller.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterArt.h"
#include "content/art/InterfaceArt.h"
#include "content/data/Items.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/WorldPieces.h"
#include "content/scenes/overworld/ScenesVillageTalk.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "foundation/core/GameController.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/ui/WindowsController.h"
#include "items/shop/OpenEzraTicketsUI.h"
#include "items/shop/ShopData.h"
#include "items/shop/StoreUtility.h"
#include "npc/dialogue/NPCInfoDictionary.h"
#include "npc/helpers/FlipMovement.h"
#include "npc/older/NPCController.h"
#include "player/interaction/InteractionSource.h"
#include <memory>

namespace content {

namespace {

constexpr const char* SellerLook = "Parrot";
constexpr int TicketId = 126;
constexpr int InfoCanvasOrder = 40;

// Looks in the resource store first and builds the shop just when it is not there. AddTicketSeller
// calls this twice: the first call may add the shop, the second finds it, so seller and counter
// work on the same object. A later load of the square also gets the known shop back.
std::shared_ptr<ShopData> TicketShop() {
    engine::ResourceStore& store = engine::Resources::Store();
    if (std::shared_ptr<ShopData> known = store.Load<ShopData>(TicketShopPath)) return known;
    auto shop = std::make_shared<ShopData>();
    shop->name = "TicketShop";
    shop->ShopIndex = ShopData::TicketShopIndex;
    shop->ObjectsInShop = {{FindItem(TicketId), 1, true, true}};
    shop->moneyToGetHeart1 = 20;
    shop->moneyToGetHeart2 = 50;
    shop->moneyToGetHeart3 = 90;
    store.Add(TicketShopPath, shop);
    return shop;
}

// The window that tells what a ticket does, on a canvas of the square's own.
WindowManager& AddInfoWindow(engine::Scene& scene, OpenEzraTicketsUI& tickets) {
    // The canvas is made in the given scene, so the window belongs to the square and not to the
    // hub, while the stack it joins below is the hub's.
    engine::Object& canvas = AddScreenCanvas(scene, "TicketInfoCanvas", InfoCanvasOrder);
    ShadedWindow shaded = AddShadedWindow(canvas, "TicketInfoWindow", "Tower tickets", 960.0f, 520.0f);
    Translate(shaded.title, "Tickets_Info_Title");
    engine::ui::Text& text =
        AddTextBox(shaded.frame, "TicketInfoText", "", 30.0f, {0.08f, 0.3f}, {0.92f, 0.8f});
    Translate(text, "Tickets_Info_Text");
    engine::ui::Button& close =
        AddButton(shaded.frame, "TicketInfoClose", "Close", 0.5f, 0.15f, 240.0f, 70.0f);
    Translate(LabelOf(close), "Tickets_Info_Close");
    // Closing goes through the same component that opens the window, so the board's press and this
    // button act on one OpenEzraTicketsUI. It must therefore exist before the window is built.
    close.onClick.Bind(engine::Ref<OpenEzraTicketsUI>(&tickets), &OpenEzraTicketsUI::CloseTicketsUI);
    shaded.window.StartButon = engine::Ref<engine::Object>(&close.GetObject());
    // The hub's window stack focuses its button; the windows of squares loaded before are gone.
    if (GameController* hub = GameController::Instance())
        if (WindowsController* stack = hub->GetObject().GetComponent<WindowsController>()) {
            // Dead references are dropped before the new one is added; otherwise the hub's list
            // would grow by one with each load of the square. Without a hub or a stack the window
            // is still built and returned, just not registered.
            std::erase_if(stack->windows, [](const engine::Ref<WindowManager>& window) { return !window; });
            stack->windows.push_back(engine::Ref<WindowManager>(&shaded.window));
            shaded.window.Controller(stack);
        }
    return shaded.window;
}

// Its name in the dialogue box; a list that already knows it keeps its own.
void AddSpeaker() {
    GameController* hub = GameController::Instance();
    // The lookup before the push keeps a second load of the square from adding the name twice.
    // With no hub or no dictionary nothing is added.
    if (hub && hub->NPCDictionary && !hub->NPCDictionary->Find(TicketSellerName))
        hub->NPCDictionary->currentNPCList.push_back({TicketSellerName, "Pip"});
}

} // namespace

void AddTicketSeller(engine::Scene& scene) {
    AddSpeaker();
    engine::Object& stall =
        AddProp(scene, "TicketStall", "Stall", {TicketStallAt.x, TicketStallAt.y, 0.0f}, {1.8f, 0.5f});
    // The villager comes back inactive, so the shop, portrait and interaction spot can be set
    // before it is switched on. It stands 0.9 above the stall, at y -5.4 for a stall at -6.3.
    NPCController& seller = AddTalkingCounterVillager(scene, TicketSellerName, SellerLook,
                                                      {TicketStallAt.x, TicketStallAt.y + 0.9f});
    seller.isItEzraTicketShop = true;
    seller.shop = {TicketShop()};
    seller.head = art::Art(art::PortraitName(SellerLook));
    seller.GetObject().AddComponent<FlipMovement>().targetMovement = seller.movement;

    // The shop belongs to the stall's own interaction, as every counter's does.
    StoreUtility& counter = stall.AddComponent<StoreUtility>();
    counter.type = StoreUtility::ShopType::TicketShop;
    counter.shopData = {TicketShop()};
    counter.haveIntroDialogs = true;
    // The speaker's name here is the same constant that AddSpeaker puts in the dictionary, which
    // lets the dialogue find its shown name.
    counter.introDialogs = {{nullptr, seller.head, TicketSellerName, "Tickets_Seller_Hello"}};
    engine::Object& spot = stall.CreateChild("Interaction");
    // The spot sits 0.3 below the stall's origin, on the side away from the seller, where the hero
    // comes up to the counter.
    spot.transform.SetLocalPosition({0.0f, -0.3f, 0.0f});
    AddInteractable(spot, {1.8f, 1.2f})
        .InteractionReceived.Bind(engine::Ref<StoreUtility>(&counter), &StoreUtility::Interaction);
    seller.shopInteractionSource = engine::Ref<engine::Object>(&spot);
    seller.GetObject().SetActive(true);

    // The board: the tickets' window, and the seller and its stall shown by it outside the
    // always-night chapters.
    engine::Object& board =
        AddProp(scene, "TicketBoard", "Sign", {TicketStallAt.x + 2.3f, TicketStallAt.y, 0.0f}, {0.5f, 0.3f});
    // Switched off until the seller, stall and window are all assigned, since the component works
    // on those three.
    board.SetActive(false);
    OpenEzraTicketsUI& tickets = board.AddComponent<OpenEzraTicketsUI>();
    tickets.npcEzraShop = engine::Ref<engine::Object>(&seller.GetObject());
    tickets.shop = engine::Ref<engine::Object>(&stall);
    tickets.ezraticketWindowManager = engine::Ref<WindowManager>(&AddInfoWindow(scene, tickets));
    AddInteractable(board, {0.9f, 0.9f})
        .InteractionReceived.Bind(engine::Ref<OpenEzraTicketsUI>(&tickets),
                                  &OpenEzraTicketsUI::OpenTicketsUI);
    board.SetActive(true);
}

} // namespace content
