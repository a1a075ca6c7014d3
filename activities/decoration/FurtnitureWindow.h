#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/InputAction.h"
#include "foundation/ui/WindowSession.h"
#include "player/HeroHold.h"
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
class ChestItemHomeDecoration;
class GridNavigator;
class ItemData;
class QuestConfiguration;
class TextTranslate;

// The home decoration screen: a strip of the furniture in the bag or the house chest, the hand hint
// of the place button, and the switch between the strip and the room grid.
class FurtnitureWindow final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "furniturewindow";

    engine::Ref<engine::Object> contentChest;
    std::string
        templateHomeDecoration; // a template carrying a ChestItemHomeDecoration; bare cells when empty
    engine::Ref<engine::Object> UIObjectRoot;
    engine::Ref<engine::ui::Image> boxImage;
    engine::Ref<engine::ui::Image> itemImage;
    engine::Ref<engine::Object> bagSpriteBox;
    engine::Ref<engine::Object> chestSpriteBox;
    engine::Ref<engine::ui::Button> openChestButton;
    engine::Ref<engine::ui::Button> openBagButton;
    engine::Ref<engine::Object> storeOnChestIcon;
    engine::Ref<engine::Object> storeOnChestButtonImage;
    engine::Ref<engine::Object> screenCanvas;
    engine::Ref<GridNavigator> grid;
    engine::Ref<engine::ui::Image> hand;
    std::shared_ptr<engine::Sprite> handDrag;
    std::shared_ptr<engine::Sprite> handDrop;
    engine::Ref<TextTranslate> handText;
    engine::Ref<engine::Object> elementsGrid;
    engine::Ref<engine::ui::Scrollbar> scrollBar;
    std::shared_ptr<QuestConfiguration> questToCheck; // none: the window always opens
    std::shared_ptr<engine::Sprite> interrogationZadDialog;
    std::vector<engine::Ref<ChestItemHomeDecoration>> itemsDisplayed;
    std::vector<engine::Ref<engine::Object>> cellObjects;
    std::vector<std::shared_ptr<ItemData>> itemsOnBag;
    std::vector<int> quantity;
    engine::RoutineSlot zadDialogRoutine;
    bool isItemOnBag = true;
    bool canFinishTutorial = false;
    int prevIndex = -1;

    bool IsOpen() const { return open; }
    void OpenWindow();
    void CloseWindow();
    void SetUpBag();
    void SetUpItemsChest();
    void SetItemToPlace(std::shared_ptr<ItemData> itemData);
    void SetImageItemBox(const ItemData& itemData);
    void HideItemBox();
    void SetSelectedPlayerObj(int index);
    // The strip's scroll position for a cell: 0 for a strip of one cell or none.
    static float ScrollValueFor(int index, int cellCount);
    void ChangeHandToDrag();
    void ChangeHandToDrop();
    void ShowStoreToChest(bool value);
    void ToggleUISelection();
    void ToggleUIGrid();
    void SelectWindowButton();
    void TryGoDown(const engine::InputAction::CallbackContext& context);

protected:
    void OnStart() override;

private:
    void cleanItemsChest();
    void AddCell(const std::shared_ptr<ItemData>& item, int count);
    void ShowSource(bool bag);
    engine::Routine SelectWindowButtonRoutine();
    engine::Routine SetScrollNextFrame(float value);
    engine::Routine ZadDialog();

    bool open = false;
    HeroHold hold{HeroKey};
    WindowSession maps{""}; // the decoration map alone: the hero is held by `hold` above
    engine::RoutineSlot selecting;
    engine::RoutineSlot scrolling;
    engine::Subscription closeHeard;
    engine::Subscription moveHeard;
    std::vector<engine::Subscription> cellClicks;
};
