#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/ui/WindowSession.h"
#include <string_view>

class WindowManager;

// The flower store's catalogue: every plant with the days it takes to grow, on the journal's
// flower-store page. It holds the hero while open and a moment after it closes.
class FlowersStoreUIController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "flowersstore";
    static constexpr float ReleaseDelay = 0.5f;

    engine::Ref<WindowManager> window; // may be none
    bool isItOpen = false;

    // Opens on the first page.
    void OpenWindow();
    void CloseWindow();

protected:
    void OnDeactivate() override;

private:
    engine::Routine ReleaseLater();

    WindowSession session{HeroKey};
    engine::RoutineHandle release;
};
