#pragma once
#include "foundation/core/KeyHold.h"
#include <string_view>

class PlayerController;

// The hold on the hero himself: a KeyHold that takes the PlayerController, or his single instance.
class HeroHold : public KeyHold {
public:
    explicit HeroHold(std::string_view key = {}) : KeyHold(key) {}
    // A hero reached through his face.
    using KeyHold::Hold;
    using KeyHold::TakeOver;

    void Hold(PlayerController* hero);
    // The hero's single instance.
    void Hold();
    void Hold(PlayerController* hero, std::string_view newKey);
    // The hero's single instance, under another key.
    void Hold(std::string_view newKey);
    void TakeOver(PlayerController* hero);
    // From the hero's single instance.
    void TakeOver();
};
