#pragma once
#include "activities/decoration/IGrid.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "engine/input/InputAction.h"
#include "engine/tween/Tween.h"
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Collider2D;
class Sprite;
class SpriteRenderer;
} // namespace engine
namespace engine::ui {
class Image;
}
class FurtnitureWindow;
class GameData;
class GridCellView;
class GridSelector;
class GridView;
class IGridCell;
class ItemData;
class ItemSource;
class TweenUtilities;

// Home decoration in the house: the cursor over the grid, pieces taken and put down where the rules
// allow, sent back to the house chest, and the placed pieces kept in the save and rebuilt from it.
class GridNavigator final : public engine::Component {
public:
    using Callback = engine::InputAction::CallbackContext;
    static constexpr float OverlapSide = 0.4f;
    static constexpr float SpawnRaise = 0.137f;

    engine::Ref<GridView> gridView;
    std::shared_ptr<GameData> gameData;
    engine::Ref<GridCellView> currentCell;
    engine::Ref<GridSelector> selector;
    engine::Ref<engine::SpriteRenderer> menuShadow;
    engine::Ref<engine::SpriteRenderer> homeShadow;
    engine::Ref<engine::ui::Image> toggleImage;
    std::shared_ptr<engine::Sprite> homeFocusSprite;
    std::shared_ptr<engine::Sprite> menuFocusSprite;
    engine::Ref<FurtnitureWindow> furtnitureUI;
    std::shared_ptr<ItemData> itemToInstantiate;
    engine::Ref<engine::Object> objToMove;
    engine::Vector3 objToMoveOriginalScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 minScale;
    engine::Vector3 maxScale;
    engine::Tween objScaleSequence;
    engine::Ref<TweenUtilities> tweenYButton;
    engine::Ref<TweenUtilities> tweenAButton;
    std::vector<engine::Ref<engine::Object>> exitButtons;
    engine::Event<> OnCloseFurtniture;
    engine::Event<const Callback&> OnMoveFurtniture;

    // The hero's decoration input.
    void Close();
    void OnActivateGrid(const Callback& context);
    void OnMove(const Callback& context);
    void InstantiateNewItem(const Callback& context);
    void MoveItemToChest(const Callback& context);

    IGridCell* CurrentCell() const;
    void MoveInDirection(engine::Vector2 stick);
    void SelectNewCell(IGrid::Direction direction);
    void CalculateInitialCell();
    void InteractCurrentCell();
    bool TryPlaceItem(bool stackable);
    void TryTakeItem(bool isStackable);
    void PlaceItem(bool stackable, bool saveIt);
    void MoveCurrentObjectToChest();
    void SpawnAndTakeItem();
    void ToggleGrid();
    void EnableGrid();
    void DisableGrid();
    void SetUIChanges();
    void HideShadows();
    void SetNewItemData(std::shared_ptr<ItemData> item) { itemToInstantiate = std::move(item); }
    void LoadSavedObjectsOnGrid();

    // The placement rules at the cursor cell.
    engine::Collider2D* GetColliderInCurrentCell(const engine::Object* ignoreObject) const;
    ItemSource* GetItemFromColliderOnCurrentCell() const;
    bool IsCurrentCellEmpty() const;
    bool IsCurrentCellItemStackable() const;
    bool DoesItemHasSpaceInCurrentCell(const ItemData& item) const;
    bool DoesAllSpacesFromItemAreFloor(const ItemData& item) const;
    bool IsCurrentCellInWall() const;
    bool IsCurrentCellInFloor() const;
    bool CanPlaceCurrentItem(bool stackable) const;

    // The save list of placed pieces, in the order they were put down.
    static void AddItemToHomeDecorSaveData(int gridXPos, int gridYPos, int itemID, bool isStackeable);
    void RemoveItemHomeDecorSaveData(int gridXPos, int gridYPos, bool isStackeado);
    static void AddItemToChest(const ItemData& item);

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnStart() override;

private:
    // The grid just shown takes the focus: the first cell, the strip out of the way, the hints.
    void FocusGrid(FurtnitureWindow* window);
    engine::Routine StartUp();
    void SetCurrentCell(IGridCell* cell);
    engine::Object* InstantiateItem(const ItemData& item);
    void SetItemOnSelector();
    void ConsumeItem(const ItemData& item);
    bool TryMoveCurrentCellToItemGridPositionIfNotEmpty();
    void SetStackableItemPositionOnTheOtherObject(engine::Object& stackableObject, ItemSource& base);
    void AnimateScaleOnCurrentObject();
    void StopAnimationOnCurrentObject();
    void OnInvalidPosition();
    void HandToDragOrDrop();
    bool TutorialActive() const;
    bool GridShowing() const;

    bool scaleStarted = false;
    engine::Ref<engine::Object> pulsed; // the piece whose pulse runs
    std::vector<engine::Subscription> heroInput;
};
