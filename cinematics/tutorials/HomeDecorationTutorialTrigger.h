#pragma once
#include "engine/core/Component.h"

// The village end of the home-decoration tutorial: takes the hero into his house for it.
class HomeDecorationTutorialTrigger final : public engine::Component {
public:
    void StartTutorial();
};
