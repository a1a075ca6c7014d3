/*
 * Sets the camera's default blend once at start: 0 seconds while the story shows its intro scene,
 * otherwise UsualBlend, which also applies when there is no story.
 */
#include "cinematics/playback/IntroCameraEasing.h"
#include "engine/camera/CameraBrain.h"
#include "foundation/faces/HubStory.h"

void IntroCameraEasing::OnStart() {
    engine::CameraBrain* rig = brain.Get();
    if (!rig) return;
    const HubStory* story = HubStory::Current();
    rig->defaultBlend.time = story && story->GetShowIntroScene() ? 0.0f : UsualBlend;
}
