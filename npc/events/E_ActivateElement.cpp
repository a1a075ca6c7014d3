/*
 * Lays one of two states over both object lists; inInitialState remembers which, so repeated
 * hourly calls do nothing.
 */
#include "npc/events/E_ActivateElement.h"
#include "engine/core/Object.h"

namespace {

void SetAll(const std::vector<engine::Ref<engine::Object>>& objects, bool active) {
    for (const engine::Ref<engine::Object>& element : objects)
        if (engine::Object* object = element.Get()) object->SetActive(active);
}

} // namespace

void E_ActivateElement::Lay(bool acting) {
    SetAll(Elements, acting);
    SetAll(ElementsToAlternate, invertElemernts ? acting : !acting);
    inInitialState = !acting;
}

// Does not test inInitialState, so the objects are set whatever the flag says.
void E_ActivateElement::setInitialState(bool isItOriginal) {
    Lay(!isItOriginal);
}

void E_ActivateElement::OnAction() {
    if (inInitialState) Lay(true);
}

void E_ActivateElement::OnResetAction() {
    if (!inInitialState) Lay(false);
}
