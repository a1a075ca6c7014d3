/*
 * Turns the hero's decoration input into cursor steps over a grid and into taking, placing or
 * storing furniture. Two fields carry the state between methods: objToMove is the world object in
 * hand, and itemToInstantiate is its definition, or one chosen but not yet spawned. Taking empties
 * the cell and drops its save record, while placing checks the rules, fills the cell, writes a
 * record and clears both fields. Hiding the grid sends a held piece to the house chest. On start
 * the grid is built first and the saved records are then replayed through the same placing code,
 * without saving them again.
 */
#include "activities/decoration/GridNavigator.h"
#include "activities/decoration/FurtnitureWindow.h"
#include "activities/decoration/GridCellView.h"
#include "activities/decoration/GridSelector.h"
#include "activities/decoration/GridView.h"
#include "activities/decoration/HomeDecorationGridItem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/InventorySaveData.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "items/catalogue/ItemDataSaveController.h"
#include "items/pickups/ItemSource.h"
#include "player/tools/PushableObject.h"
#include <algorithm>
#include <cmath>
#include <string>

namespace {

void PlaySound(std::string_view id) {
    if (AudioManagerController* audio = AudioManagerController::Instance()) audio->PlaySFX(id);
}

void ClearUISelection() {
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::Current()) events->ClearSelection();
}

// The definition a placed piece's source names, as the database shares it.
std::shared_ptr<ItemData> SharedItemOf(const ItemSource& source) {
    // A source may lack its item, and that item may lack its definition, so both links are tested
    // before the second is followed.
    if (source.item && source.item->item) return source.item->item;
    return nullptr;
}

// The save index is the item's id minus one, as PlaceItem writes it, so a stored 11 stands for the
// item with id 12. A missing hub or database, an unknown index and a placeholder entry all come
// back as null, which the loader treats as a record to skip.
std::shared_ptr<ItemData> ItemAtSaveIndex(int IDItem) {
    HubWorld* hub = HubWorld::Current();
    const ItemDataSaveController* database = hub ? hub->SharedItems().get() : nullptr;
    std::shared_ptr<ItemData> item = database ? database->FindBySaveIndex(IDItem) : nullptr;
    if (item && ItemDataSaveController::IsPlaceholder(*item)) return nullptr;
    return item;
}

// The piece a collider belongs to: its own source, or that of the piece it is the foot of.
ItemSource* PieceOf(const engine::Collider2D& collider) {
    return collider.GetObject().GetComponentInParent<ItemSource>();
}

ItemSource* SourceOf(engine::Object* object) {
    return object ? object->GetComponentInChildren<ItemSource>(true) : nullptr;
}

// A duration of zero or less writes the alpha at once, which StopAnimationOnCurrentObject relies
// on; a positive one starts a fade. A null sprite is accepted because callers pass references that
// may be empty.
void SetAlpha(engine::SpriteRenderer* sprite, float alpha, float seconds) {
    if (!sprite) return;
    if (seconds <= 0.0f) {
        engine::Color color = sprite->color;
        color.a = alpha;
        sprite->color = color;
        return;
    }
    engine::Tweens::Fade(*sprite, alpha, seconds);
}

} // namespace

void GridNavigator::OnActivate() {
    // Emptying the list first keeps a repeated activation from holding two sets of subscriptions,
    // which would run each handler twice per press.
    heroInput.clear();
    HeroControl* hero = HeroControl::Current();
    // With no hero present at activation nothing is subscribed, and this is not tried again until
    // the next activation.
    if (!hero) return;
    heroInput.push_back(hero->GetOnHomeDecorCloseWindow().Subscribe([this] { Close(); }));
    heroInput.push_back(
        hero->GetOnHomeDecorEnableGrid().Subscribe([this](const Callback& c) { OnActivateGrid(c); }));
    heroInput.push_back(hero->GetOnHomeDecorMove().Subscribe([this](const Callback& c) { OnMove(c); }));
    heroInput.push_back(hero->GetOnHomeDecorInstantiateNewItem().Subscribe(
        [this](const Callback& c) { InstantiateNewItem(c); }));
    heroInput.push_back(
        hero->GetOnHomeDecorMoveItemToChest().Subscribe([this](const Callback& c) { MoveItemToChest(c); }));
}

void GridNavigator::OnDeactivate() {
    heroInput.clear();
}

void GridNavigator::OnStart() {
    StartRoutine(StartUp());
}

// Runs as a routine: the hand is emptied, the grid built and the cursor set to match the grid's
// visibility, and only after a pause of 0.05 seconds are the saved pieces put back.
engine::Routine GridNavigator::StartUp() {
    itemToInstantiate.reset();
    objToMove.Reset();
    if (GridView* grid = gridView.Get()) grid->Build();
    if (GridSelector* cursor = selector.Get()) cursor->ShowSelector(GridShowing(), nullptr);
    co_await engine::WaitForSeconds{0.05f};
    LoadSavedObjectsOnGrid();
}

