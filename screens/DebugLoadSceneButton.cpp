/*
 * Hands the named scene to jump, with this object as owner.
 */
#include "screens/DebugLoadSceneButton.h"

void DebugLoadSceneButton::Load() {
    jump.Start(sceneName, "DebugLoadSceneButton", GetObject());
}
