#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/ui/WindowSession.h"
#include <string_view>

class WindowManager;

// The lost-book reading window, as far as the hub opens it: one book at a time, the HUD buttons
// hidden and the hero held while it reads; he is freed a moment after it closes.
class HanzoBooksWindowController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "hanzobookswindow";

    engine::Ref<WindowManager> window; // may be none
    float releaseDelay = 0.2f;         // game seconds from the close to the hero's release
    bool isItOpen = false;
    int currentBookID = -1;

    void OpenWindow(int bookID);
    void CloseWindow();

protected:
    // The delayed release dies with the object's routines, so it is done here at once.
    void OnDeactivate() override;

private:
    engine::Routine ReleaseLater();

    WindowSession session{HeroKey};
    engine::RoutineSlot release;
};
