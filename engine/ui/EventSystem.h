#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine::ui {

class UIInputModule;

// Keeps the selected (focused) user-interface object and hands the input module's events out. One
// is current at a time: the first to become active, or the one made current; a second one can be
// kept disabled and made current again later.
class EventSystem final : public Component {
public:
    Ref<Object> firstSelectedGameObject;
    bool sendNavigationEvents = true;

    static EventSystem* Current();
    static void SetCurrent(EventSystem* system);

    Object* CurrentSelectedGameObject() const { return selected.Get(); }
    // Deselects the old object and selects the new one, calling their handlers. A change asked for
    // from inside one of those handlers is refused with a warning.
    void SetSelectedGameObject(Object* object);
    void ClearSelection() { SetSelectedGameObject(nullptr); }
    bool AlreadySelecting() const { return selecting; }
    Event<Object*> onSelectionChanged;

    // A user-interface graphic that takes the pointer lies under the mouse or a finger.
    bool IsPointerOverUI() const;
    bool IsPointerOverUI(int pointerId) const;

    UIInputModule* InputModule() const;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    Ref<Object> selected;
    bool selecting = false;
};

} // namespace engine::ui
