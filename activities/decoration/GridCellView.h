/*
 * Lets grid code work with a scene object through the IGridCell interface. The cell keeps two
 * records, one for the piece on it and one for a piece stacked there, each made of an object and
 * its item data. The interface's methods read and write these public fields directly, so a change
 * to a field shows at once through the interface.
 */
#pragma once
#include "activities/decoration/IGridCell.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}
class TweenUtilities;

// A cell of the house's decoration grid as a scene object: its square, its highlight, and the
// pieces recorded at it.
class GridCellView final : public engine::Component, public IGridCell {
public:
    int x = 0;
    int y = 0;
    // Paired with itemDataOnCell, as itemStackeado is with itemDataStackeado. CheckItemInside
    // needs both halves of a pair, so set or clear them together.
    engine::Ref<engine::Object> itemOnGridCell;
    engine::Ref<engine::Object> itemStackeado;
    engine::Ref<engine::SpriteRenderer> cellSprite;
    engine::Ref<engine::SpriteRenderer> selectedSprite;
    engine::Ref<TweenUtilities> tween;
    std::shared_ptr<ItemData> itemDataOnCell;
    std::shared_ptr<ItemData> itemDataStackeado;
    bool isCellTaken = false;

    int X() const override { return x; }
    void X(int value) override { x = value; }
    int Y() const override { return y; }
    void Y(int value) override { y = value; }
    engine::Vector3 Position() const override;
    void Initialize(int x, int y, engine::Vector3 position) override;
    void Select() override;
    void Deselect() override;
    void AddToPosition(engine::Vector3 offset) override;
    // This kind of cell draws no preview, so preview calls made through the interface change
    // nothing here.
    void SetPreview() override {}
    void RemovePreview(const std::shared_ptr<ItemData>&) override {}
    void PlaceItem(engine::Object* object, std::shared_ptr<ItemData> itemData) override;
    void MarkCellAsTaken(IGridCell*) override { isCellTaken = true; }
    void UnmarkCellAsTaken() override { isCellTaken = false; }
    void PlaceStackeable(engine::Object* object, std::shared_ptr<ItemData> itemData) override;
    engine::Object* GetObjectOnGrid() const override { return itemOnGridCell.Get(); }
    engine::Object* GetObjectStacked() const override { return itemStackeado.Get(); }
    std::shared_ptr<ItemData> CheckItemInside() const override;
    void ShowCell(bool show) override;
    bool IsCellTaken() const override { return false; }
    IGridCell* GetRootCell() const override { return nullptr; }
};
