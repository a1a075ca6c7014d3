#pragma once
#include <array>
#include <optional>
#include <vector>

// The racoon room without the scene: which towers can be used, what each solved ball puzzle draws
// and unlocks, when the statue breaks, and how far the slider tilts the gears.
class RacoonRoom {
public:
    static constexpr int NumberOfPuzzles = 3;
    static constexpr float DefaultMinRotation = -35.0f;
    static constexpr float DefaultMaxRotation = 35.0f;

    // The gears' angle for a slider at `slider` (none when there is no slider: held level).
    static float GearAngle(float minRotation, float maxRotation, std::optional<float> slider, bool backwards);

    // A visit to a room whose statue broke before finds every tower solved and shut.
    explicit RacoonRoom(bool statueDestroyed);

    bool TowerUsable(int index) const;
    bool PuzzleDone(int index) const;
    bool StatueDestroyed() const { return statueDestroyed; }

    struct Solve {
        std::vector<int> lines; // the floor lines to draw
        bool unlockOthers = false;
        bool breakStatue = false;
    };
    // Ball puzzle `index` solved: an index outside the room, or a tower that cannot be used,
    // changes nothing.
    Solve Solved(int index);

private:
    static bool Valid(int index) { return index >= 0 && index < NumberOfPuzzles; }

    std::array<bool, NumberOfPuzzles> done{};
    std::array<bool, NumberOfPuzzles> usable{};
    bool statueDestroyed;
};
