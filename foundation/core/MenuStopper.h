#pragma once
#include "engine/core/Component.h"

// Scene-driven sequences bind these to shut the menus for their length and open them again after.
class MenuStopper final : public engine::Component {
public:
    void StopMenu();
    void ResumeMenu();
};
