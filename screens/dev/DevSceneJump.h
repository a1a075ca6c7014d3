#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <string>

namespace engine {
class Object;
}

// A developer scene jump: marks the hero, changes the scene and, once it has loaded, puts him where
// the loaded scene's own hero stood. Held by the developer tools, so it dies with them.
class DevSceneJump {
public:
    // Logs and does nothing when no change can start now; `who` names the tool in the log.
    void Start(const std::string& sceneName, const char* who, const engine::Object& owner);

private:
    engine::Subscription placeHero;
    engine::Ref<engine::Object> jumpingHero; // the hero's object
};
