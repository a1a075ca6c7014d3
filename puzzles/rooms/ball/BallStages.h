#pragma once

// The stages of the multi-stage ball room: which one shows, when a change may start, and what the
// end of a change pays out. The last stage is the solved room; one past it shows the chest.
class BallStages {
public:
    struct AfterChange {
        int shown = -1; // -1: no stage
        bool solved = false;
        bool chest = false;
    };

    explicit BallStages(int count = 0, int current = 0) : count(count), current(current) {}

    int Count() const { return count; }
    int Current() const { return current; }
    int Last() const { return count - 1; }
    bool Changing() const { return changing; }

    // A solved room comes back on its last stage; otherwise on the scene's stage.
    int Restore(bool solvedWithItemCaged);
    // Whether a change starts (the index grown unless it already equals the count).
    bool Next();
    AfterChange FinishChange();

private:
    int count = 0;
    int current = 0;
    bool changing = false;
};

// One frame of a fog picture's fade: towards the target by the frame time, landing on it exactly.
float FogStep(float alpha, float target, float frameTime);
