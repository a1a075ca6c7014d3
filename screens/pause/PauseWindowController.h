#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/ui/WindowSession.h"
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AudioMixer;
}
class WindowManager;

// The pause menu, as far as the hub and the title road use it: opens and closes the pause panel
// with the hero held and game time stopped, and leads back to the title through the reset scene.
class PauseWindowController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "pausewindow";

    std::shared_ptr<engine::AudioMixer> mixer; // exposes "MusicVolume" and "SfxVolume"
    engine::Ref<WindowManager> window;         // the pause panel; may be none
    std::string resetSceneName = "000_iniScene";
    bool isItPaused = false;

    // The pause input: closes the menu when it is open or the hero is interacting, else opens it.
    void ButtonPressed();
    void OpenWindowPause();
    void CloseWindowPause();
    void GoToMenu();

protected:
    // The pause input reaches the menu only while its object is shown: the hub hides it to refuse.
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void ClosePanel();

    engine::Subscription pauseInput; // ActionPause of the input hub
    WindowSession session{HeroKey};
};
