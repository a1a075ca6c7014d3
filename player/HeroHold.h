#pragma once
#include "engine/core/Ref.h"
#include <string>
#include <string_view>

class PlayerController;

// One feature's hold on the hero under its own blocker key. It remembers which hero it holds, so the
// release reaches him whichever path ends the sequence, and releasing twice is harmless.
class HeroHold {
public:
    explicit HeroHold(std::string_view key) : key(key) {}

    const std::string& Key() const { return key; }
    bool IsHeld() const;

    // Nothing without a hero.
    void Hold(PlayerController* hero);
    void Release();

private:
    std::string key;
    engine::Ref<PlayerController> hero;
};
