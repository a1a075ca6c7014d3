#pragma once
#include "engine/core/Component.h"

// The sound of the tower's wooden door, called by its animation event.
class TowerDoorAudioController final : public engine::Component {
public:
    void OpenDoorAudio();

protected:
    void OnCreate() override;
};
