#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <vector>

namespace engine::ui {
class Text;
}

class CloseUIWindow;
class TweenUtilities;
class WindowsController;

// Wraps one window: shows and hides its panel with the panel's tweens, hides the main HUD and
// stops the clock while it is open, and hands focus to its first control (again whenever a
// gamepad becomes active).
class WindowManager final : public engine::Component {
public:
    engine::Ref<engine::ui::Text> versionMainMenuText; // receives the version string on start
    bool stayActive = false;                           // the panel keeps the active state the scene gave it
    bool isItMainMenu = false;          // a title-menu panel: open from start, no sound, no tweens
    bool isEraseData = false;           // closing keeps the current action map
    bool waitForWindow = false;         // the stack focuses the controls again 0.1 s after opening
    engine::Ref<TweenUtilities> window; // the panel; required
    bool isItOpen = false;
    engine::Ref<engine::Object> StartButon;              // focused on open; windows may change it
    std::vector<engine::Ref<engine::Object>> MenuButons; // switched by ActivateButons/DeactivateButons
    engine::Ref<CloseUIWindow> closedWindow;             // armed on every open

    // The stack that owns the window, set by the stack on its start; none for a lone window.
    WindowsController* Controller() const { return controller.Get(); }
    void Controller(WindowsController* value);
    // Another window of its stack is open; false for a lone window.
    bool SiblingOpen() const;

    void OpenWindow();
    void CloseWindow();
    void SetSelectedObject();
    void ActivateButons();
    void DeactivateButons();

protected:
    void OnStart() override;

private:
    void SetButonsInteractable(bool interactable);
    void FollowGamepad();

    engine::Ref<WindowsController> controller;
    engine::Subscription gamepadActive; // held from open to close: at most one per window
};
