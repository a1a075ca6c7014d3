#pragma once

// The crow room's floor: the starting floor until the first colour trigger, then red or green. A
// trigger of one colour leaves the floor in the other one, with that colour's barriers up.
class CrowFloor final {
public:
    enum class Colour { Red = 0, Green = 1 };
    enum class State { Starting, Red, Green, Finished };

    // What each colour's pieces show after a change.
    struct Look {
        bool redTiles, redClosedEyes, redOpenEyes, greenTiles, greenClosedEyes, greenOpenEyes;
        bool redColiders, greenColiders, cornerRed, cornerGreen;
        const char* sound;
    };
    static Look After(Colour trigger);

    State state = State::Starting;

    void Change(Colour trigger) {
        if (state != State::Finished) state = trigger == Colour::Red ? State::Green : State::Red;
    }
    void Finish() { state = State::Finished; }
};
