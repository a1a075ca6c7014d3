/*
 * Changes a stack's quantity first and raises ItemChanged after, so listeners read the new value.
 */
#include "items/bag/InventoryItem.h"

void InventoryItem::AddItem(int added) {
    quantity += added;
    ItemChanged.Invoke(*this);
}

bool InventoryItem::ConsumeItem(int taken) {
    const bool enough = EnoughItems(taken);
    if (enough) quantity -= taken;
    ItemChanged.Invoke(*this);
    return enough;
}
