/*
 * Switches scenes by loading the new one beside the old and unloading the old afterwards. The
 * public calls check a request and pass it to Begin, which announces it and starts ChangeSequence;
 * that loads the scene, places the hero if a position was given, and then waits for
 * UnloadSequence. isLoading stays true from the start of the sequence until the unload is over,
 * and new requests are refused meanwhile. SceneChanged is raised before the load, SceneLoaded
 * before the old scene is unloaded and NeSceneLoaded after that.
 */
#include "foundation/core/SceneController.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWorld.h"
#include <memory>

std::string SceneController::GetCurrentSceneName() const {
    engine::Scene* active = GetRuntime().Scenes().ActiveScene();
    // An empty name stands for no active scene.
    return active ? active->Name() : std::string();
}

void SceneController::ChangeScene(const std::string& sceneName) {
    if (AcceptChange(sceneName)) Begin(sceneName, std::nullopt);
}

void SceneController::ChangeScene(const std::string& sceneName, float newZadPos_x, float newZadPos_y) {
    if (AcceptChange(sceneName)) Begin(sceneName, HeroPlacement{newZadPos_x, newZadPos_y});
}

void SceneController::ReloadScene() {
    if (isLoading) return;
    // Unlike a change there is no same-name guard: a second copy is loaded beside the first.
    const std::string current = GetCurrentSceneName();
    if (!GetRuntime().Scenes().Exists(current)) {
        engine::Log::Error("SceneController cannot reload \"" + current + "\": no such scene", &GetObject());
        return;
    }
    Begin(current, std::nullopt);
}

void SceneController::ChangeOrReloadScene(const std::string& sceneName, float newZadPos_x, float newZadPos_y) {
    // A busy switcher goes through ChangeScene too, where AcceptChange refuses the request. The
    // active scene's own name goes straight to Begin, since AcceptChange would turn it down.
    if (isLoading || sceneName != GetCurrentSceneName()) {
        ChangeScene(sceneName, newZadPos_x, newZadPos_y);
        return;
    }
    Begin(sceneName, HeroPlacement{newZadPos_x, newZadPos_y});
}

bool SceneController::AcceptChange(const std::string& sceneName) {
    if (isLoading) return false;
    if (sceneName == GetCurrentSceneName()) return false;
    // Names come from save files too; refusing here keeps the switcher usable for a fallback.
    if (!GetRuntime().Scenes().Exists(sceneName)) {
        engine::Log::Error("SceneController cannot change to \"" + sceneName + "\": no such scene",
                           &GetObject());
        return false;
    }
    return true;
}

void SceneController::Begin(const std::string& sceneName, std::optional<HeroPlacement> placement) {
    if (HubWorld* hub = HubWorld::Current()) hub->SetUpLigths();
    SceneChanged.Invoke();
    changeSequence.Stop();
    changeSequence = StartRoutine(ChangeSequence(sceneName, placement));
}

// The name is taken by value: the routine outlives the call that started it, and a reference could
// dangle after the first wait.
engine::Routine SceneController::ChangeSequence(std::string sceneName,
                                                std::optional<HeroPlacement> placement) {
    if (!placement)
        if (HubHud* hud = HubHud::Current()) hud->DeactivatePauseWindowAndBag();
    isLoading = true;
    engine::SceneManager& scenes = GetRuntime().Scenes();
    // Held by handle, not name: on a reload both copies share the name and the older one must go.
    engine::Scene* previous = scenes.ActiveScene();

    co_await engine::WaitForSeconds{0.3f};

    std::shared_ptr<engine::AsyncOperation> load =
        scenes.LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    while (load && !load->IsDone())
        co_await engine::WaitForEndOfFrame{};

    engine::Log::Info("Loaded scene " + sceneName, &GetObject());
    // The hero is moved before SceneLoaded is raised, so its listeners find him in his new place.
    if (placement) {
        if (HeroBody* hero = HeroBody::Current())
            hero->GetTransform().SetPosition(engine::Vector3(placement->x, placement->y, 0.0f));
        if (HubHud* hud = HubHud::Current()) hud->ActivatePauseWindowAndBag();
    }
    SceneLoaded.Invoke();
    co_await UnloadSequence(previous);
}

engine::Routine SceneController::UnloadSequence(engine::Scene* previous) {
    engine::SceneManager& scenes = GetRuntime().Scenes();
    std::shared_ptr<engine::AsyncOperation> unload;
    if (previous && previous->IsLoaded()) unload = scenes.UnloadSceneAsync(*previous);
    while (unload && !unload->IsDone())
        co_await engine::WaitForEndOfFrame{};

    // The rig is switched off for one frame and then on again; the handle covers the case that it
    // is destroyed in between.
    if (engine::Object* rig = GetRuntime().FindWithTag("PrincipalVCam")) {
        engine::Ref<engine::Object> rigRef(rig);
        rig->SetActive(false);
        co_await engine::WaitForEndOfFrame{};
        if (rigRef) rigRef->SetActive(true);
    } else {
        engine::Log::Info("vCam is null", &GetObject());
    }

    // Cleared before the event, so a listener may ask for the next change at once.
    isLoading = false;
    NeSceneLoaded.Invoke();
    if (HubHud* hud = HubHud::Current()) hud->ActivatePauseWindowAndBag();
}
