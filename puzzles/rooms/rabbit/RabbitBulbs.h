#pragma once

// Which of the rabbit room's four bulbs burn, the door between the chambers that follows the first
// two, and the solve the last two bring, free of the scene.
class RabbitBulbs {
public:
    enum class Bulb { FirstLeft, FirstRight, SecondLeft, SecondRight, None };
    enum class DoorChange { None, Open, Close };

    void Set(Bulb bulb, bool lit);
    bool Lit(Bulb bulb) const;
    bool DoorOpen() const { return isDoorActive; }
    // The door is open exactly while both first-chamber bulbs burn; says what to do to get there.
    DoorChange DoorRule();
    bool SecondChamberLit() const { return Lit(Bulb::SecondLeft) && Lit(Bulb::SecondRight); }
    // True once per visit, on the first completion test that finds the second chamber lit: an item
    // lying on a switch repeats the test every physics step, and the reward must come only once.
    bool TakeSolve();
    bool Solved() const { return solved; }

private:
    bool lit[4] = {false, false, false, false};
    bool isDoorActive = false;
    bool solved = false;
};
