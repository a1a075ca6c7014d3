#include "foundation/core/GameController.h"
#include "engine/core/Runtime.h"
#include "engine/render/Light2D.h"
#include "foundation/platform/AnalyticsManager.h"

void GameController::OnCreate() {
    SceneSingleton<GameController>::OnCreate();
    AnalyticsController = engine::Ref<AnalyticsManager>(GetComponent<AnalyticsManager>());
}

void GameController::SetUpLigths() {
    cleanLigths();
    for (engine::Light2D* light : GetRuntime().FindObjectsOfType<engine::Light2D>(false)) {
        // Persistent objects (the hero's own light) belong to no loaded scene.
        if (light->GetObject().IsPersistent()) continue;
        globalLigths.emplace_back(light);
    }
    for (const engine::Ref<engine::Light2D>& light : globalLigths)
        if (light && light->GetObject().name.find("(blocked") == std::string::npos)
            light->GetObject().SetActive(false);
}

// The pause window and the bag arrive with the hub's window switches; the scene switcher already
// calls these at the right moments.

void GameController::ActivatePauseWindowAndBag() {}

void GameController::DeactivatePauseWindowAndBag() {}