bool GridNavigator::GridShowing() const {
    const GridView* grid = gridView.Get();
    return grid && grid->isShowing;
}

bool GridNavigator::TutorialActive() const {
    const HubStory* hub = HubStory::Current();
    return hub && hub->GetIsTutorialHomeDecorActive();
}

IGridCell* GridNavigator::CurrentCell() const {
    return currentCell.Get();
}

void GridNavigator::SetCurrentCell(IGridCell* cell) {
    // A cell that is null or not a GridCellView leaves the reference empty, and CurrentCell then
    // returns null. That is why the methods here test the current cell before they use it.
    currentCell = engine::Ref<GridCellView>(dynamic_cast<GridCellView*>(cell));
}

// ---- input

void GridNavigator::Close() {
    OnCloseFurtniture.Invoke();
    // While the tutorial is active the shadows stay as they are; otherwise both fade out.
    if (!TutorialActive()) HideShadows();
}

void GridNavigator::OnActivateGrid(const Callback& context) {
    // Only the started phase counts, so the later phases of the same press do not toggle the grid
    // back.
    if (context.started()) ToggleGrid();
}

void GridNavigator::OnMove(const Callback& context) {
    // Listeners get the input in whatever phase it arrives and even with the grid hidden. The
    // cursor itself moves only on the started phase with the grid showing, one cell step per push.
    OnMoveFurtniture.Invoke(context);
    if (!context.started() || !GridShowing()) return;
    MoveInDirection(context.ReadValue<engine::Vector2>());
}

void GridNavigator::InstantiateNewItem(const Callback& context) {
    // A performed press on a visible grid takes or places, and InteractCurrentCell refreshes the
    // hand icon itself. Any other phase, or a hidden grid, only refreshes the icon.
    if (context.performed() && GridShowing()) {
        InteractCurrentCell();
        return;
    }
    HandToDragOrDrop();
}

void GridNavigator::MoveItemToChest(const Callback& context) {
    if (context.performed()) MoveCurrentObjectToChest();
}

void GridNavigator::HandToDragOrDrop() {
    FurtnitureWindow* window = furtnitureUI.Get();
    if (!window) return;
    // The icon follows the object in hand, not itemToInstantiate, which can be set before anything
    // has been spawned.
    if (objToMove)
        window->ChangeHandToDrop();
    else
        window->ChangeHandToDrag();
}

// ---- cursor

void GridNavigator::MoveInDirection(engine::Vector2 v) {
    using Direction = IGrid::Direction;
    Direction direction;
    // The larger axis wins and a tie goes to the vertical one: (0.7, -0.3) gives Right, (0.5, 0.5)
    // gives Up. A zero vector would end as Down.
    if (std::fabs(v.x) > std::fabs(v.y))
        direction = v.x > 0.0f ? Direction::Right : Direction::Left;
    else
        direction = v.y > 0.0f ? Direction::Up : Direction::Down;
    SelectNewCell(direction);
}

void GridNavigator::SelectNewCell(IGrid::Direction direction) {
    GridView* grid = gridView.Get();
    GridSelector* cursor = selector.Get();
    IGridCell* cell = CurrentCell();
    if (!grid || !cursor || !cell) return;
    const engine::Vector2 size = cursor->Size();
    // The step takes the cursor's size into account, since a held piece can cover more than one
    // cell.
    IGridCell* next = grid->GetNextCell(*cell, direction, size);
    PlaySound("LV_00_UI_HOME_DECO_BACK");
    // The old cell is deselected before the new one is selected and stored, so the highlight and
    // currentCell stay in step.
    if (next != cell) {
        cell->Deselect();
        next->Select();
        SetCurrentCell(next);
        cursor->MoveTo(next->Position(), true);
        return;
    }
    // Getting the same cell back means no step was possible. At the top limit for this cursor size
    // that toggles the grid, which hides it and sends a held piece to the chest; elsewhere the
    // cursor simply stays.
    if (grid->IsAtTopLimit(*next, size)) ToggleGrid();
}

void GridNavigator::CalculateInitialCell() {
    GridView* grid = gridView.Get();
    if (!grid) return;
    // The starting point is X 0 in the last row: on a grid of height 8 that is cell (0, 7).
    GridCellView* cell = grid->GetCellAtValues(0, grid->Height() - 1);
    if (!cell) return;
    // The cell left over from earlier use, or from loading, loses its highlight unless it is the
    // starting cell itself.
    if (IGridCell* old = CurrentCell(); old && old != cell) old->Deselect();
    SetCurrentCell(cell);
    cell->Select();
    if (GridSelector* cursor = selector.Get()) {
        cursor->ShowSelector(true, itemToInstantiate);
        cursor->MoveTo(cell->Position(), false);
    }
}

// ---- placement rules

