/*
 * Keeps a grid cell's position, highlight and recorded pieces up to date. Initialize sets the cell
 * up, and PlaceItem and PlaceStackeable fill two separate records that CheckItemInside reads back.
 * Renderers and the tween are optional, and a missing one is skipped.
 */
#include "activities/decoration/GridCellView.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/tween/TweenUtilities.h"

engine::Vector3 GridCellView::Position() const {
    return GetTransform().Position();
}

void GridCellView::Initialize(int cellX, int cellY, engine::Vector3 position) {
    x = cellX;
    y = cellY;
    GetTransform().SetPosition(position);
    // A cell begins without its highlight but with its square shown.
    Deselect();
    ShowCell(true);
}

void GridCellView::Select() {
    if (engine::SpriteRenderer* highlight = selectedSprite.Get()) highlight->SetEnabled(true);
    if (TweenUtilities* pulse = tween.Get()) pulse->TweenAll();
}

void GridCellView::Deselect() {
    if (engine::SpriteRenderer* highlight = selectedSprite.Get()) highlight->SetEnabled(false);
}

void GridCellView::AddToPosition(engine::Vector3 offset) {
    GetTransform().SetPosition(GetTransform().Position() + offset);
}

// Replaces the whole record; passing null for both empties it. The object is only noted here, not
// moved or parented.
void GridCellView::PlaceItem(engine::Object* object, std::shared_ptr<ItemData> itemData) {
    itemOnGridCell = engine::Ref<engine::Object>(object);
    itemDataOnCell = std::move(itemData);
}

void GridCellView::PlaceStackeable(engine::Object* object, std::shared_ptr<ItemData> itemData) {
    itemStackeado = engine::Ref<engine::Object>(object);
    itemDataStackeado = std::move(itemData);
}

std::shared_ptr<ItemData> GridCellView::CheckItemInside() const {
    // A record whose piece was destroyed with its scene counts as empty.
    if (itemStackeado && itemDataStackeado) return itemDataStackeado;
    // The stacked piece is answered first, so this one is reported when no complete stacked record
    // exists.
    if (itemOnGridCell && itemDataOnCell) return itemDataOnCell;
    return nullptr;
}

void GridCellView::ShowCell(bool show) {
    if (engine::SpriteRenderer* square = cellSprite.Get()) square->SetEnabled(show);
}
