#pragma once
#include <vector>

namespace engine {
class Rng;
}

// The memory-sequence board: each stage flashes a random sequence over four buttons, which the
// player presses back in order within the turn's time.
class MemorySequenceRules {
public:
    enum class Press { Ignored, Right, StageWon, Victory, GameOver };
    enum class State { Idle, Showing, PlayerTurn, Won, Lost };
    static constexpr int Buttons = 4;
    static constexpr int TurnSeconds = 11;

    MemorySequenceRules(int difficulty, int stages) : difficulty(difficulty), stages(stages) {}

    static int SequenceLength(int difficulty);
    // The start button: stages won back to 0.
    void Start();
    // A new sequence for the stage about to be shown.
    const std::vector<int>& NewStage(engine::Rng& random);
    void BeginTurn();
    Press Pressed(int button);
    // The turn's time ran out.
    void TimeUp();

    State GetState() const { return state; }
    int StagesWon() const { return won; }
    int Stages() const { return stages; }
    int Length() const { return SequenceLength(difficulty); }
    const std::vector<int>& Sequence() const { return sequence; }

private:
    int difficulty;
    int stages;
    int won = 0;
    int touched = 0;
    std::vector<int> sequence;
    State state = State::Idle;
};