engine::Collider2D* GridNavigator::GetColliderInCurrentCell(const engine::Object* ignoreObject) const {
    const IGridCell* cell = CurrentCell();
    if (!cell) return nullptr;
    const engine::Vector3 at = cell->Position();
    // The box is centred on the cell with a side of 0.4.
    const std::vector<engine::Collider2D*> hits =
        engine::Physics2D::OverlapBoxAll({at.x, at.y}, {OverlapSide, OverlapSide}, 0.0f);
    for (engine::Collider2D* hit : hits) {
        engine::Object& owner = hit->GetObject();
        // The held piece and whatever it carries are in the cursor, not on the cell.
        if (ignoreObject && (&owner == ignoreObject || owner.transform.IsChildOf(ignoreObject->transform)))
            continue;
        // Walls, the floor and the hero stand under every cell: only furniture counts.
        if (PieceOf(*hit)) return hit;
    }
    return nullptr;
}

ItemSource* GridNavigator::GetItemFromColliderOnCurrentCell() const {
    // The held piece is ignored, so a stackable piece in hand is not mistaken for the base under
    // the cursor.
    engine::Collider2D* hit = GetColliderInCurrentCell(objToMove.Get());
    return hit ? PieceOf(*hit) : nullptr;
}

bool GridNavigator::IsCurrentCellEmpty() const {
    const IGridCell* cell = CurrentCell();
    // Both tests are needed: the cell's record covers pieces registered here, and the collider
    // covers pieces registered on another cell that reach into this one. Without a current cell
    // the answer is false, so nothing can be placed.
    return cell && !cell->CheckItemInside() && !GetColliderInCurrentCell(objToMove.Get());
}

bool GridNavigator::IsCurrentCellItemStackable() const {
    const IGridCell* cell = CurrentCell();
    if (!cell) return false;
    // The cell's own record decides when there is one. Only a cell without a record falls back to
    // the collider, as when the cursor is over the far end of a wide piece registered elsewhere.
    std::shared_ptr<ItemData> inside = cell->CheckItemInside();
    if (inside) return inside->customization.couldHaveStack;
    const ItemSource* source = GetItemFromColliderOnCurrentCell();
    const ItemData* item = source ? source->Item() : nullptr;
    return item && item->customization.couldHaveStack;
}

bool GridNavigator::DoesItemHasSpaceInCurrentCell(const ItemData& item) const {
    const IGridCell* cell = CurrentCell();
    const GridView* grid = gridView.Get();
    if (!cell || !grid) return false;
    // rowQnt runs along X and colQnt along Y, both counted from the cursor cell. With rowQnt 2 and
    // colQnt 3 at cell (4, 1), the cells checked are X 4 to 5 and Y 1 to 3. One existing cell with
    // an object on it is enough to refuse.
    for (int i = 0; i < item.customization.rowQnt; ++i)
        for (int j = 0; j < item.customization.colQnt; ++j) {
            const IGridCell* covered = grid->GetCellAtValues(cell->X() + i, cell->Y() + j);
            if (covered && covered->GetObjectOnGrid()) return false;
        }
    return true;
}

bool GridNavigator::DoesAllSpacesFromItemAreFloor(const ItemData& item) const {
    const IGridCell* cell = CurrentCell();
    const GridView* grid = gridView.Get();
    if (!cell || !grid) return false;
    // Whether a cell is floor depends on its Y alone, so one check per covered Y is enough and
    // rowQnt plays no part.
    for (int j = 0; j < item.customization.colQnt; ++j)
        if (!grid->IsFloor(cell->Y() + j)) return false;
    return true;
}

bool GridNavigator::IsCurrentCellInWall() const {
    const IGridCell* cell = CurrentCell();
    return cell && gridView && gridView->IsWall(cell->Y());
}

bool GridNavigator::IsCurrentCellInFloor() const {
    const IGridCell* cell = CurrentCell();
    return cell && gridView && gridView->IsFloor(cell->Y());
}

// Holds the whole placement rule for the definition in itemToInstantiate; without one nothing may
// be placed. The stackable argument means that the caller has already checked that the held piece
// can be stacked, since only the base is examined here.
bool GridNavigator::CanPlaceCurrentItem(bool stackable) const {
    if (!itemToInstantiate) return false;
    const CustomisationType& flags = itemToInstantiate->customization;
    if (stackable) {
        // A stacked piece must not be a wall piece, and it needs a floor cell and a base that
        // accepts a stack.
        if (flags.goesOnWall || !IsCurrentCellInFloor() || !IsCurrentCellItemStackable()) return false;
        const ItemSource* base = GetItemFromColliderOnCurrentCell();
        const HomeDecorationGridItem* marker =
            base ? base->GetObject().GetComponent<HomeDecorationGridItem>() : nullptr;
        const IGridCell* root = marker ? marker->GridCell() : nullptr;
        // One base carries one piece. The stack is recorded on the base's registered cell, so that
        // cell is asked and not the one under the cursor. A base without a registered cell does
        // not block, and PlaceItem then uses the current cell.
        return !root || !root->GetObjectStacked();
    }
    // Wall pieces and floor pieces exclude each other by row type. A floor piece must also have
    // floor along its whole Y extent, so it cannot reach up onto the wall.
    if (flags.goesOnWall)
        return IsCurrentCellInWall() && IsCurrentCellEmpty() &&
               DoesItemHasSpaceInCurrentCell(*itemToInstantiate);
    return IsCurrentCellInFloor() && IsCurrentCellEmpty() &&
           DoesItemHasSpaceInCurrentCell(*itemToInstantiate) &&
           DoesAllSpacesFromItemAreFloor(*itemToInstantiate);
}

