#pragma once
#include "engine/core/Vector2.h"
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

enum class SidesDuckPuzzle : std::int32_t { LEFT, RIGHT, DOWN, UP };

// The duck maze without the scene: the room's exits in an authored order lead on, any other exit
// sends the player back to the start; once every exit of the order is taken the maze is solved and
// its exits change nothing more.
class DuckMaze {
public:
    enum class Step { Solved, Advanced, Wrong };
    struct Box {
        engine::Vector2 min, max;
    };

    // The offsets from an exit's marker within which a lily ends its drift towards that exit.
    static Box DriftOffset(SidesDuckPuzzle side);

    explicit DuckMaze(std::vector<SidesDuckPuzzle> order = {}) : dirToCompletePuzzle(std::move(order)) {}

    // An exit taken; decided at once.
    Step Exit(SidesDuckPuzzle side);
    void Restart() { currentRoom = 0; }
    void ShowSolved() { currentRoom = static_cast<int>(dirToCompletePuzzle.size()); }

    bool Complete() const { return currentRoom >= static_cast<int>(dirToCompletePuzzle.size()); }
    // The exit that leads on from here; none once solved.
    std::optional<SidesDuckPuzzle> Hint() const;
    int CurrentRoom() const { return currentRoom; }
    // Steps 1 to n - 1 show the door back down and hide the gate out; step 0 and the end the reverse.
    bool DownDoorShown() const { return currentRoom > 0 && !Complete(); }

private:
    std::vector<SidesDuckPuzzle> dirToCompletePuzzle;
    int currentRoom = 0;
};
