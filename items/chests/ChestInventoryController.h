#pragma once
#include "engine/core/Component.h"
#include "engine/core/CoreFwd.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/ui/WindowSession.h"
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
class Scrollbar;
class Text;
} // namespace engine::ui
class GameData;
class ItemData;
class ItemsInventory;
class PlayerChestItem;
class ViewInventory;
class WindowManager;

// The house chest window: the bag's stacks on one side, the chest's three tabs on the other, and a
// whole stack moved across after a yes. The chest's content lives only in the save
// (SaveData.InventoryChestitems); the bag side is the hero's bag.
class ChestInventoryController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "chestinventorycontroller";
    static constexpr std::string_view FullBagLog = "Backpack is full, you can not take chest item";

    engine::Ref<WindowManager> window; // the main chest window; may be none
    std::shared_ptr<GameData> gameData;
    engine::Ref<engine::ui::Image> BackToChestImage;
    engine::Ref<engine::ui::Image> ChestToBackImage;
    engine::Ref<WindowManager> chestWindow; // reopened after a move; the main window when none
    engine::Ref<WindowManager> confimrWindowBackToChest;
    engine::Ref<WindowManager> confimrWindowChestToBack;
    engine::Ref<ViewInventory> InventoryController; // the bag window's grid; may be none
    std::string PlayerInventoryItem;                // cell templates; bare cells when empty or unknown
    engine::Ref<engine::Object> contentPlayer;
    std::vector<engine::Ref<PlayerChestItem>> CreatedItemsPlayer;
    engine::Ref<engine::ui::Scrollbar> scrollBar;
    engine::Ref<engine::ui::Scrollbar> scrollBarChest;
    engine::Ref<engine::ui::Text> textQuantityItemsPlayer;
    std::string ChestInventoryItem;
    engine::Ref<engine::Object> contentChest;
    std::vector<engine::Ref<PlayerChestItem>> CreatedItemsChest;
    std::vector<engine::Ref<engine::ui::Image>> tabsChest; // in tab order, each with a button
    engine::Ref<engine::ui::Button> BackbapckButton;       // HUD buttons made inert while open
    engine::Ref<engine::ui::Button> itemsInventory;
    engine::Ref<engine::ui::Image> boxChestItems;
    std::shared_ptr<engine::Sprite> normalItemsOptions;
    std::shared_ptr<engine::Sprite> keyItemsOptions;
    std::shared_ptr<engine::Sprite> furtnitureItemsOptions;
    int BackPackIndex = 0;
    int ChestIndex = 0;
    std::vector<std::shared_ptr<ItemData>> keyItemsChest;
    std::vector<std::shared_ptr<ItemData>> normalItems;
    std::vector<std::shared_ptr<ItemData>> furnitureItems;
    int currentTabOpened = 0;
    bool preventCloseMainWindowIfConfirmationIsOpen = false;
    std::vector<engine::Ref<engine::ui::Button>> chestItemButtons;
    std::vector<engine::Ref<engine::ui::Button>> playerItemButtons;
    engine::Ref<engine::ui::Button> backButton; // chestWindow's start button
    bool isItOpen = false;

    // Tab 1 for key items, else tab 2 for furniture (droppable), else tab 0.
    static int TabOf(const ItemData& item);

    void OpenWindow();
    void CloseWindow();
    void DisplayItems(int tabIndex);
    void OpenFromPlayerToChest(int index);
    void OpenFromChestToPlayer(int index);
    void MoveFromPlayerToChest();
    void MoveFromChestToPlayer();
    // A no in either confirmation: back to the chest window, which the close input closes again.
    void CancelMove();
    void SetSelectedPlayerObj(int index);
    void SetSelectedPChestObj(int index);

    bool IsConfirming() const { return preventCloseMainWindowIfConfirmationIsOpen; }

protected:
    void OnDeactivate() override;

private:
    ItemsInventory* Bag() const;
    void BuildPlayerSide();
    void BuildChestLists();
    void SetFocusLinks();
    void ShowChestWindow();
    void ListenToClose();
    void CloseConfirmations();
    void FinishClosing();
    engine::Routine ReleaseAfterClosing();
    PlayerChestItem& MakeCell(engine::Object* parent, const std::string& templateName, int index,
                              bool bagSide);

    WindowSession session{HeroKey};
    engine::RoutineHandle closing; // the hero's release a moment after the window closed
};
