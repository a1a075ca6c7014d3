#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class PhotoCameraSkill;

// The viewfinder camera's side of photo mode, as far as the hero's photo skill relies on it: the link
// to the skill and the start delay after which photos may be taken.
class ScreenshotHandler final : public engine::Component {
public:
    engine::Ref<PhotoCameraSkill> playerSkill; // the hero's when unset
    float startDelay = 0.5f;                   // seconds before the first photo may be taken

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Routine CountStartDelay();
};
