#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class WindowManager;

// The back key on the title menu: closes the language window, else the options window, else opens
// or closes the exit window.
class MainMenuAndroidBackButtonController final : public engine::Component {
public:
    engine::Ref<WindowManager> exitWindow;
    engine::Ref<WindowManager> languageWindow;
    engine::Ref<WindowManager> optionsWindow;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void BackPressed();

    engine::Subscription back; // from creation to destruction
};
