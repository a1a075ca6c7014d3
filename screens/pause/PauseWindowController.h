#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/ui/WindowSession.h"
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AudioMixer;
}
class WindowManager;

// The pause menu: opens and closes the pause panel with the hero held and game time stopped from
// the end of the opening frame, and leads back to the title through the reset scene. The pause
// input toggles it; the close-window input (Escape in menus) closes it.
class PauseWindowController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "pausewindow";
    static constexpr float SubscribeDelaySeconds = 0.5f;

    std::shared_ptr<engine::AudioMixer> mixer; // exposes "MusicVolume" and "SfxVolume"
    engine::Ref<WindowManager> window;         // the pause panel; may be none
    std::string resetSceneName = "000_iniScene";
    bool isItPaused = false;
    // Set once time has stopped, at the end of the frame the menu opened in.
    bool canCloseWindow = false;

    // The pause input: closes the menu when it is open or the hero is interacting, else opens it.
    void ButtonPressed();
    void OpenWindowPause();
    // Closes the menu when allowed; refused in the frame it opened.
    void CloseWindowPause();
    void GoToMenu();

protected:
    // The inputs reach the menu only while its object is shown: the hub hides it to refuse.
    void OnActivate() override;
    void OnDestroy() override;

private:
    engine::Routine SubscribeLater();
    engine::Routine StopTime();

    engine::Subscription pauseInput;       // ActionPause of the input hub
    engine::Subscription closeWindowInput; // ActionCloseWindow of the input hub
    engine::RoutineSlot subscribing;
    engine::RoutineSlot stopTimeRoutine;
    WindowSession session{HeroKey};
};
