/*
 * Builds the shop, bank and ticket-shop windows under a canvas and hands their widgets to the
 * controllers that run them. AddShopWindows is the way in: one ShopController serves both the
 * panel where the player buys and the one where the player sells, and a second one serves the
 * tickets. Data flows through fields: the builders store handles to texts, images and buttons in
 * the controllers, while button presses travel back through handles that are tested at each press.
 * The confirmation is built before its focus targets are set, because it is found through the
 * shop's own field. Windows with a WindowManager also join the window stack, if there is one.
 */
#include "content/scenes/boot/ScenesShop.h"
#include "content/art/ArtLibrary.h"
#include "content/art/InterfaceArt.h"
#include "content/data/Items.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/SharedPieces.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/ui/WindowsController.h"
#include "items/catalogue/ItemData.h"
#include "items/pickups/ItemSource.h"
#include "items/shop/BankController.h"
#include "items/shop/ConfirmationShopWindow.h"
#include "items/shop/ShopController.h"
#include <functional>
#include <string>

namespace content {

namespace {

using engine::ui::TextAlignment;

// Dark red for the "Not enough coins" line, so the refusal stands apart from the panel's ordinary
// text.
const engine::Color Warning{0.72f, 0.12f, 0.08f, 1.0f};

// The handle takes the argument's own type, so RefTo(w.manager) gives a Ref<WindowManager>. Where
// a field wants a base type, as the navigation links want Selectable, the code below spells the
// type out instead.
template <class T> engine::Ref<T> RefTo(T& object) {
    return engine::Ref<T>(&object);
}

// min and max are the box's corners as fractions of the parent, measured from the lower left:
// {0.52, 0.72} to {0.72, 0.82} covers a fifth of the width and a tenth of the height. No colour is
// passed, so texts on the dark plates call AddTextBox directly with CreamOnWood.
engine::ui::Text& Label(engine::Object& parent, const std::string& name, const std::string& text, float size,
                        engine::Vector2 min, engine::Vector2 max,
                        TextAlignment alignment = TextAlignment::Center) {
    return AddTextBox(parent, name, text, size, min, max, alignment);
}

// A short grow-and-back of the object, for a refusal.
TweenUtilities& AddPulse(engine::Object& object) {
    TweenUtilities& pulse = object.AddComponent<TweenUtilities>();
    // Real time rather than game time drives the pulse, so it still plays while the time scale is
    // zero.
    pulse.ignoreTimeScale = true;
    // grow refers to the new list entry in place. Fill it in before adding another tween, since
    // growing the list may move its entries.
    TweenSettings& grow = pulse.tweens.emplace_back();
    grow.tweenType = TweenType::Scale;
    grow.initialValue = {1.0f, 1.0f, 1.0f};
    grow.endValue = {1.15f, 1.15f, 1.0f};
    grow.tweenDuration = 0.1f;
    // With Yoyo the first loop grows from 1 to 1.15 and the second runs back to 1, 0.1 seconds
    // each, so the pulse lasts 0.2 seconds. An odd count would leave the object enlarged.
    grow.loops = 2;
    grow.loopType = engine::LoopType::Yoyo;
    return pulse;
}

// Makes a framed square cell with a smaller image centred in it and returns the inner image. No
// sprite is set here: the callers store the image in a controller field, through which the item's
// picture can be put in.
engine::ui::Image& AddPicture(engine::Object& parent, const std::string& name, float side,
                              engine::Vector2 at) {
    engine::Object& cell = AddRect(parent, name + "Cell", {0.5f, 0.5f}, {0.5f, 0.5f}, {side, side}, at);
    AddFrame(cell, art::CardSprite).raycastTarget = false;
    // The icon takes 0.7 of the cell's side: a cell of 230 holds an icon of 161, which leaves 34.5
    // units of frame on each side.
    engine::Object& icon = AddRect(cell, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {side * 0.7f, side * 0.7f});
    engine::ui::Image& image = icon.AddComponent<engine::ui::Image>();
    image.raycastTarget = false;
    return image;
}

engine::ui::Image& AddCoinIcon(engine::Object& parent, const std::string& name, engine::Vector2 at) {
    engine::Object& icon = AddRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {56.0f, 56.0f}, at);
    engine::ui::Image& image = icon.AddComponent<engine::ui::Image>();
    image.raycastTarget = false;
    // The picture comes from the coins item itself, so the counters match the item's own look. If
    // the item isn't found, the image stays without a sprite and the window is still built.
    if (const std::shared_ptr<ItemData> coins = FindItem(ItemSource::CoinsId)) image.sprite = coins->sprite;
    return image;
}

// Places a button by its centre, x and y being fractions of the parent, with width and height in
// canvas units, and adds the press as a click listener. The handler is kept for later clicks, so
// whatever it captures must still be valid then; the callers capture handles and plain values by
// copy.
engine::ui::Button& Button(engine::Object& parent, const std::string& name, const std::string& label, float x,
                           float y, float width, float height, std::function<void()> press) {
    engine::ui::Button& button = AddButton(parent, name, label, x, y, width, height);
    button.onClick.AddListener(std::move(press));
    return button;
}

// What AddWindow hands back: the root that carries the manager, and the frame that takes the
// controls. The members are references, so a Window can't be reassigned and is of use just while
// its objects exist; the builders keep it as a local.
struct Window {
    engine::Object& root;
    WindowManager& manager;
    engine::Object& frame;
};

// Nests three objects: the root with the WindowManager, a full-screen shade inside it, and the
// framed box inside the shade. Controllers that belong to the window go on the root, visible
// controls on the frame.
Window AddWindow(engine::Object& canvas, const std::string& name, const std::string& title, float width,
                 float height) {
    engine::Object& root = AddFullScreenPanel(canvas, name);
    engine::Object& panel = AddFullScreenImage(root, name + "Panel", WindowShade);
    panel.GetComponent<engine::ui::Image>()->raycastTarget = true; // the game behind takes no clicks
    engine::Object& frame = AddWindowFrame(panel, name + "Frame", width, height);
    AddWindowTitle(frame, name + "Title", title);
    WindowManager& manager = root.AddComponent<WindowManager>();
    // The manager's tween set sits on the shade panel, not on the root, so a tween played on it
    // carries the frame and its controls along.
    manager.window = engine::Ref<TweenUtilities>(&panel.AddComponent<TweenUtilities>());
    return {root, manager, frame};
}

// The shop's panel in one mode: the entry's picture between arrows, price, quantity, total and the
// purse, with the trade button and the close button.
engine::ui::Button& AddShopPanel(engine::Object& canvas, ShopController& shop, bool buyer,
                                 WindowsController* stack, const std::string& prefix = "") {
    // The window's name starts the names of the controls inside it, which keeps the panels on one
    // canvas apart. With prefix "Ticket" and buyer false the window is "TicketShopWindow" and its
    // trade button "TicketShopWindowTrade".
    const std::string name = prefix + (buyer ? "ShopBuyerWindow" : "ShopWindow");
    // buyer is seen from the shopkeeper's side: when it is true the shop buys and the player
    // sells, hence the title "We buy" above a trade button that reads "Sell".
    Window w = AddWindow(canvas, name, buyer ? "We buy" : "Shop", 1000.0f, 600.0f);
    engine::Object& frame = w.frame;
    const engine::Ref<ShopController> shopRef = RefTo(shop);
    // Turns a ShopController method into a click handler. The handler runs long after this
    // function has returned, so it copies the handle and the method pointer instead of referring
    // to the locals here. A press does nothing if the handle no longer leads to a shop.
    auto call = [shopRef](void (ShopController::*method)()) {
        return [shopRef, method] {
            if (ShopController* open = shopRef.Get()) (open->*method)();
        };
    };

    engine::ui::Image& picture = AddPicture(frame, name + "Item", 230.0f, {-270.0f, 40.0f});
    // Both arrows call the same two methods in either mode, whereas the quantity and trade buttons
    // below choose a method per mode.
    engine::ui::Button& previous =
        Button(frame, name + "Previous", "<", 0.08f, 0.57f, 80.0f, 80.0f, call(&ShopController::PreviusItem));
    engine::ui::Button& next =
        Button(frame, name + "Next", ">", 0.46f, 0.57f, 80.0f, 80.0f, call(&ShopController::NextItem));

    Label(frame, name + "PriceLabel", "Price", 38.0f, {0.52f, 0.72f}, {0.72f, 0.82f}, TextAlignment::Left);
    engine::ui::Text& price =
        Label(frame, name + "Price", "0", 42.0f, {0.72f, 0.72f}, {0.92f, 0.82f}, TextAlignment::Right);
    Label(frame, name + "QuantityLabel", "Quantity", 38.0f, {0.52f, 0.58f}, {0.72f, 0.68f},
          TextAlignment::Left);
    // The two branches name methods of the same signature, so the choice is made once, while
    // building. The handler doesn't look at the mode again.
    engine::ui::Button& less =
        Button(frame, name + "Less", "-", 0.75f, 0.63f, 64.0f, 64.0f,
               call(buyer ? &ShopController::RemoveQuantityBuyer : &ShopController::RemoveQuantity));
    engine::ui::Text& quantity =
        Label(frame, name + "Quantity", "x 1", 40.0f, {0.79f, 0.58f}, {0.89f, 0.68f});
    engine::ui::Button& more =
        Button(frame, name + "More", "+", 0.93f, 0.63f, 64.0f, 64.0f,
               call(buyer ? &ShopController::AddQuantityBuyer : &ShopController::AddQuantity));
    Label(frame, name + "TotalLabel", "Total", 38.0f, {0.52f, 0.44f}, {0.72f, 0.54f}, TextAlignment::Left);
    engine::ui::Text& total =
        Label(frame, name + "Total", "0", 42.0f, {0.72f, 0.44f}, {0.92f, 0.54f}, TextAlignment::Right);

    // The plate hangs below the picture, at the same offset of -270 from the frame's centre.
    engine::Object& purse =
        AddRect(frame, name + "Purse", {0.5f, 0.5f}, {0.5f, 0.5f}, {300.0f, 70.0f}, {-270.0f, -160.0f});
    AddFrame(purse, art::PlateSprite).raycastTarget = false;
    AddCoinIcon(purse, name + "CoinIcon", {-100.0f, 0.0f});
    // The text starts at 0.35 of the plate to clear the coin: on a plate 300 wide the icon covers
    // 22 to 78 and the text begins at 105.
    engine::ui::Text& coins = AddTextBox(purse, name + "Coins", "0", 40.0f, {0.35f, 0.0f}, {0.95f, 1.0f},
                                         TextAlignment::Center, CreamOnWood);
    TweenUtilities& coinsPulse = AddPulse(purse);

    engine::ui::Button& trade =
        Button(frame, name + "Trade", buyer ? "Sell" : "Buy", 0.72f, 0.28f, 260.0f, 76.0f,
               call(buyer ? &ShopController::CheckIfCanSell : &ShopController::CheckIfCanBuy));
    engine::ui::Button& close = Button(frame, name + "Close", "Close", 0.72f, 0.12f, 260.0f, 70.0f,
                                       call(&ShopController::CloseWindow));
    Translate(LabelOf(close), "Menu_Close");
    Label(frame, name + "Keys", "Arrows: choose  Enter: press  Esc: close", 24.0f, {0.03f, 0.03f},
          {0.6f, 0.1f}, TextAlignment::Left);

    // The two modes fill separate fields of the controller, which is what lets AddShopWindows
    // build both panels for one shop. A field shared by both branches would end up pointing at the
    // panel built last.
    if (buyer) {
        shop.windowBuyer = RefTo(w.manager);
        shop.playerCoinsBuyer = RefTo(coins);
        shop.priceItemTextBuyer = RefTo(price);
        shop.TotalTextBuyer = RefTo(total);
        shop.ItemSpriteBuyer = RefTo(picture);
        shop.quantityTextBuyer = RefTo(quantity);
    } else {
        shop.window = RefTo(w.manager);
        shop.playerCoins = RefTo(coins);
        shop.priceItemText = RefTo(price);
        shop.TotalText = RefTo(total);
        shop.ItemSprite = RefTo(picture);
        shop.quantityText = RefTo(quantity);
        shop.tweenCoinsSeller = RefTo(coinsPulse);
        shop.buyButton = engine::Ref<engine::Object>(&trade.GetObject());
        // The "Bag full" button has the same place and size as the trade button, so just one of
        // the two should be active at a time. The shop holds both objects, as buyButton and
        // inventoryFullButton, and can swap them.
        engine::ui::Button& full = Button(frame, name + "BagFull", "Bag full", 0.72f, 0.28f, 260.0f, 76.0f,
                                          call(&ShopController::ShakeInventoryFullButton));
        AddPulse(full.GetObject());
        // Hidden at first, so the panel starts with the Buy button in that place.
        full.GetObject().SetActive(false);
        shop.inventoryFullButton = engine::Ref<engine::Object>(&full.GetObject());
        // The trailing underscore is needed because short is a C++ keyword.
        engine::ui::Text& short_ = AddTextBox(frame, name + "NotEnoughCoins", "Not enough coins", 30.0f,
                                              {0.04f, 0.12f}, {0.5f, 0.2f}, TextAlignment::Center, Warning);
        short_.GetObject().SetActive(false);
        // playerCoinsImage receives the object of the "Not enough coins" text, not a picture of
        // coins. Switching that object on or off shows or hides the warning.
        shop.playerCoinsImage = engine::Ref<engine::Object>(&short_.GetObject());
        // The close button is in this chain and in the trade button's chain below. The trade chain
        // runs second, so where both set the same link of the close button, the one to the trade
        // button stays.
        ChainVertically({&full, &close});
    }
    // Down the trade column, and across the entry's arrows and the quantity.
    ChainVertically({&trade, &close});
    // The row runs from the entry's arrows straight on to the quantity buttons, so left and right
    // reach all four without leaving the line.
    ChainHorizontally({&previous, &next, &less, &more});
    // These cross links follow the chains, which work on the same buttons' navigation; set
    // earlier, they could be overwritten. Up from the trade button leads to "+", and down from any
    // of the four in the row leads to the trade button.
    trade.navigation.selectOnUp = engine::Ref<engine::ui::Selectable>(&more);
    more.navigation.selectOnDown = engine::Ref<engine::ui::Selectable>(&trade);
    less.navigation.selectOnDown = engine::Ref<engine::ui::Selectable>(&trade);
    next.navigation.selectOnDown = engine::Ref<engine::ui::Selectable>(&trade);
    previous.navigation.selectOnDown = engine::Ref<engine::ui::Selectable>(&trade);
    // The trade button is where the focus starts when the window opens.
    w.manager.StartButon = engine::Ref<engine::Object>(&trade.GetObject());
    // With no stack the panel is still built and wired; it just belongs to no window list.
    if (stack) stack->windows.push_back(RefTo(w.manager));
    // Returned so that the caller can send the focus back here after the confirmation closes.
    return trade;
}

// Builds the yes-or-no question for one shop. Unlike the other windows it has no WindowManager and
// joins no stack: ConfirmationShopWindow opens and closes it. The prefix goes on the root's name
// alone, so the names of the children repeat between the two shops, and a search by name has to
// start from the right root.
void AddConfirmation(engine::Object& canvas, ShopController& shop, const std::string& prefix = "") {
    engine::Object& root = AddFullScreenPanel(canvas, prefix + "ShopConfirmation");
    // The shade catches clicks, so the shop panel behind can't be pressed while the question is
    // open.
    AddFullScreenImage(root, "ShopConfirmationShade", WindowShade)
        .GetComponent<engine::ui::Image>()
        ->raycastTarget = true;
    engine::Object& frame = AddWindowFrame(root, "ShopConfirmationFrame", 620.0f, 360.0f);
    ConfirmationShopWindow& confirm = root.AddComponent<ConfirmationShopWindow>();
    confirm.shopController = RefTo(shop);
    // The link runs both ways: the window reports to the shop, and the shop opens the window.
    // AddShopWindows and AddTicketShopWindow read this field right after the call to set the focus
    // targets.
    shop.confirmationShopWindow = RefTo(confirm);
    confirm.pivot = engine::Ref<engine::Object>(&root);
    // Both headings fill the same box, so they must not show together. The window gets each as an
    // object of its own and can switch between them.
    engine::ui::Text& buying =
        Label(frame, "ConfirmBuying", "Buy this?", 44.0f, {0.05f, 0.72f}, {0.95f, 0.9f});
    engine::ui::Text& selling =
        Label(frame, "ConfirmSelling", "Sell this?", 44.0f, {0.05f, 0.72f}, {0.95f, 0.9f});
    confirm.zadImageWhenBuying = engine::Ref<engine::Object>(&buying.GetObject());
    confirm.zadImageWhenSelling = engine::Ref<engine::Object>(&selling.GetObject());
    confirm.itemImage = RefTo(AddPicture(frame, "ConfirmItem", 130.0f, {-80.0f, 10.0f}));
    confirm.itemQuantityText =
        RefTo(Label(frame, "ConfirmQuantity", "x1", 44.0f, {0.5f, 0.4f}, {0.8f, 0.62f}));
    const engine::Ref<ConfirmationShopWindow> confirmRef = RefTo(confirm);
    // The Yes button gets no listener here, unlike No. The button itself is passed on as
    // confirmationButton, so its action can depend on whether the player is buying or selling.
    engine::ui::Button& yes = AddButton(frame, "ConfirmYes", "Yes", 0.3f, 0.16f, 200.0f, 70.0f);
    engine::ui::Button& no = Button(frame, "ConfirmNo", "No", 0.7f, 0.16f, 200.0f, 70.0f, [confirmRef] {
        if (ConfirmationShopWindow* open = confirmRef.Get()) open->CloseWindow();
    });
    ChainHorizontally({&yes, &no});
    confirm.confirmationButton = RefTo(yes);
    confirm.selectedObjWhenOpened = engine::Ref<engine::Object>(&yes.GetObject());
    // Hidden as the last step, once the fields and links are set.
    root.SetActive(false);
}

// Four wheels, thousands to units, each with its raise and lower buttons.
void AddWheels(engine::Object& panel, const std::string& name, BankController& bank,
               engine::Ref<engine::ui::Text>* digits[4], std::vector<engine::ui::Selectable*>& raises) {
    // digits points at the controller's own fields, in order from thousands to units, and the loop
    // writes the new texts straight into them. The raise buttons are appended to raises from left
    // to right, so the caller can chain them in that order.
    const engine::Ref<BankController> bankRef = RefTo(bank);
    for (int i = 0; i < 4; ++i) {
        // The wheels are laid out from the left, but the unit counts from the right: i = 0 gives
        // unit 3, the thousands, at x = 0.2, and i = 3 gives unit 0 at x = 0.56. digits goes by
        // position, while Add, Subtract and the object names go by unit.
        const int unit = 3 - i;
        const float x = 0.2f + 0.12f * static_cast<float>(i);
        const std::string wheel = name + "Wheel" + std::to_string(unit);
        // unit is captured by value, so each button keeps the number of its own wheel after the
        // loop has moved on.
        engine::ui::Button& up = Button(panel, wheel + "Up", "+", x, 0.66f, 70.0f, 60.0f, [bankRef, unit] {
            if (BankController* open = bankRef.Get()) open->Add(unit);
        });
        // A face is 0.09 of the panel wide and the wheels stand 0.12 apart, which leaves a gap of
        // 0.03 between neighbours.
        engine::Object& face = AddRect(panel, wheel, {x - 0.045f, 0.42f}, {x + 0.045f, 0.58f});
        AddFrame(face, art::CardSprite).raycastTarget = false;
        *digits[i] = RefTo(AddTextBox(face, wheel + "Digit", "0", 50.0f, {0.0f, 0.0f}, {1.0f, 1.0f}));
        engine::ui::Button& down =
            Button(panel, wheel + "Down", "-", x, 0.34f, 70.0f, 60.0f, [bankRef, unit] {
                if (BankController* open = bankRef.Get()) open->Subtract(unit);
            });
        // Up and down stay within one wheel. The lower buttons aren't added to raises, so they are
        // reached from the raise button above them.
        up.navigation.selectOnDown = engine::Ref<engine::ui::Selectable>(&down);
        down.navigation.selectOnUp = engine::Ref<engine::ui::Selectable>(&up);
        raises.push_back(&up);
    }
}

void AddBankWindow(engine::Object& canvas, GameController& hub, WindowsController* stack) {
    Window w = AddWindow(canvas, "BankWindow", "Bank", 1000.0f, 620.0f);
    // The controller sits on the window's root beside the WindowManager, not on one of the pages,
    // which are switched on and off below it.
    BankController& bank = w.root.AddComponent<BankController>();
    // optionsWindow takes the manager of the whole bank window. The first page with its three
    // buttons goes into optionsPanel further down.
    bank.optionsWindow = RefTo(w.manager);
    const engine::Ref<BankController> bankRef = RefTo(bank);
    auto call = [bankRef](void (BankController::*method)()) {
        return [bankRef, method] {
            if (BankController* open = bankRef.Get()) (open->*method)();
        };
    };
    engine::Object& frame = w.frame;

    // The two counters along the top: the purse and the vault.
    engine::Object& counters = AddRect(frame, "BankCounters", {0.08f, 0.8f}, {0.92f, 0.92f});
    engine::Object& purse = AddRect(counters, "PurseCounter", {0.0f, 0.0f}, {0.45f, 1.0f});
    AddFrame(purse, art::PlateSprite).raycastTarget = false;
    AddCoinIcon(purse, "PurseIcon", {-130.0f, 0.0f});
    // The text leaves room for the coin: the plate is about 378 units wide, the icon covers 31 to
    // 87, and the text starts near 113.
    bank.textCurrentCoinsBackpack = RefTo(AddTextBox(purse, "PurseCoins", "00", 38.0f, {0.3f, 0.0f},
                                                     {0.98f, 1.0f}, TextAlignment::Center, CreamOnWood));
    bank.tweenBackpackCoins = RefTo(AddPulse(purse));
    engine::Object& vault = AddRect(counters, "VaultCounter", {0.55f, 0.0f}, {1.0f, 1.0f});
    AddFrame(vault, art::PlateSprite).raycastTarget = false;
    AddTextBox(vault, "VaultLabel", "Bank", 34.0f, {0.04f, 0.0f}, {0.4f, 1.0f}, TextAlignment::Center,
               CreamOnWood);
    bank.textCurrentCoinsBank = RefTo(AddTextBox(vault, "VaultCoins", "0", 38.0f, {0.4f, 0.0f}, {0.98f, 1.0f},
                                                 TextAlignment::Center, CreamOnWood));
    bank.boveda = RefTo(AddPulse(vault));

    // The options page and both amount pages take the same lower 78 percent of the frame, so one
    // page should show at a time. The counters begin at 80 percent and belong to the frame itself,
    // so they stay in view whichever page is open.
    engine::Object& options = AddRect(frame, "BankOptions", {0.0f, 0.0f}, {1.0f, 0.78f});
    engine::ui::Button& deposit = Button(options, "BankDeposit", "Deposit", 0.5f, 0.72f, 340.0f, 80.0f,
                                         call(&BankController::OpenWindowDeposit));
    engine::ui::Button& withdraw = Button(options, "BankWithdraw", "Withdraw", 0.5f, 0.5f, 340.0f, 80.0f,
                                          call(&BankController::OpenWindowWithDraw));
    engine::ui::Button& close =
        Button(options, "BankClose", "Close", 0.5f, 0.26f, 340.0f, 76.0f, call(&BankController::CloseWindow));
    Translate(LabelOf(close), "Menu_Close");
    ChainVertically({&deposit, &withdraw, &close});
    Label(options, "BankKeys", "Arrows: choose   Enter: press   Esc: back", 26.0f, {0.04f, 0.02f},
          {0.7f, 0.1f}, TextAlignment::Left);
    bank.optionsPanel = engine::Ref<engine::Object>(&options);
    w.manager.StartButon = engine::Ref<engine::Object>(&deposit.GetObject());
    // The Deposit button takes the focus when the window opens and is also the focus target for
    // the options page, so the field is copied rather than worked out twice.
    bank.optionsFocus = w.manager.StartButon;

    // Both amount pages come from the same code. They differ in their texts, in the controller
    // fields they fill and in the method behind the main button.
    for (const bool depositing : {true, false}) {
        const std::string name = depositing ? "BankDepositPanel" : "BankWithdrawPanel";
        engine::Object& panel = AddRect(frame, name, {0.0f, 0.0f}, {1.0f, 0.78f});
        Label(panel, name + "Heading", depositing ? "Put in the bank" : "Take from the bank", 36.0f,
              {0.05f, 0.84f}, {0.95f, 0.98f});
        // The array starts out unset, and each branch below fills all four places before AddWheels
        // uses them. The order must run from thousands to units, or a digit would appear on the
        // wrong wheel.
        engine::Ref<engine::ui::Text>* digits[4];
        if (depositing) {
            digits[0] = &bank.textMillaresDeposit;
            digits[1] = &bank.textCentenasDeposit;
            digits[2] = &bank.textDecenasDeposit;
            digits[3] = &bank.textUnidadesDeposit;
        } else {
            digits[0] = &bank.textMillares;
            digits[1] = &bank.textCentenas;
            digits[2] = &bank.textDecenas;
            digits[3] = &bank.textUnidades;
        }
        // A fresh list for each page, so the left and right moves of one page never lead to a
        // button of the other, hidden one.
        std::vector<engine::ui::Selectable*> raises;
        AddWheels(panel, name, bank, digits, raises);
        Label(panel, name + "BankLabel", "In the bank", 28.0f, {0.7f, 0.62f}, {0.98f, 0.72f});
        engine::ui::Text& banked =
            Label(panel, name + "Banked", "0 0 0 0", 36.0f, {0.7f, 0.52f}, {0.98f, 0.62f});
        if (depositing) {
            bank.textBankCoinsDeposit = RefTo(banked);
        } else {
            // The withdraw page shows two amounts, what is in the bank and what is carried. The
            // deposit page shows the bank's amount, with the purse counter above for the rest.
            bank.textBankCoins = RefTo(banked);
            Label(panel, name + "CarriedLabel", "Carried", 28.0f, {0.7f, 0.4f}, {0.98f, 0.5f});
            bank.textCurrentCoins =
                RefTo(Label(panel, name + "Carried", "0 0 0 0 ", 36.0f, {0.7f, 0.3f}, {0.98f, 0.4f}));
        }
        engine::ui::Button& act =
            Button(panel, name + "Act", depositing ? "Deposit" : "Withdraw", 0.38f, 0.14f, 280.0f, 72.0f,
                   call(depositing ? &BankController::DepositCoins : &BankController::WithdrawCoins));
        engine::ui::Button& back = Button(panel, name + "Back", "Back", 0.78f, 0.14f, 220.0f, 72.0f,
                                          call(&BankController::BackToOptions));
        // Left from the button, along the raise buttons; right, back to the options.
        ChainHorizontally({&act, &back});
        // The main button closes the row of raise buttons, so left from it lands on the units
        // wheel and goes on towards the thousands.
        raises.push_back(&act);
        ChainHorizontally(raises);
        // Set again because the main button is the last one in the second chain, which may have
        // replaced the link to Back made by the first.
        act.navigation.selectOnRight = engine::Ref<engine::ui::Selectable>(&back);
        // Both pages start hidden, so the window opens on the options.
        panel.SetActive(false);
        (depositing ? bank.depositPanel : bank.withdrawPanel) = engine::Ref<engine::Object>(&panel);
        (depositing ? bank.depositFocus : bank.withdrawFocus) = engine::Ref<engine::Object>(&act.GetObject());
    }
    counters.SetActive(true);
    hub.bank = bankRef;
    if (stack) stack->windows.push_back(RefTo(w.manager));
}

// The ticket seller's shop: a selling panel and confirmation of its own.
void AddTicketShopWindow(engine::Object& canvas, GameController& hub, WindowsController* stack) {
    // The tickets get a ShopController of their own, since one controller has a single set of
    // fields for its selling panel. The holder carries just the controller; the windows are placed
    // on the canvas beside it.
    engine::Object& holder = AddFullScreenPanel(canvas, "TicketShopWindows");
    ShopController& tickets = holder.AddComponent<ShopController>();
    engine::ui::Button& buy = AddShopPanel(canvas, tickets, false, stack, "Ticket");
    AddConfirmation(canvas, tickets, "Ticket");
    hub.shopEzraTickets = RefTo(tickets);
    if (ConfirmationShopWindow* confirm = tickets.confirmationShopWindow.Get())
        confirm->selectedObjWhenClosedSelling = engine::Ref<engine::Object>(&buy.GetObject());
}

} // namespace