// ---- take and put

void GridNavigator::InteractCurrentCell() {
    FurtnitureWindow* window = furtnitureUI.Get();
    if (TutorialActive()) {
        for (const engine::Ref<engine::Object>& button : exitButtons)
            if (engine::Object* exit = button.Get()) exit->SetActive(true);
        if (window) window->canFinishTutorial = true;
    }
    GridSelector* cursor = selector.Get();
    if (!objToMove) {
        // The starting cell is remembered because the search below may move the cursor to the cell
        // where the piece is registered.
        IGridCell* back = CurrentCell();
        if (!back) return;
        // The search by collider runs only when the cell records neither a ground piece nor a
        // stacked one. If it finds nothing either, there is nothing to take and only the hand icon
        // is refreshed.
        if (!back->GetObjectOnGrid() && !back->GetObjectStacked() &&
            !TryMoveCurrentCellToItemGridPositionIfNotEmpty()) {
            objToMove.Reset();
            HandToDragOrDrop();
            return;
        }
        IGridCell* cell = CurrentCell();
        // The top piece comes off first, so a base can be taken only once nothing stands on it.
        // Taking the base together with its stack would leave the upper piece without a cell.
        if (cell->GetObjectStacked()) {
            TryTakeItem(true);
            // After a stacked piece is taken the cursor goes back to where the player had it.
            // After a ground piece is taken it stays on the registered cell.
            if (cell != back) {
                cell->Deselect();
                SetCurrentCell(back);
            }
        } else {
            TryTakeItem(false);
        }
        IGridCell* now = CurrentCell();
        now->Deselect();
        now->Select();
        if (cursor) cursor->MoveTo(now->Position(), false);
    } else {
        // This is worked out before TryPlaceItem, because a successful placement clears
        // itemToInstantiate. If the base or the held piece does not allow stacking, an ordinary
        // placement is tried, and an occupied cell then refuses it.
        const bool stackable = IsCurrentCellItemStackable() && itemToInstantiate &&
                               itemToInstantiate->customization.isItStackeble;
        const bool placed = TryPlaceItem(stackable);
        if (IGridCell* cell = CurrentCell()) {
            cell->Select();
            if (placed && cursor) cursor->MoveTo(cell->Position(), false);
        }
    }
    // Taking and placing both change objToMove, so the icon is refreshed last.
    HandToDragOrDrop();
}

// Jumps from a cell a piece merely overlaps to the cell it is registered on. Returns false and
// leaves the cursor alone when there is no furniture, or when the piece has no marker that names a
// cell.
bool GridNavigator::TryMoveCurrentCellToItemGridPositionIfNotEmpty() {
    // Nothing is in hand when this is called, so there is no object to ignore.
    engine::Collider2D* hit = GetColliderInCurrentCell(nullptr);
    if (!hit) return false;
    const ItemSource* piece = PieceOf(*hit);
    const HomeDecorationGridItem* marker =
        piece ? piece->GetObject().GetComponent<HomeDecorationGridItem>() : nullptr;
    IGridCell* root = marker ? marker->GridCell() : nullptr;
    if (!root) return false;
    if (IGridCell* cell = CurrentCell()) cell->Deselect();
    SetCurrentCell(root);
    if (GridSelector* cursor = selector.Get()) cursor->MoveTo(root->Position(), false);
    root->Select();
    return true;
}

void GridNavigator::TryTakeItem(bool isStackable) {
    IGridCell* cell = CurrentCell();
    if (!cell) return;
    PlaySound("LV_00_UI_HOME_DECO_OK");
    engine::Object* taken = isStackable ? cell->GetObjectStacked() : cell->GetObjectOnGrid();
    if (!taken) return;
    objToMove = engine::Ref<engine::Object>(taken);
    // The cell is emptied as soon as the piece is in hand; otherwise it would still count as
    // occupied when the player tries to put the piece back.
    if (isStackable)
        cell->PlaceStackeable(nullptr, nullptr);
    else
        cell->PlaceItem(nullptr, nullptr);
    HomeDecorationGridItem* marker = taken->GetComponent<HomeDecorationGridItem>();
    if (!marker) marker = &taken->AddComponent<HomeDecorationGridItem>();
    marker->Remove();
    // This call also clears itemToInstantiate, so SetItemOnSelector has to follow it to read the
    // definition again from the piece itself.
    RemoveItemHomeDecorSaveData(cell->X(), cell->Y(), isStackable);
    SetItemOnSelector();
    if (itemToInstantiate)
        engine::Log::Info("Zad took " + itemToInstantiate->name + " from (" + std::to_string(cell->X()) +
                          ", " + std::to_string(cell->Y()) + ")");
    AnimateScaleOnCurrentObject();
}

