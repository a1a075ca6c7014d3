#pragma once
#include "engine/core/Ref.h"
#include <string>
#include <string_view>

class PlayerController;

// One feature's hold on the hero under its own blocker key. It remembers which hero it holds, so the
// release reaches him whichever path ends the sequence; releasing twice is harmless, and the hold
// is given back when its owner goes, so no path out can leave the key held.
class HeroHold {
public:
    explicit HeroHold(std::string_view key = {}) : key(key) {}
    ~HeroHold() { Release(); }
    HeroHold(const HeroHold&) = delete;
    HeroHold& operator=(const HeroHold&) = delete;

    const std::string& Key() const { return key; }
    bool IsHeld() const;

    // Nothing without a hero. Holding another hero first lets the previous one go.
    void Hold(PlayerController* hero);
    // The hero's single instance.
    void Hold();
    // Under another key: a hold under the old key is given back first.
    void Hold(PlayerController* hero, std::string_view newKey);
    void Release();

private:
    std::string key;
    engine::Ref<PlayerController> hero;
};
