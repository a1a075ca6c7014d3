/*
 * Rewrites the overlay's text late in the frame from the keys the hero reports, while activation
 * and deactivation show and hide the label's object along with the component.
 */
#include "screens/dev/DisplayCurrentPlayerActionCalls.h"
#include "engine/core/Object.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "foundation/faces/HeroControl.h"

std::string DisplayCurrentPlayerActionCalls::Describe(const std::vector<std::string>& keys) {
    // Keys "a" and "b" give a header ending in "(2):", then the lines " - a" and " - b".
    std::string text = "\n\nPlayerActionsCalls (" + std::to_string(keys.size()) + "):";
    for (const std::string& key : keys)
        text += "\n - " + key;
    return text;
}

void DisplayCurrentPlayerActionCalls::OnCreate() {
    // Toggle repeats this build check, since it could otherwise enable the component later.
    SetEnabled(!engine::Application::IsReleaseBuild());
}

void DisplayCurrentPlayerActionCalls::Toggle() {
    if (engine::Application::IsReleaseBuild()) return;
    SetEnabled(!Enabled());
}

void DisplayCurrentPlayerActionCalls::OnActivate() {
    if (engine::ui::Text* text = label.Get()) text->GetObject().SetActive(true);
}

void DisplayCurrentPlayerActionCalls::OnDeactivate() {
    if (engine::ui::Text* text = label.Get()) text->GetObject().SetActive(false);
}

void DisplayCurrentPlayerActionCalls::OnLateFrame() {
    engine::ui::Text* text = label.Get();
    if (!text) return;
    // With no hero the text falls back to a count of 0 instead of keeping the last hero's keys.
    static const std::vector<std::string> none;
    HeroControl* hero = HeroControl::Current();
    text->text = Describe(hero ? hero->GetCurrentPlayerActionsCalls() : none);
}