bool GridNavigator::TryPlaceItem(bool stackable) {
    // A refusal changes no state: the cursor shakes and the piece stays in hand for another try.
    if (!CanPlaceCurrentItem(stackable)) {
        OnInvalidPosition();
        return false;
    }
    PlaySound("LV_00_UI_HOME_DECO_PLACED");
    PlaceItem(stackable, true);
    return true;
}

// Puts the held piece down without checking any rule, so the caller must have done so; the loader
// trusts the saved record instead. Afterwards both hand fields are empty. Without a cell or a held
// object nothing happens.
void GridNavigator::PlaceItem(bool stackable, bool saveIt) {
    IGridCell* cell = CurrentCell();
    engine::Object* object = objToMove.Get();
    if (!cell || !object) return;
    IGridCell* target = cell;
    ItemSource* base = nullptr;
    if (stackable) {
        base = GetItemFromColliderOnCurrentCell();
        const HomeDecorationGridItem* marker =
            base ? base->GetObject().GetComponent<HomeDecorationGridItem>() : nullptr;
        // A stack belongs to the base's registered cell. For a base registered at (3, 1) with the
        // cursor on (4, 1), the stacked piece is recorded at (3, 1), which is also where
        // TryTakeItem and the loader look for it.
        if (IGridCell* root = marker ? marker->GridCell() : nullptr) target = root;
    }
    if (stackable)
        target->PlaceStackeable(object, itemToInstantiate);
    else
        target->PlaceItem(object, itemToInstantiate);

    GridSelector* cursor = selector.Get();
    // This must come before the positioning, because it restores the full scale, and the stacking
    // code measures the sprite's world bounds. Measured in mid-pulse, the piece would sit too low.
    StopAnimationOnCurrentObject();
    if (stackable && base) {
        SetStackableItemPositionOnTheOtherObject(*object, *base);
    } else {
        const engine::Vector3 at = cursor ? cursor->AdjustPosition(cell->Position()) : cell->Position();
        // The piece is detached from its parent, so later cursor moves do not drag it along, and
        // then set at its world position.
        object->transform.SetParent(nullptr, true);
        object->transform.SetPosition(at);
    }
    if (cursor) cursor->ShowSelector(true, nullptr);

    HomeDecorationGridItem* marker = object->GetComponent<HomeDecorationGridItem>();
    if (!marker) marker = &object->AddComponent<HomeDecorationGridItem>();
    marker->Init(target);
    // Placed furniture stays where it was put.
    if (PushableObject* push = object->GetComponent<PushableObject>()) engine::Destroy(*push);

    // Loading passes saveIt as false because the records already exist; saving again would double
    // the list on each start. The stored index is the id minus one, so id 12 is written as 11.
    if (saveIt && itemToInstantiate) {
        AddItemToHomeDecorSaveData(target->X(), target->Y(), itemToInstantiate->id - 1, stackable);
        engine::Log::Info("Zad placed " + itemToInstantiate->name +
                          (stackable ? " on the piece at (" : " at (") + std::to_string(target->X()) + ", " +
                          std::to_string(target->Y()) + ")");
    }
    itemToInstantiate.reset();
    objToMove.Reset();
    if (FurtnitureWindow* window = furtnitureUI.Get()) window->HideItemBox();
}

void GridNavigator::SetStackableItemPositionOnTheOtherObject(engine::Object& stackableObject,
                                                             ItemSource& base) {
    engine::Object& baseObject = base.GetObject();
    // Hanging the piece under the base's sorting group, where there is one, lets it be drawn
    // together with the base. It also makes the piece follow the base's transform.
    engine::SortingGroup* group = baseObject.GetComponentInChildren<engine::SortingGroup>(true);
    engine::Transform& parent = group ? group->GetTransform() : baseObject.transform;
    stackableObject.transform.SetParent(&parent, true);
    engine::Vector3 local = base.posTopObjIfStackable;
    // The base gives the height of its top, and half the sprite's height is added to it. With a
    // top at y 0.6 and a sprite 0.5 high, extents.y is 0.25 and the piece sits at local y 0.85.
    if (const engine::SpriteRenderer* sprite =
            stackableObject.GetComponentInChildren<engine::SpriteRenderer>(true))
        local.y += sprite->WorldBounds().extents.y;
    stackableObject.transform.SetLocalPosition(local);
}

