#pragma once

namespace engine {
class Object;
}

// The few selection-system and input-module moves the windows make. A scene without an event
// system or input module simply has nothing to focus or reset.
class UIFocus {
public:
    // Makes `object` the selected control; null clears the selection.
    static void Select(engine::Object* object);
    static void ClearSelection() { Select(nullptr); }
    static engine::Object* Selected();
    // Disables and re-enables the scene's input module at once, dropping stale presses, hovers,
    // navigation and the selection.
    static void ResetInputModule();
};
