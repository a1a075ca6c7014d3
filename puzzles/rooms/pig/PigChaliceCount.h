#pragma once

// The pig room's count of burning bowls. It starts at one, whatever the bowls show, because the
// room's scenes are laid out with one bowl already lit; the room is solved once the count reaches
// the number of bowls.
class PigChaliceCount final {
public:
    explicit PigChaliceCount(int chalices = 0) : chalices(chalices) {}

    int totalChalicesOn = 1;

    // A bowl lit: true when the room is now solved.
    bool TurnedOn() {
        ++totalChalicesOn;
        return Solved();
    }
    void TurnedOff() { --totalChalicesOn; }
    bool Solved() const { return totalChalicesOn >= chalices; }
    int Chalices() const { return chalices; }

private:
    int chalices = 0;
};