engine::Object* GridNavigator::InstantiateItem(const ItemData& item) {
    const IGridCell* cell = CurrentCell();
    // The spawn point comes from the current cell, so a cell must be set before this is called.
    // Null also covers a definition without a template.
    if (!cell || item.instanceTemplate.empty()) return nullptr;
    const engine::Vector3 at = cell->Position() + engine::Vector3(0.0f, SpawnRaise, 0.0f);
    return GetRuntime().Instantiate(item.instanceTemplate, at);
}

void GridNavigator::SetItemOnSelector() {
    engine::Object* held = objToMove.Get();
    if (!held) return;
    // A piece with a source replaces the current definition, while one without a source keeps
    // whatever was set before.
    if (const ItemSource* source = SourceOf(held)) itemToInstantiate = SharedItemOf(*source);
    if (GridSelector* cursor = selector.Get()) {
        cursor->ShowSelector(true, itemToInstantiate);
        cursor->SetItem(*held);
    }
    if (FurtnitureWindow* window = furtnitureUI.Get(); window && itemToInstantiate)
        window->SetImageItemBox(*itemToInstantiate);
}

void GridNavigator::AnimateScaleOnCurrentObject() {
    engine::Object* held = objToMove.Get();
    if (!held) return;
    engine::Transform& transform = held->transform;
    // The resting scale is stored before the pulse starts, since StopAnimationOnCurrentObject has
    // to bring it back. The pulse swings between it and 80 percent of it: from 1.25 down to 1.0,
    // for example.
    objToMoveOriginalScale = transform.LocalScale();
    maxScale = objToMoveOriginalScale;
    minScale = maxScale * 0.8f;
    SetAlpha(held->GetComponentInChildren<engine::SpriteRenderer>(true), 0.5f, 0.1f);
    transform.SetLocalScale(maxScale);
    objScaleSequence.Kill();
    // A loop count of -1 repeats without end, so the pulse runs until it is killed.
    objScaleSequence =
        engine::Tweens::LocalScale(transform, minScale, 0.4f).SetLoops(-1, engine::LoopType::Yoyo);
    scaleStarted = true;
    // Kept apart from objToMove, so the stop code restores the piece that was really animated even
    // if the hand has changed since.
    pulsed = objToMove;
}

void GridNavigator::StopAnimationOnCurrentObject() {
    // The flag is set by the first pulse. Later calls with no pulse running find pulsed empty and
    // alter no object.
    if (!scaleStarted) return;
    objScaleSequence.Kill();
    if (engine::Object* held = pulsed.Get()) {
        held->transform.SetLocalScale(objToMoveOriginalScale);
        engine::SpriteRenderer* sprite = held->GetComponentInChildren<engine::SpriteRenderer>(true);
        // The fade is killed before the alpha is written; one still running would carry on towards
        // 0.5 and leave the piece half transparent.
        if (sprite) engine::Tweens::Kill(sprite);
        SetAlpha(sprite, 1.0f, 0.0f);
    }
    pulsed.Reset();
}

void GridNavigator::OnInvalidPosition() {
    GridSelector* cursor = selector.Get();
    // The shake goes to the cursor's target when it has one, otherwise to the cursor itself.
    engine::Transform* moved =
        cursor ? (cursor->target ? &cursor->target->transform : &cursor->GetTransform()) : nullptr;
    if (moved) engine::Tweens::ShakePosition(*moved, 0.5f, 0.25f, 10, 90.0f, false, true);
}

// ---- the chest and the bag

void GridNavigator::MoveCurrentObjectToChest() {
    engine::Object* held = objToMove.Get();
    if (!held) return;
    if (const ItemSource* source = SourceOf(held)) itemToInstantiate = SharedItemOf(*source);
    // The endless pulse is stopped before the object is destroyed, so that no tween goes on
    // driving its transform.
    StopAnimationOnCurrentObject();
    if (itemToInstantiate) {
        AddItemToChest(*itemToInstantiate);
        engine::Log::Info("Zad put " + itemToInstantiate->name + " into the house chest");
    }
    itemToInstantiate.reset();
    engine::Destroy(*held);
    objToMove.Reset();
    if (GridSelector* cursor = selector.Get()) cursor->ShowSelector(GridShowing(), nullptr);
    if (FurtnitureWindow* window = furtnitureUI.Get()) {
        window->ChangeHandToDrag();
        // Both lists are rebuilt after the chest records have changed, so the window shows the new
        // count.
        window->SetUpBag();
        window->SetUpItemsChest();
    }
}

void GridNavigator::AddItemToChest(const ItemData& item) {
    std::vector<InventorySaveData>& records = SaveData::current().InventoryChestitems;
    for (InventorySaveData& record : records)
        if (record.IDItem + 1 == item.id) {
            ++record.quantity;
            return;
        }
    records.push_back(InventorySaveData{item.id - 1, 1});
}

