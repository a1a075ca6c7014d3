/*
 * Forwards a press with the item's index; without a window nothing happens.
 */
#include "screens/dev/ItemDevButton.h"
#include "screens/dev/DevWindowController.h"

void ItemDevButton::GiveItem() {
    if (DevWindowController* window = controller.Get()) window->GiveItemButon(index);
}
