#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// The platypus rescue scene, as far as the world starts it: its beach part switches to the scene's
// own camera and hands the hero to the scene's sequence, wired to BeachPartStarted.
class PlatypusCutscene final : public engine::Component {
public:
    engine::Ref<engine::Object> beachCamera; // the scene's own camera; may be none
    engine::Event<> BeachPartStarted;
    bool beachPartStarted = false;

    void StartCutscenePlatypusBeach();
};
