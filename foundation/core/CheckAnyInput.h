#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AsyncOperation;
class Object;
} // namespace engine
namespace engine::ui {
class Text;
}
class TweenUtilities;

// The loading splash: loads the title in the background with its activation held back and shows
// the percentage until the title takes over. While it shows, no menu opens over it: a window would
// stop the clock the load waits on.
class CheckAnyInput final : public engine::Component {
public:
    static constexpr const char* TitleScene = "000_CinematicMenu";
    static constexpr std::string_view HeroKey = "loadingsplash";
    // The platform stops a held load here; the title is let in from this point.
    static constexpr float ActivationProgress = 0.9f;

    engine::Ref<TweenUtilities> textPressAnyKey;
    engine::Ref<engine::ui::Text> loadingText;
    engine::Ref<engine::Object> zadLoading;
    bool anyInputReceived = false; // not used
    float startDelay = 1.0f;       // game seconds before the load starts

    // Nothing in the game calls it: loads the title next to the loaded scenes.
    void ChangeScene();

    // "Loading: N%": whole percentages cut down, never above 90 nor below 0.
    static std::string LoadingLabel(float progress);

protected:
    void OnStart() override;

private:
    engine::Routine LoadingSequence();

    std::shared_ptr<engine::AsyncOperation> loading;
    HeroHold menusShut{HeroKey}; // given back when the title replaces the splash
};
