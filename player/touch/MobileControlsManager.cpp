/*
 * Decides whether the touch canvas is enabled and which layout is active on it. The canvas starts
 * disabled; while this component is active, a scene load passes the scene's name to
 * ApplySceneRules, which sets the canvas and the pause button. The layout switches are separate:
 * they toggle two layout objects through Swap and leave the canvas state alone.
 */
#include "player/touch/MobileControlsManager.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

void MobileControlsManager::OnCreate() {
    if (!instance) instance = engine::Ref<MobileControlsManager>(this);
    if (!canvas) canvas = engine::Ref<engine::ui::Canvas>(GetComponent<engine::ui::Canvas>());
    // Scene loads switch it on where touch play makes sense.
    if (engine::ui::Canvas* own = canvas.Get()) own->SetEnabled(false);
}

void MobileControlsManager::OnActivate() {
    // Bound to activation, so a scene loaded while this component is inactive leaves the canvas
    // and the pause button as they were.
    sceneLoaded = GetRuntime().Scenes().sceneLoaded.Subscribe(
        [this](engine::Scene& scene, engine::LoadSceneMode) { ApplySceneRules(scene.Name()); });
}

void MobileControlsManager::OnDeactivate() {
    sceneLoaded.Release();
}

void MobileControlsManager::ApplySceneRules(std::string_view sceneName) {
    // Matches a case-sensitive part of the name, not the whole: a scene called "Final_Battle_2"
    // would enable the canvas and hide the pause button.
    const auto contains = [sceneName](std::string_view part) {
        return sceneName.find(part) != std::string_view::npos;
    };
    // Boot, splash and title take no touch play.
    EnabledMobileControls(!contains("iniScene") && !contains("SplashControls") && !contains("CinematicMenu"));
    if (engine::Object* button = pauseButton.Get()) button->SetActive(!contains("Final_Battle"));
}

void MobileControlsManager::EnabledMobileControls(bool enabled) {
    if (engine::ui::Canvas* own = canvas.Get()) own->SetEnabled(enabled);
}

// An unset reference is skipped and the other half still takes effect. Layouts not passed in keep
// their state, so the fishing layout is left through HideFishingControls; SwitchToFullControls
// would hide only the fixed one.
void MobileControlsManager::Swap(const engine::Ref<engine::Object>& shown,
                                 const engine::Ref<engine::Object>& hidden) {
    if (engine::Object* layout = shown.Get()) layout->SetActive(true);
    if (engine::Object* layout = hidden.Get()) layout->SetActive(false);
}

void MobileControlsManager::SwitchToFullControls() {
    Swap(fullControlsObject, fixedControlsObject);
}

void MobileControlsManager::SwitchToFixedControls() {
    Swap(fixedControlsObject, fullControlsObject);
}

void MobileControlsManager::SwitchToFishingControls() {
    Swap(fishingControlsObject, fullControlsObject);
}

void MobileControlsManager::HideFishingControls() {
    Swap(fullControlsObject, fishingControlsObject);
}

void MobileControlsManager::ShowHomeDecorationControls() {
    Swap(homeDecorationControlsObject, fullControlsObject);
}

void MobileControlsManager::HideHomeDecorationControls() {
    Swap(fullControlsObject, homeDecorationControlsObject);
}

void MobileControlsManager::ShowExitOnlyControls() {
    Swap(exitOnlyControlsObject, fullControlsObject);
}

void MobileControlsManager::HideExitOnlyControls() {
    Swap(fullControlsObject, exitOnlyControlsObject);
}
