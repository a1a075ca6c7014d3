#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class CanvasGroup;
}

// The loading screen that follows the scene switcher. Its words are the reverse of the fader's:
// FadeOut brings the screen up, FadeIn takes it away. Steps at the end of drawn frames.
class ViewLoadingScreen final : public engine::Component {
public:
    static inline engine::Event<> OnLoadingScreenFadedIn;  // cleared after a load
    static inline engine::Event<> OnLoadingScreenFadedOut; // covering at the start of a change

    engine::Ref<engine::ui::CanvasGroup> loadingScreen;
    float duration = 1.0f;

    void FadeOut();
    void FadeIn();

protected:
    void OnCreate() override;

private:
    engine::Routine FadeOutRoutine();
    engine::Routine FadeInRoutine();

    engine::Subscription sceneChangedToken;
    engine::Subscription sceneLoadedToken;
};
