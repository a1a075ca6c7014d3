#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <string>
#include <vector>

namespace engine::ui {
class Text;
}

// A developer overlay of the keys that hold the hero, one a line. Shown in development builds
// only: a player's build never switches it on, not even by the hidden taps.
class DisplayCurrentPlayerActionCalls final : public engine::Component {
public:
    engine::Ref<engine::ui::Text> label; // the overlay's text, over the screen's upper left

    void Toggle();
    static std::string Describe(const std::vector<std::string>& keys);

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnLateFrame() override;
};
