#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/ui/WindowSession.h"
#include "player/HeroHold.h"
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Object;
class ParticleSystem;
} // namespace engine
namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui
class ConfirmationShopWindow;
class ItemData;
class ItemsInventory;
class NPCMainController;
class PlayerController;
class ShopData;
struct ShopElement;
class TweenUtilities;
class WindowManager;

// The shop window: a villager sells to the hero (pick an entry and a quantity, confirm, pay) or, as
// a buyer, takes from the hero what he carries of its entries. One-off entries leave the shop for
// good once bought; coins spent raise the villager's hearts. Holds the hero while open.
class ShopController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "shopcontroller";
    static constexpr std::string_view EndingKey = "EndingStore";
    static constexpr float HeartsDelaySeconds = 2.0f;
    static constexpr int MaxCoins = 999;

    engine::Ref<engine::Object> buyButton;
    engine::Ref<engine::Object> inventoryFullButton; // shown instead of buy when the bag cannot take it
    engine::Ref<WindowManager> window;               // selling mode; may be none
    engine::Ref<engine::ui::Text> playerCoins;
    engine::Ref<engine::Object> playerCoinsImage; // the not-enough-coins marker
    engine::Ref<engine::ui::Text> priceItemText;
    engine::Ref<engine::ui::Text> TotalText;
    engine::Ref<engine::ui::Image> ItemSprite;
    engine::Ref<engine::ui::Text> quantityText;
    engine::Ref<TweenUtilities> tweenCoinsSeller;
    engine::Ref<WindowManager> windowBuyer; // buyer mode; may be none
    engine::Ref<engine::ui::Text> playerCoinsBuyer;
    engine::Ref<engine::ui::Text> priceItemTextBuyer;
    engine::Ref<engine::ui::Text> TotalTextBuyer;
    engine::Ref<engine::ui::Image> ItemSpriteBuyer;
    engine::Ref<engine::ui::Text> quantityTextBuyer;
    engine::Ref<ConfirmationShopWindow> confirmationShopWindow; // may be none: trades go through at once

    int index = 0; // selling: a place in ObjectsInShop; buyer: a place in currentActiveItemsToBuy
    std::shared_ptr<ShopData> NPCShop; // selling: the visit's copy of the definition
    int actualQuantity = 1;
    int actualPrice = 0; // the unit price times the quantity
    engine::Ref<NPCMainController> npc;
    bool applyingDiscont = false;
    bool buying = false; // buyer mode
    int MaxQuantityofObjects = 10;
    engine::Ref<engine::ParticleSystem> heartsParticleSystem;
    std::vector<int> currentActiveItemsToBuy;
    int currentFriendshipLevel = 0;
    bool isItOpen = false;

    void SetUpShop(std::shared_ptr<ShopData> data, NPCMainController* villager, bool applyDiscount,
                   bool isItBuyer, engine::ParticleSystem* heartParticles);

    void NextItem();
    void PreviusItem();
    void AddQuantity();
    void RemoveQuantity();
    void AddQuantityBuyer();
    void RemoveQuantityBuyer();
    void CheckIfCanBuy();
    void CheckIfCanSell();
    void ShakeInventoryFullButton();
    void BuyItems();
    void SellItem();
    void CloseWindow();
    // The close-window input closes the shop again (the confirmation gives it back).
    void ListenToCloseInput();

    // The visit's copy of a definition with the entries bought out for good hidden; the first visit
    // makes the shop's save record.
    static std::shared_ptr<ShopData> setUpShop(const ShopData& definition);
    // The entry in front, or none.
    const ShopElement* CurrentEntry() const;
    int UnitPrice() const;

protected:
    // A shop switched off while open must not leave the hero held.
    void OnDeactivate() override;

private:
    void SetupBuyButtons();
    void SetUpItem();
    void ShowTotals();
    bool EntryFits() const;
    bool ReadSaveDataForNPC();
    void CountMoneySpent(int spent);
    void RaiseHearts(int count);
    void PlayHearts();
    engine::Routine ShowHearts(int count);
    engine::Routine CloseRoutine();
    void FinishClosing();

    WindowSession session{HeroKey};
    HeroHold ending{EndingKey};
};
