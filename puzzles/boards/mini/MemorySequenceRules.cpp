/*
 * Steps a sequence game through its states: NewStage fills the sequence, BeginTurn opens the
 * input, and Pressed or TimeUp ends the turn. Presses count only during PlayerTurn.
 */
#include "puzzles/boards/mini/MemorySequenceRules.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

int MemorySequenceRules::SequenceLength(int level) {
    if (level == 0) return 3;
    if (level == 1) return 5;
    return 7;
}

void MemorySequenceRules::Start() {
    won = 0;
    touched = 0;
    sequence.clear();
    // With no stages to play the game is won at once.
    state = stages > 0 ? State::Showing : State::Won;
}

const std::vector<int>& MemorySequenceRules::NewStage(engine::Rng& random) {
    sequence.clear();
    for (int i = 0; i < Length(); ++i)
        sequence.push_back(random.Range(0, Buttons));
    state = State::Showing;
    return sequence;
}

void MemorySequenceRules::BeginTurn() {
    touched = 0;
    state = State::PlayerTurn;
}

MemorySequenceRules::Press MemorySequenceRules::Pressed(int button) {
    if (state != State::PlayerTurn) return Press::Ignored;
    if (touched >= static_cast<int>(sequence.size())) {
        engine::Log::Error("Memory board pressed past its sequence");
        return Press::Ignored;
    }
    if (sequence[static_cast<std::size_t>(touched)] != button) {
        state = State::Lost;
        return Press::GameOver;
    }
    // For a length of 3, the first two right presses return Right and the third wins the stage.
    // Input then stays closed until the next BeginTurn.
    if (++touched < Length()) return Press::Right;
    if (++won >= stages) {
        state = State::Won;
        return Press::Victory;
    }
    state = State::Showing;
    return Press::StageWon;
}

void MemorySequenceRules::TimeUp() {
    if (state == State::PlayerTurn) state = State::Lost;
}
