#pragma once
#include "engine/core/Component.h"
#include <functional>

namespace engine::ui {
class Button;
}

// Gives the highlight and the bounce to the buttons windows make under this object while the game
// runs (recipes, languages, list entries), which no scene builder saw: every few tenths of a second
// of real time it looks over the shown buttons below it and hands each one without looks to `give`.
class ButtonLooksKeeper final : public engine::Component {
public:
    static constexpr float IntervalSeconds = 0.25f;

    std::function<void(engine::ui::Button&)> give;

    // One look over the shown buttons below now; how many were given their looks.
    int GiveNewButtons();

protected:
    void OnLateFrame() override;

private:
    double nextLook = 0.0;
};
