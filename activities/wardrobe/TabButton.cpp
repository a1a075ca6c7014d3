/*
 * Links a tab's pointer and button events to its TabGroup, which holds the selection and does the
 * colouring. A tab without a group ignores them.
 */
#include "activities/wardrobe/TabButton.h"
#include "activities/wardrobe/TabGroup.h"
#include "engine/ui/Button.h"

void TabButton::OnCreate() {
    // Registration order matters: the group opens on whichever tab subscribed first.
    if (TabGroup* group = tabGroup.Get()) group->Subscribe(*this);
    if (engine::ui::Button* pressed = button.Get())
        pressed->onClick.Bind(engine::Ref<TabButton>(this), &TabButton::Select);
}

void TabButton::Select() {
    if (TabGroup* group = tabGroup.Get()) group->OnTabSelected(*this);
}

void TabButton::OnPointerEnter(engine::ui::PointerEventData&) {
    if (TabGroup* group = tabGroup.Get()) group->OnTabEnter(*this);
}

void TabButton::OnPointerExit(engine::ui::PointerEventData&) {
    if (TabGroup* group = tabGroup.Get()) group->OnTabExit(*this);
}

void TabButton::OnPointerClick(engine::ui::PointerEventData&) {
    Select();
}
