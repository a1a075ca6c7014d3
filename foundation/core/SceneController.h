#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include <optional>
#include <string>

namespace engine {
class Scene;
}

// The one switcher between gameplay scenes: loads the target beside the current scene, announces it,
// unloads the previous one and restarts the main camera rig. Lives on the persistent hub.
class SceneController final : public engine::Component {
public:
    engine::Event<> SceneLoaded;   // the target is in; the previous scene is still loaded
    engine::Event<> SceneChanged;  // a change or reload was accepted and is about to start
    engine::Event<> NeSceneLoaded; // the previous scene is gone; the change is complete
    bool isLoading = false;

    std::string GetCurrentSceneName() const;
    void ChangeScene(const std::string& sceneName);
    // Puts the hero at (x, y, 0) once the target has loaded.
    void ChangeScene(const std::string& sceneName, float newZadPos_x, float newZadPos_y);
    void ReloadScene();
    // As ChangeScene with a place, but a scene already in play is started again (ChangeScene keeps it).
    void ChangeOrReloadScene(const std::string& sceneName, float newZadPos_x, float newZadPos_y);

private:
    struct HeroPlacement {
        float x = 0.0f;
        float y = 0.0f;
    };

    bool AcceptChange(const std::string& sceneName);
    void Begin(const std::string& sceneName, std::optional<HeroPlacement> placement);
    engine::Routine ChangeSequence(std::string sceneName, std::optional<HeroPlacement> placement);
    engine::Routine UnloadSequence(engine::Scene* previous);

    engine::RoutineSlot changeSequence;
};
