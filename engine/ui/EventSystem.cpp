/*
 * Tracks which event system is current and which object is selected, and tells whether a pointer
 * is over the interface. The current system is stored in UISystem, so it belongs to the running
 * Runtime. Activation takes that place only when it is free, and deactivation hands it to another
 * active system. A selection change calls the old object's handlers, stores the new object, calls
 * its handlers, then raises the event.
 */
#include "engine/ui/EventSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UIInputModule.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

EventSystem* EventSystem::Current() {
    if (!Runtime::HasCurrent()) return nullptr;
    // FindSystem rather than GetSystem, so that merely asking does not create the service.
    UISystem* ui = Runtime::Current().FindSystem<UISystem>();
    return ui ? ui->currentEventSystem.Get() : nullptr;
}

void EventSystem::SetCurrent(EventSystem* system) {
    if (!Runtime::HasCurrent()) return;
    Runtime::Current().GetSystem<UISystem>().currentEventSystem = system;
}

void EventSystem::OnActivate() {
    if (!Current()) SetCurrent(this);
}

void EventSystem::OnDeactivate() {
    if (Current() != this) return;
    // Stays null when no other active system is found, which leaves none current.
    EventSystem* next = nullptr;
    for (EventSystem* e : GetRuntime().FindObjectsOfType<EventSystem>())
        if (e != this && e->IsActiveAndEnabled()) {
            next = e;
            break;
        }
    SetCurrent(next);
}

void EventSystem::SetSelectedGameObject(Object* object) {
    if (selecting) {
        Log::Warning("The selection changed while a selection was being made; the second change is ignored",
                     &GetObject());
        return;
    }
    // Selecting the same object again, or clearing an empty selection, calls no handler and raises
    // no event.
    if (selected.Get() == object) return;
    selecting = true;
    PointerEventData data;
    // The old object is still the stored selection while its handlers run; the new one is stored
    // before its own handlers are called. Execute accepts null on either side.
    ExecuteEvents::Execute<IDeselectHandler>(selected.Get(),
                                             [&](IDeselectHandler& h) { h.OnDeselect(data); });
    selected = object;
    ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data); });
    // Cleared before the event is raised, so a listener of onSelectionChanged may change the
    // selection again, unlike a select or deselect handler.
    selecting = false;
    onSelectionChanged.Invoke(selected.Get());
}

bool EventSystem::IsPointerOverUI() const {
    UISystem& ui = GetRuntime().GetSystem<UISystem>();
    InputSystem& input = GetRuntime().GetSystem<InputSystem>();
    if (!ui.RaycastAll(input.Mouse().ReadControl("position")).empty()) return true;
    for (const Touch& t : input.Touches())
        if (!ui.RaycastAll(t.position).empty()) return true;
    return false;
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    UISystem& ui = GetRuntime().GetSystem<UISystem>();
    InputSystem& input = GetRuntime().GetSystem<InputSystem>();
    if (pointerId == InputSystem::kMousePointerId)
        return !ui.RaycastAll(input.Mouse().ReadControl("position")).empty();
    for (const Touch& t : input.Touches())
        if (t.fingerId == pointerId) return !ui.RaycastAll(t.position).empty();
    // An id that matches no current touch, such as that of a lifted finger, is over nothing.
    return false;
}

UIInputModule* EventSystem::InputModule() const {
    return GetObject().GetComponent<UIInputModule>();
}

} // namespace engine::ui