void GridNavigator::ConsumeItem(const ItemData& item) {
    FurtnitureWindow* window = furtnitureUI.Get();
    // Without a window the piece is taken from the bag, just as when the window says it came from
    // there.
    if (!window || window->isItemOnBag) {
        HeroBody* hero = HeroBody::Current();
        // The bag is given the shared definition, so itemToInstantiate must still be set when this
        // runs.
        if (ItemsInventory* bag = hero ? hero->GetInventory() : nullptr)
            if (itemToInstantiate) bag->ConsumeItem(itemToInstantiate, 1, false);
        if (window) window->SetUpBag();
        return;
    }
    std::vector<InventorySaveData>& records = SaveData::current().InventoryChestitems;
    for (auto it = records.begin(); it != records.end(); ++it)
        if (it->IDItem + 1 == item.id) {
            // Taking the last one removes the record instead of leaving a zero. The erase
            // invalidates the iterator, so the loop must end right after it.
            if (--it->quantity <= 0) records.erase(it);
            break;
        }
    window->SetUpItemsChest();
}

void GridNavigator::SpawnAndTakeItem() {
    if (!itemToInstantiate) return;
    // This copy keeps the definition alive and fixed while SetItemOnSelector may replace
    // itemToInstantiate.
    const std::shared_ptr<ItemData> item = itemToInstantiate;
    engine::Object* made = InstantiateItem(*item);
    // The object is made before anything is consumed, so a failed spawn costs the player nothing
    // and only drops the choice.
    if (!made) {
        engine::Log::Warning("The decoration piece " + item->name +
                             " has no world object; nothing was taken.");
        itemToInstantiate.reset();
        return;
    }
    ConsumeItem(*item);
    objToMove = engine::Ref<engine::Object>(made);
    SetItemOnSelector();
}

// ---- the grid's focus

void GridNavigator::FocusGrid(FurtnitureWindow* window) {
    // A current cell is set first, because a spawn that follows reads its position.
    CalculateInitialCell();
    ClearUISelection();
    if (window) window->ToggleUIGrid();
    if (itemToInstantiate && window) window->ChangeHandToDrop();
    if (TutorialActive()) {
        if (TweenUtilities* hint = tweenYButton.Get()) hint->TweenSingle(0);
        // This hint plays only when a definition is pending, while the other plays whenever the
        // tutorial is active.
        if (TweenUtilities* hint = tweenAButton.Get(); hint && itemToInstantiate) hint->TweenSingle(0);
    }
}

void GridNavigator::ToggleGrid() {
    GridView* grid = gridView.Get();
    if (!grid) return;
    grid->Build();
    grid->ToggleGrid();
    FurtnitureWindow* window = furtnitureUI.Get();
    if (grid->isShowing) {
        FocusGrid(window);
        // FocusGrid has to come first: InstantiateItem returns null without a current cell.
        if (itemToInstantiate) SpawnAndTakeItem();
    } else {
        // Hiding the grid never leaves a piece in hand; it goes to the chest before the window and
        // the cell highlight are updated.
        MoveCurrentObjectToChest();
        if (window) {
            window->ToggleUISelection();
            window->ChangeHandToDrag();
        }
        if (IGridCell* cell = CurrentCell()) cell->Deselect();
        if (TutorialActive())
            if (TweenUtilities* hint = tweenYButton.Get()) hint->KillAll();
    }
    // The definition is read only now, since spawning or storing above may have cleared it.
    if (GridSelector* cursor = selector.Get()) cursor->ShowSelector(grid->isShowing, itemToInstantiate);
    SetUIChanges();
}

// Toggles like ToggleGrid, but hides the exit buttons first, leaves a chosen piece unspawned and
// does not touch the shadows or the focus image.
void GridNavigator::EnableGrid() {
    for (const engine::Ref<engine::Object>& button : exitButtons)
        if (engine::Object* exit = button.Get()) exit->SetActive(false);
    GridView* grid = gridView.Get();
    if (!grid) return;
    grid->Build();
    grid->ToggleGrid();
    FurtnitureWindow* window = furtnitureUI.Get();
    if (grid->isShowing) {
        FocusGrid(window);
    } else {
        MoveCurrentObjectToChest();
        if (GridSelector* cursor = selector.Get()) cursor->RePositionItemImage({});
        if (window) {
            window->ToggleUISelection();
            window->ChangeHandToDrag();
        }
        if (IGridCell* cell = CurrentCell()) cell->Deselect();
    }
    if (GridSelector* cursor = selector.Get()) cursor->ShowSelector(grid->isShowing, itemToInstantiate);
}

