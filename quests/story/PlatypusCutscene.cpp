#include "quests/story/PlatypusCutscene.h"
#include "engine/core/Object.h"

void PlatypusCutscene::StartCutscenePlatypusBeach() {
    // Once per scene: a second call would start the walk over while it runs.
    if (beachPartStarted) return;
    beachPartStarted = true;
    if (engine::Object* camera = beachCamera.Get()) camera->SetActive(true);
    BeachPartStarted.Invoke();
}
