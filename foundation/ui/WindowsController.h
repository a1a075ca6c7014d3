#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <vector>

class WindowManager;

// The window stack of one screen: selects the "UI" action map while one of its windows is open,
// gives focus back to the open window latest in its own list order (not the one opened last),
// and hands the hero his "Player" map back 0.2 s after the last one closes.
class WindowsController final : public engine::Component {
public:
    // The group's windows in scene order; this order decides who regains focus.
    std::vector<engine::Ref<WindowManager>> windows;
    // The window that last received focus from the stack; none while the group is closed.
    engine::Ref<WindowManager> currentOpenWindow;

    float focusDelay = 0.1f; // waitForWindow windows are focused again after this
    float returnToPlayerDelay = 0.2f;

    void SetUpOpenWindow(WindowManager& windowToOpen);
    void SetUpCloseWindow();
    void UsingController();

    // Some window of the group other than `except` is open.
    bool AnyWindowOpen(const WindowManager* except = nullptr) const;

protected:
    void OnStart() override;

private:
    bool IsListed(const WindowManager& window) const;
    void SelectStartButon(WindowManager& window);
    engine::Routine SubscribeLater();
    engine::Routine FocusLater(engine::Ref<WindowManager> target, bool onlyUnderUIMap);
    engine::Routine ReturnToPlayerLater();
    void ReturnToPlayer();

    engine::Subscription controllerDetected;
    engine::RoutineSlot returnToPlayer; // an open stops it: the hero must not get his map under a window
};
