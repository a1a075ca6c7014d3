/*
 * Hands this entry's language id to the window, which stores the choice and reloads the texts.
 */
#include "foundation/localization/LanguagesButton.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/localization/LanguagesControllerWindow.h"

void LanguagesButton::changeLanguage() {
    LanguagesControllerWindow* window = windowLaun.Get();
    if (!window) {
        engine::Log::Warning("LanguagesButton " + GetObject().name + " has no window; the language stays.",
                             &GetObject());
        return;
    }
    // The window rebuilds its list in this call and may destroy this entry, so nothing should
    // follow it.
    window->changeLanguage(index);
}
