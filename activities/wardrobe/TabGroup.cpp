/*
 * Runs a tab bar in which one tab is selected and the rest are idle. Tabs subscribe first, then
 * report pointer events; a selection recolours the bar, fires the event for that position,
 * switches pages and plays a sound.
 */
#include "activities/wardrobe/TabGroup.h"
#include "activities/wardrobe/TabButton.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioManagerController.h"

namespace {

void Colour(TabButton& tab, engine::Color colour) {
    if (engine::ui::Image* back = tab.background.Get()) back->color = colour;
}

void Indicate(TabButton& tab, bool shown) {
    if (engine::Object* mark = tab.indicador.Get()) mark->SetActive(shown);
}

} // namespace

void TabGroup::Subscribe(TabButton& button) {
    // A second subscription of the same tab is dropped.
    for (const engine::Ref<TabButton>& known : tabButtons)
        if (known.Get() == &button) return;
    tabButtons.push_back(engine::Ref<TabButton>(&button));
}

void TabGroup::OnTabSelected(TabButton& button) {
    // Set before ResetTabs, which skips the selected tab; otherwise the previous one would keep
    // its active colour.
    selectedTab = engine::Ref<TabButton>(&button);
    ResetTabs();
    Colour(button, tabActive);
    Indicate(button, true);
    const int position = button.GetObject().transform.SiblingIndex();
    if (position >= 0 && position < static_cast<int>(eventsOnSwap.size()) && eventsOnSwap[position])
        eventsOnSwap[position]->Invoke();
    // Position 2 turns page 2 on and the other pages off.
    for (int i = 0; i < static_cast<int>(objectsToSwap.size()); ++i)
        if (engine::Object* page = objectsToSwap[i].Get()) page->SetActive(i == position);
    if (AudioManagerController* sound = AudioManagerController::Instance())
        sound->PlaySFX("UI_CAMBIO_ROPA_01");
}

void TabGroup::OnTabEnter(TabButton& button) {
    ResetTabs();
    if (selectedTab.Get() != &button) Colour(button, tabOver);
}

void TabGroup::OnTabExit(TabButton&) {
    ResetTabs();
}

void TabGroup::ResetTabs() {
    for (const engine::Ref<TabButton>& tab : tabButtons) {
        TabButton* shown = tab.Get();
        if (!shown || shown == selectedTab.Get()) continue;
        Colour(*shown, tabIdle);
        Indicate(*shown, false);
    }
}

void TabGroup::SelectFirst() {
    ResetTabs();
    if (tabButtons.empty() || !tabButtons.front()) return;
    // Colours the tab but leaves pages, events and sound alone; OnDeactivate follows with
    // OnTabSelected for those, whose own reset also idles the tab left behind.
    selectedTab = tabButtons.front();
    Colour(*selectedTab, tabActive);
}

void TabGroup::OnStart() {
    SelectFirst();
}

void TabGroup::OnDeactivate() {
    SelectFirst();
    // The screen opens again on its first tab.
    if (TabButton* first = selectedTab.Get()) OnTabSelected(*first);
}
