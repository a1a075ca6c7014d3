/*
 * Listens for scene loads from creation to destruction and, for one scene name, starts a routine
 * that waits and then resets the input module through UIFocus.
 */
#include "foundation/ui/InputModuleReseter.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "foundation/ui/UIFocus.h"

void InputModuleReseter::OnCreate() {
    sceneLoaded =
        GetRuntime().Scenes().sceneLoaded.Subscribe([this](engine::Scene& scene, engine::LoadSceneMode) {
            if (scene.Name() != "000_Stage") return;
            if (!GetObject().ActiveInHierarchy()) return; // an inactive owner cannot run the wait
            StartRoutine(ResetLater());
        });
}

void InputModuleReseter::OnDestroy() {
    // The handler captures this component, so the subscription must not outlive it.
    sceneLoaded.Release();
}

engine::Routine InputModuleReseter::ResetLater() {
    co_await engine::WaitForSeconds{resetDelay};
    engine::Log::Info("Lake scene loaded", &GetObject());
    UIFocus::ResetInputModule();
}
