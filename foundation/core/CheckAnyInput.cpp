#include "foundation/core/CheckAnyInput.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "foundation/faces/HubHud.h"
#include "foundation/tween/TweenUtilities.h"
#include <algorithm>
#include <cmath>

namespace {
constexpr int HighestShownPercent = 90;
} // namespace

std::string CheckAnyInput::LoadingLabel(float progress) {
    int percent = 0;
    if (std::isfinite(progress)) percent = static_cast<int>(std::floor(progress * 100.0f));
    // A finished load may report more than the held 0.9; the splash never promises more than that.
    percent = std::clamp(percent, 0, HighestShownPercent);
    return "Loading: " + std::to_string(percent) + "%";
}

void CheckAnyInput::OnStart() {
    if (HubHud* hub = HubHud::Current()) {
        if (hub->GetMainCanves()) hub->GetMainCanves()->SetActive(false);
    } else {
        engine::Log::Warning("CheckAnyInput found no GameController: the splash scene should carry the hub",
                             &GetObject());
    }
    if (textPressAnyKey) textPressAnyKey->GetObject().SetActive(false);
    if (zadLoading) zadLoading->SetActive(true);
    // A held hero opens no pause menu, bag, map or journal.
    menusShut.Hold();
    StartRoutine(LoadingSequence());
}

engine::Routine CheckAnyInput::LoadingSequence() {
    co_await engine::WaitForSeconds{startDelay};
    co_await engine::NextFrame{};
    loading = GetRuntime().Scenes().LoadSceneAsync(TitleScene, engine::LoadSceneMode::Single);
    if (!loading) co_return; // the scene manager has logged the unknown name
    loading->allowSceneActivation = false;
    // Not this component's: the splash is gone once the title has taken its place.
    loading->completed.AddListener([] { engine::Log::Info(std::string("Loaded ") + TitleScene); });
    std::string shown;
    while (!loading->IsDone()) {
        const float progress = loading->Progress();
        std::string label = LoadingLabel(progress);
        // Logged on change only, so a headless run shows the road without a line per frame.
        if (label != shown) engine::Log::Info(label, &GetObject());
        shown = label;
        if (loadingText) loadingText->text = shown;
        if (progress >= ActivationProgress) loading->allowSceneActivation = true;
        co_await engine::NextFrame{};
    }
}

void CheckAnyInput::ChangeScene() {
    GetRuntime().Scenes().LoadSceneAsync(TitleScene, engine::LoadSceneMode::Additive);
}
