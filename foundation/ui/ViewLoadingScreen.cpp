/*
 * Follows the scene controller's two events: a scene change brings the loading screen up and a
 * finished load takes it away. Each fade is a routine that adds up frame time until the duration
 * is reached and then raises its own event.
 */
#include "foundation/ui/ViewLoadingScreen.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HubWorld.h"

void ViewLoadingScreen::OnCreate() {
    HubWorld* hub = HubWorld::Current();
    SceneController* switcher = hub ? hub->GetSceneController() : nullptr;
    if (!switcher) {
        engine::Log::Warning(
            "ViewLoadingScreen found no scene switcher on the hub; it will not follow scene changes",
            &GetObject());
        return;
    }
    // The tokens drop both subscriptions when this component goes.
    sceneChangedToken = switcher->SceneChanged.Subscribe([this] { FadeOut(); });
    sceneLoadedToken = switcher->SceneLoaded.Subscribe([this] { FadeIn(); });
}

// Out and in refer to the scene behind: fading out makes the loading screen opaque.
void ViewLoadingScreen::FadeOut() {
    StartRoutine(FadeOutRoutine());
}

void ViewLoadingScreen::FadeIn() {
    StartRoutine(FadeInRoutine());
}

engine::Routine ViewLoadingScreen::FadeOutRoutine() {
    if (engine::ui::CanvasGroup* group = loadingScreen.Get()) group->GetObject().SetActive(true);
    float elapsed = 0.0f;
    // A duration of 0 or less skips the loop, and with it the division, but the event below is
    // still raised.
    while (elapsed < duration) {
        // Added before the alpha is set, so the last step reaches the end: 0.2 second frames over
        // 0.5 seconds give 0.4, 0.8 and 1.2.
        elapsed += engine::Time::DeltaTime();
        if (engine::ui::CanvasGroup* group = loadingScreen.Get()) group->SetAlpha(elapsed / duration);
        co_await engine::WaitForEndOfFrame{};
    }
    OnLoadingScreenFadedOut.Invoke();
}

engine::Routine ViewLoadingScreen::FadeInRoutine() {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += engine::Time::DeltaTime();
        if (engine::ui::CanvasGroup* group = loadingScreen.Get()) group->SetAlpha(1.0f - elapsed / duration);
        co_await engine::WaitForEndOfFrame{};
    }
    // Switched off before the event, so listeners find the screen already gone.
    if (engine::ui::CanvasGroup* group = loadingScreen.Get()) group->GetObject().SetActive(false);
    OnLoadingScreenFadedIn.Invoke();
}
