#pragma once
#include <array>

// What the beams of Sue's room do to a statue, free of the scene: which colours touch it, whether
// it has the mix it wants, and the colour its orb shows.
class SueBeams {
public:
    enum class ColorLight { Red = 0, Blue = 1, Yellow = 2, Blue2 = 3, Red2 = 4 };
    enum class LightsToActivate {
        OnlyBlue = 0,
        OnlyRed = 1,
        RedAndBlue = 2,
        RedAndYellow = 3,
        OnlyBlue2 = 4,
        OnlyRed2 = 5
    };

    struct Touching {
        bool red = false;
        bool blue = false;
        bool yellow = false;
        bool red2 = false;
        bool blue2 = false;
    };
    struct Rgba {
        float r, g, b, a;
        bool operator==(const Rgba&) const = default;
    };

    static bool Satisfied(LightsToActivate wish, Touching touching);
    static Rgba OrbColour(Touching touching);

    // Beams are counted per colour: two beams of one colour on a statue, one turned away, still
    // leave that colour touching it. An exit with none counted is ignored.
    void Enter(ColorLight colour);
    void Exit(ColorLight colour);
    int Count(ColorLight colour) const;
    Touching Now() const;

private:
    std::array<int, 5> counts{};
};

// The three parts of the room: each of the first two doors follows its statue, and the last part
// completes once per visit.
class SueParts {
public:
    enum class DoorChange { None, Open, Close };

    // The door opens when its statue is satisfied and closes when it is not; a report that changes
    // nothing moves nothing.
    static DoorChange Follow(bool statueActive, bool& doorOpen);
    // True on the first check that finds every statue of the last part satisfied.
    bool TakeCompletion(bool allActive);
    bool Completed() const { return alreadyCompleted; }

private:
    bool alreadyCompleted = false;
};
