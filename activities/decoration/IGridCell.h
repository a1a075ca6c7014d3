#pragma once
#include "engine/core/Vector3.h"
#include <memory>

namespace engine {
class Object;
}
class ItemData;

// One cell of a decoration grid: where it lies, whether the cursor is on it, and the ground and
// stacked pieces recorded at it (only a piece's root cell records it).
class IGridCell {
public:
    virtual ~IGridCell() = default;

    virtual int X() const = 0;
    virtual void X(int value) = 0;
    virtual int Y() const = 0;
    virtual void Y(int value) = 0;
    virtual engine::Vector3 Position() const = 0;
    virtual void Initialize(int x, int y, engine::Vector3 position) = 0;
    virtual void Select() = 0;
    virtual void Deselect() = 0;
    virtual void AddToPosition(engine::Vector3 offset) = 0;
    virtual void SetPreview() = 0;
    virtual void RemovePreview(const std::shared_ptr<ItemData>& item) = 0;
    // None and none clear the record.
    virtual void PlaceItem(engine::Object* object, std::shared_ptr<ItemData> itemData) = 0;
    virtual void MarkCellAsTaken(IGridCell* cellToReference) = 0;
    virtual void UnmarkCellAsTaken() = 0;
    virtual void PlaceStackeable(engine::Object* object, std::shared_ptr<ItemData> itemData) = 0;
    virtual engine::Object* GetObjectOnGrid() const = 0;
    virtual engine::Object* GetObjectStacked() const = 0;
    // The stacked piece's item, else the ground piece's, else none.
    virtual std::shared_ptr<ItemData> CheckItemInside() const = 0;
    virtual void ShowCell(bool show) = 0;
    virtual bool IsCellTaken() const = 0;
    virtual IGridCell* GetRootCell() const = 0;
};
