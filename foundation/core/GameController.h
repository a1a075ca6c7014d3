#pragma once
#include "engine/core/Ref.h"
#include "foundation/util/SceneSingleton.h"
#include <vector>

namespace engine {
class Light2D;
}

class AnalyticsManager;
class SceneController;

// The game-state hub: one persistent instance that every subsystem reaches through Instance().
class GameController final : public SceneSingleton<GameController> {
public:
    engine::Ref<SceneController> sceneController; // set by the scene builder
    engine::Ref<AnalyticsManager> AnalyticsController;
    // The slot number in play, from 1; the slot-file writer names its file after it.
    int currentSaveFileIndex = 0;
    std::vector<engine::Ref<engine::Light2D>> globalLigths; // found by SetUpLigths

    // Before every scene change and reload: switches off every light of the loaded scenes whose
    // object name lacks "(blocked", so a scene keeps a light through a change only by naming it so.
    void SetUpLigths();
    void cleanLigths() { globalLigths.clear(); }
    void ActivatePauseWindowAndBag();
    void DeactivatePauseWindowAndBag();

protected:
    void InitializeSingleton() override { SetAsPersistentSingleton(); }
    void OnCreate() override;
};
