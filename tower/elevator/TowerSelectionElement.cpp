/*
 * Answers clicks on one list entry by showing its arrow and passing its index to the list's
 * ChangeFloor.
 */
#include "tower/elevator/TowerSelectionElement.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "tower/elevator/TowerSelectionController.h"

void TowerSelectionElement::SelectFloor() {
    // Index 69 marks both the pictures room and the empty bottom entry, so clicking either only
    // writes a log line.
    if (index == SpecialIndex) {
        engine::Log::Info("Special Room", &GetObject());
        return;
    }
    ShowArrow(true);
    if (TowerSelectionController* list = controller.Get()) list->ChangeFloor(index);
}

void TowerSelectionElement::ShowArrow(bool shown) {
    if (engine::Object* arrow = arrowIndicator.Get()) arrow->SetActive(shown);
}

bool TowerSelectionElement::IsGlowing() const {
    const engine::Object* glow = glowNPCObject.Get();
    return glow && glow->ActiveSelf();
}