void AddShopWindows(engine::Object& canvas, GameController& hub, WindowsController* stack) {
    // A caller may pass no stack. The nearest one on the canvas or above it is taken then, and if
    // there is none either, the windows are built without a stack.
    if (!stack) stack = canvas.GetComponentInParent<WindowsController>();
    // The controller lives on a holder beside its panels rather than inside one, so hiding a panel
    // doesn't switch the controller off.
    engine::Object& holder = AddFullScreenPanel(canvas, "ShopWindows");
    ShopController& shop = holder.AddComponent<ShopController>();
    engine::ui::Button& buy = AddShopPanel(canvas, shop, false, stack);
    engine::ui::Button& sell = AddShopPanel(canvas, shop, true, stack);
    // Must come after the shop exists and before the focus targets below, because it fills
    // shop.confirmationShopWindow. It is also a later child of the canvas than both panels.
    AddConfirmation(canvas, shop);
    hub.shop = RefTo(shop);
    // Back from the confirmation, the focus returns to the trade button of the mode's panel.
    if (ConfirmationShopWindow* confirm = shop.confirmationShopWindow.Get()) {
        confirm->selectedObjWhenClosedBuying = engine::Ref<engine::Object>(&buy.GetObject());
        confirm->selectedObjWhenClosedSelling = engine::Ref<engine::Object>(&sell.GetObject());
    }
    AddBankWindow(canvas, hub, stack);
    AddTicketShopWindow(canvas, hub, stack);
}

} // namespace content
