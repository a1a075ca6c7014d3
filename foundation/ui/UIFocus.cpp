/*
 * Looks up the current event system on every call, so no pointer is kept across scene changes.
 */
#include "foundation/ui/UIFocus.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIInputModule.h"

void UIFocus::Select(engine::Object* object) {
    engine::ui::EventSystem* system = engine::ui::EventSystem::Current();
    if (!system) return;
    system->SetSelectedGameObject(object);
}

engine::Object* UIFocus::Selected() {
    engine::ui::EventSystem* system = engine::ui::EventSystem::Current();
    return system ? system->CurrentSelectedGameObject() : nullptr;
}

void UIFocus::ResetInputModule() {
    engine::ui::UIInputModule* module = nullptr;
    if (engine::ui::EventSystem* system = engine::ui::EventSystem::Current()) module = system->InputModule();
    // Without an event system, or with one that has no module, the running scene objects are
    // searched instead.
    if (!module && engine::Runtime::HasCurrent())
        module = engine::Runtime::Current().FindObjectOfType<engine::ui::UIInputModule>();
    // A disabled module is left alone, since the toggle below would switch it on.
    if (!module || !module->Enabled()) return;
    module->SetEnabled(false);
    module->SetEnabled(true);
}
