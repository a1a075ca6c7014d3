#pragma once
#include <array>
#include <optional>

// The mouse maze without the scene: which cheese pieces still lie in the maze for a count of
// pieces found, when the count finishes the room, and what the finish pays.
class MouseMaze {
public:
    static constexpr int PiecesToFinish = 3;

    enum class Payout {
        Nothing,    // fewer than three pieces in the bag
        LowerCage,  // solved on an earlier visit: the cage comes down over the coin
        GiveCheese, // the pieces become one whole cheese
        BagRefuses, // no room for the cheese: the pieces stay and the finish may be tried again
    };

    MouseMaze() = delete;

    // Shown flags of the first, second and third piece; none for a count outside 0 to 3, which
    // leaves the pieces as they are.
    static std::optional<std::array<bool, 3>> PiecesShown(int found);
    // A piece found: the new count, and whether it starts the finish.
    static bool FinishesAt(int found) { return found > PiecesToFinish - 1; }
    // What the finish does with `piecesHeld` in the bag; `cheeseFits` is whether the bag can take
    // the whole cheese once the pieces are gone.
    static Payout Decide(int piecesHeld, bool solvedBefore, bool cheeseFits);
};
