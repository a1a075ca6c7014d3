#pragma once
#include "engine/core/Ref.h"

class PlayerController;

// One caller's hold on one of the hero's direct switches, his movement or his interaction: off while
// taken, on again when given back or when its owner goes, and given back once.
class HeroSwitchOff {
public:
    enum class Switch { Movement, Interaction };

    explicit HeroSwitchOff(Switch which) : which(which) {}
    ~HeroSwitchOff() { Give(); }
    HeroSwitchOff(const HeroSwitchOff&) = delete;
    HeroSwitchOff& operator=(const HeroSwitchOff&) = delete;

    // Switches it off on `hero` (nothing without one); taking it again switches it off again.
    void Take(PlayerController* hero);
    // On the hero's single instance.
    void Take();
    void Give();
    bool IsTaken() const { return hero.Get() != nullptr; }

private:
    Switch which;
    engine::Ref<PlayerController> hero;
};
