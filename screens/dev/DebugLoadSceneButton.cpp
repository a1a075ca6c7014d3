/*
 * Starts the held jump with its own name for the log.
 */
#include "screens/dev/DebugLoadSceneButton.h"

void DebugLoadSceneButton::Load() {
    jump.Start(sceneName, "DebugLoadSceneButton", GetObject());
}
