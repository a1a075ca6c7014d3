/*
 * Adds its element to the controller given by Init; without one a press does nothing.
 */
#include "screens/dev/SecretButton.h"
#include "screens/dev/SecretButtonsController.h"

void SecretButton::Init(SecretButtonsController& owner) {
    controller = &owner;
}

void SecretButton::OnPressed() {
    if (SecretButtonsController* owner = controller.Get()) owner->AddElement(elementCode);
}
