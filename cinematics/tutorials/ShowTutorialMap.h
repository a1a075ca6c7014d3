#pragma once
#include "engine/core/Component.h"

// Starts the hub's map tutorial from a scene binding, such as a track signal.
class ShowTutorialMap final : public engine::Component {
public:
    void OpenMapTutorial();
};
