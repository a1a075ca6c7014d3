/*
 * Hands a focus event to the linked button, and does nothing without one.
 */
#include "items/crafting/CraftableButtonPressOnSelected.h"
#include "items/crafting/CraftableButtonController.h"

void CraftableButtonPressOnSelected::OnSelect(engine::ui::PointerEventData&) {
    if (CraftableButtonController* button = controller.Get()) button->SetToolToCraft();
}
