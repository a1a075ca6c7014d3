#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/CoreFwd.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/ui/WindowSession.h"
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
}
namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui
class CraftableData;
class ItemData;
class ItemsInventory;
class NPCMainController;
class TweenUtilities;
class WindowManager;

// A craft space's window: a row of recipe buttons, the chosen recipe's materials with held and
// required counts, and its fee. Crafting takes the materials and the fee, gives the item and raises
// the villager's hearts by the coins spent here. Holds the hero while open.
class CraftWindowController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "craftwindowcontroller";
    static constexpr float HeartsDelaySeconds = 1.0f;
    static constexpr float ClosingSeconds = 0.5f;
    static constexpr int ForestBridgeId = 362;
    static constexpr int MaxHearts = 3;
    static constexpr float SelfieSeconds = 5.0f;

    // A material cell's children, in this order.
    enum CellChild { CellBackground = 0, CellPicture = 1, CellCount = 2, CellSeparator = 3 };

    engine::Ref<WindowManager> window; // may be none
    // Makes the recipe button of that place under the given parent (content's layout); the
    // recipe's picture goes to the first image among the button's children.
    std::function<engine::ui::Button&(engine::Object& parent, int place)> butonTemplate;
    engine::Ref<engine::Object> scrollButons;
    engine::Ref<engine::Object> requearimentContainer;
    engine::Ref<engine::ui::Text> moneyText;
    engine::Ref<engine::Object> parentObjectsCraftMats;
    // Makes the material cell of that place under the given parent, with the four children of
    // CellChild.
    std::function<engine::Object&(engine::Object& parent, int place)> templateCraftMats;
    engine::Color backgroundNormalCraftMats = engine::Color::White();
    engine::Color backgroundRedCraftMats{1.0f, 0.45f, 0.4f, 1.0f};
    engine::Ref<engine::ui::Text> coinsText;
    engine::Ref<engine::ui::Image> inventoryFull;
    engine::Ref<engine::ui::Button> craftButton;
    engine::Ref<engine::ui::Button> exitButton;
    // Shakes for the refusals: the materials area, the fee and the full-bag warning (each may be none).
    engine::Ref<TweenUtilities> shakeRequirements;
    engine::Ref<TweenUtilities> shakeMoney;
    engine::Ref<TweenUtilities> shakeInventoryFull;

    std::vector<engine::Ref<engine::Object>> CractafleObjects;
    std::vector<engine::Ref<engine::ui::Button>> craftableButtons;
    std::vector<engine::Ref<engine::Object>> materialsToCraft;
    std::shared_ptr<CraftableData> dataCraft;
    int internalIdex = 0;
    int indexSelection = 0;
    engine::Ref<NPCMainController> npc;
    int currentFriendshipLevel = 0;
    bool isItOpen = false;
    float scrollValue = 0.0f; // where the row of recipe buttons stands, 0 to 1

    void SetUpWindow(std::shared_ptr<CraftableData> data, NPCMainController* villager);
    void SetItem(int index);
    void NextItem();
    void PreviusItem();
    void CreateObject();
    void CloseWindow();

    // The recipe in front, or none.
    std::shared_ptr<ItemData> SelectedRecipe() const;
    // Whether the bag takes one of the item once the recipe's materials have left it: a stack of the
    // item below the stack limit, or else a free entry (a material used up frees one).
    static bool CraftedItemFits(const ItemsInventory& bag, const ItemData& item);
    // Records the shop quest as done: appended when missing, else every open record of it closed.
    static void SaveShopQuest(const std::string& questName);

protected:
    void OnDeactivate() override;

private:
    void ErraseList();
    void CreateButons();
    void SetupButtonNavigation();
    void SetupCraftButtonNavigation();
    bool ReadSaveDataForNPC();
    void CountMoneySpent(int price);
    void PayFee(int price);
    void FinishClosing();
    engine::Routine ShowHearts(int count);
    engine::Routine stopPlayer();
    void UnlockSelfie(int selfieId);
    static std::shared_ptr<engine::Sprite> GetSpriteFromIndex(int selfieId);
    // The selfie of the craft space, unlocked and shown as a timed picture.
    engine::Routine ShowSelfieRoutine();

    WindowSession session{HeroKey};
};