void GridNavigator::DisableGrid() {
    GridView* grid = gridView.Get();
    if (!grid) return;
    grid->ToggleGrid();
    MoveCurrentObjectToChest();
    if (GridSelector* cursor = selector.Get()) cursor->RePositionItemImage({});
    if (IGridCell* cell = CurrentCell()) cell->Deselect();
    // The cursor follows the state the grid ended up in after the toggle, not an assumed hidden
    // one.
    if (GridSelector* cursor = selector.Get()) cursor->ShowSelector(grid->isShowing, nullptr);
}

void GridNavigator::SetUIChanges() {
    const bool shown = GridShowing();
    // The two shadows work in opposition: with the grid shown the home shadow fades to 0 and the
    // menu shadow to 0.8, and the reverse when it is hidden.
    SetAlpha(homeShadow.Get(), shown ? 0.0f : 0.8f, 0.25f);
    SetAlpha(menuShadow.Get(), shown ? 0.8f : 0.0f, 0.25f);
    if (engine::ui::Image* image = toggleImage.Get())
        image->sprite = shown ? homeFocusSprite : menuFocusSprite;
}

void GridNavigator::HideShadows() {
    SetAlpha(homeShadow.Get(), 0.0f, 0.1f);
    SetAlpha(menuShadow.Get(), 0.0f, 0.1f);
}

// ---- the save list

void GridNavigator::AddItemToHomeDecorSaveData(int gridXPos, int gridYPos, int itemID, bool isStackeable) {
    // The order is item index, X, Y, stack flag: id 12 on the ground at (3, 1) becomes {11, 3, 1,
    // 0}.
    SaveData::current().HomeDecorationSaveData.push_back({itemID, gridXPos, gridYPos, isStackeable ? 1 : 0});
}

void GridNavigator::RemoveItemHomeDecorSaveData(int gridXPos, int gridYPos, bool isStackeado) {
    std::vector<HomeDecorationSaveData>& records = SaveData::current().HomeDecorationSaveData;
    std::erase_if(records, [&](const HomeDecorationSaveData& record) {
        if (record.gridXPos != gridXPos || record.gridYPos != gridYPos) return false;
        // Taking a stacked piece spares the base's record, which shares the cell but has flag 0.
        // Taking a ground piece removes all records of the cell, which fits because
        // InteractCurrentCell takes a base only when nothing is stacked on it.
        if (isStackeado && record.isOnStackable == 0) return false;
        engine::Log::Info(isStackeado ? "Remove item stackeado" : "Remove item on ground");
        return true;
    });
    // Callers that still need the definition must set it again afterwards, as TryTakeItem does.
    itemToInstantiate.reset();
}

void GridNavigator::LoadSavedObjectsOnGrid() {
    // A copy is walked, so changes to the live save list cannot disturb the loops.
    const std::vector<HomeDecorationSaveData> records = SaveData::current().HomeDecorationSaveData;
    if (records.empty()) return;
    engine::Log::Info("Start Loading Objs: " + std::to_string(records.size()));
    GridView* grid = gridView.Get();
    GridSelector* cursor = selector.Get();
    if (grid) grid->Build();
    int restored = 0;
    // Ground and wall pieces first, so every stack finds its base.
    for (const int pass : {0, 1}) {
        for (const HomeDecorationSaveData& record : records) {
            // Pass 0 handles records with flag 0 and pass 1 the others, so each record is
            // considered in exactly one pass.
            if ((record.isOnStackable != 0) != (pass == 1)) continue;
            GridCellView* cell = grid ? grid->GetCellAtValues(record.gridXPos, record.gridYPos) : nullptr;
            std::shared_ptr<ItemData> item = ItemAtSaveIndex(record.itemID);
            if (!cell || !item || item->instanceTemplate.empty()) {
                // Values from a file: a record that names no cell or no piece is left out, and kept.
                engine::Log::Warning("Skipped a decoration record: item " + std::to_string(record.itemID) +
                                     " at cell (" + std::to_string(record.gridXPos) + ", " +
                                     std::to_string(record.gridYPos) + ") is not on this grid.");
                continue;
            }
            // InstantiateItem and PlaceItem both work at the current cell, so it is moved to the
            // record's cell first.
            SetCurrentCell(cell);
            if (cursor) cursor->MoveTo(cell->Position(), false);
            itemToInstantiate = item;
            engine::Object* made = InstantiateItem(*item);
            if (!made) continue;
            objToMove = engine::Ref<engine::Object>(made);
            SetItemOnSelector();
            // The rules are not checked again, and false keeps the record from being added a
            // second time.
            PlaceItem(pass == 1, false);
            ++restored;
        }
    }
    // A failed spawn can leave the last definition set, which would otherwise count as a chosen
    // piece when the grid is next opened.
    itemToInstantiate.reset();
    objToMove.Reset();
    if (cursor) cursor->ShowSelector(false, nullptr);
    ClearUISelection();
    engine::Log::Info("The house's furniture stands again: " + std::to_string(restored) + " pieces");
}
