/*
 * Appends the version on start; because it adds to the text, a second run would show the version
 * twice.
 */
#include "foundation/util/UpdateGameVersion.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"

void UpdateGameVersion::OnStart() {
    if (!text) {
        engine::Log::Warning("UpdateGameVersion has no text: set its label in the scene", &GetObject());
        return;
    }
    text->text += engine::Application::Version();
}
