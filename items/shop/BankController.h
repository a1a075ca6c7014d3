#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/ui/WindowSession.h"
#include <string>
#include <string_view>

namespace engine::ui {
class Text;
}
class WindowManager;

// The bank, as far as the hub opens it: its options panel with the purse and the bank counters.
// Holds the hero and hides the pause button and the bag while open.
class BankController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "bankcontroller";

    engine::Ref<WindowManager> optionsWindow; // may be none
    engine::Ref<engine::ui::Text> bagCoinsText;
    engine::Ref<engine::ui::Text> bankCoinsText;
    bool isItOpen = false;

    void OpenBankWindow();
    void CloseWindow();

    // The purse counter: four digits once the carry limit reaches 1000, else two below 100 coins
    // and three from 100, always with leading zeros.
    static std::string PurseText(int coins, int bagLimit);

protected:
    void OnDeactivate() override { CloseWindow(); }

private:
    WindowSession session{HeroKey};
};
