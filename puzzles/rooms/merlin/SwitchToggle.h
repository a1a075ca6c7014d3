#pragma once

// A floor switch that flips its walls each time someone steps onto it afresh: standing on it changes
// nothing, stepping off and on again flips them back.
class SwitchToggle final {
public:
    enum class Walls { Unchanged, Forward, Backward };

    bool isActivated = false;
    bool isPlayerOnSwitch = false;

    Walls Enter();
    void Exit() { isPlayerOnSwitch = false; }
};
