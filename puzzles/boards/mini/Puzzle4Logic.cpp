/*
 * Runs the memory game as a chain of routines kept in `sequence`: the intro, then for each stage
 * the flashes and the player's timed turn. MemorySequenceRules makes the sequence and judges the
 * presses; this class shows the outcome and moves to the next stage. Pressed interrupts the timed
 * turn, so it must stop `sequence` before a result is handled or a new stage starts.
 */
#include "puzzles/boards/mini/Puzzle4Logic.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Text.h"
#include "puzzles/boards/mini/Puzzle4Block.h"

Puzzle4Logic* Puzzle4Logic::obj = nullptr;

void Puzzle4Logic::OnCreate() {
    obj = this;
}

void Puzzle4Logic::OnDestroy() {
    if (obj == this) obj = nullptr;
}

void Puzzle4Logic::Say(const engine::Ref<engine::ui::Text>& text, const std::string& what) {
    if (!text) return;
    text->text = what;
    // The text's object may have been hidden after an earlier message, so it is switched on again.
    text->GetObject().SetActive(true);
}

void Puzzle4Logic::BeginGame() {
    sequence = StartRoutine(StartGame());
}

engine::Routine Puzzle4Logic::StartGame() {
    actualchallenge = 0;
    // Fresh rules drop the progress of an earlier game, in step with actualchallenge going back to
    // 0.
    rules = MemorySequenceRules(difficultyNumber, challengeValue);
    rules.Start();
    co_await engine::WaitForSeconds{0.2f};
    Say(messageText, "Ready");
    co_await engine::WaitForSeconds{1.0f};
    Say(messageText, "Go");
    co_await engine::WaitForSeconds{1.0f};
    if (messageText) messageText->GetObject().SetActive(false);
    // Has to stay the last step, since it puts another routine into the slot that holds this one.
    SetValuesDifficulty();
}

void Puzzle4Logic::SetValuesDifficulty() {
    sequencesLimit = MemorySequenceRules::SequenceLength(difficultyNumber);
    sequence = StartRoutine(ReadytoPlay());
}

engine::Routine Puzzle4Logic::ReadytoPlay() {
    co_await engine::WaitForSeconds{0.5f};
    if (winLoseGame) winLoseGame->GetObject().SetActive(false);
    // With a challengeValue of 0 no stage is played and neither event is raised.
    if (actualchallenge >= challengeValue) co_return;
    co_await engine::WaitForSeconds{0.3f};
    options = rules.NewStage(engine::Random::Generator());
    for (int button : options) {
        if (button >= 0 && button < GetTransform().ChildCount())
            if (Puzzle4Block* block =
                    GetTransform().GetChild(button)->GetObject().GetComponent<Puzzle4Block>())
                block->Shine();
        // The pause also follows the last flash, so the turn begins 0.4 seconds after it.
        co_await engine::WaitForSeconds{FlashPause};
    }
    co_await PlayerTurn();
}

engine::Routine Puzzle4Logic::PlayerTurn() {
    actualTouch = 0;
    // The rules enter the turn before the colliders go on, so they are ready for the first press.
    rules.BeginTurn();
    SetColliders(true);
    // Counts 10 down to 0 inclusive with a second after each number, which gives the player 11
    // seconds.
    for (int shown = TurnCountFrom; shown >= 0; --shown) {
        Say(winLoseGame, std::to_string(shown));
        co_await engine::WaitForSeconds{1.0f};
    }
    rules.TimeUp();
    GameOver();
}

void Puzzle4Logic::Pressed(int tokenId) {
    const MemorySequenceRules::Press press = rules.Pressed(tokenId);
    switch (press) {
    case MemorySequenceRules::Press::Ignored:
        return;
    case MemorySequenceRules::Press::Right:
        ++actualTouch;
        return;
    case MemorySequenceRules::Press::GameOver:
        // A countdown left running would reach TimeUp and report the loss again.
        sequence.Stop();
        GameOver();
        return;
    case MemorySequenceRules::Press::StageWon:
    // Both results share one path because CorrectPuzzle counts the stages itself and compares them
    // with the challengeValue the rules were built from.
    case MemorySequenceRules::Press::Victory:
        actualTouch = sequencesLimit;
        CorrectPuzzle();
        return;
    }
}

void Puzzle4Logic::CorrectPuzzle() {
    Say(winLoseGame, "Correct");
    sequence.Stop();
    DisableColliders();
    ++actualchallenge;
    // With a challengeValue of 3, the first two stages lead to ReadytoPlay and the third makes the
    // count 3 and wins.
    if (actualchallenge == challengeValue) {
        Winner();
        return;
    }
    sequence = StartRoutine(ReadytoPlay());
}

void Puzzle4Logic::GameOver() {
    DisableColliders();
    Say(winLoseGame, "Game Over");
    engine::Log::Info("Memory board lost");
    Lost.Invoke();
}

void Puzzle4Logic::Winner() {
    Say(winLoseGame, "Victory");
    engine::Log::Info("Memory board won");
    Won.Invoke();
}

void Puzzle4Logic::SetColliders(bool on) {
    for (engine::Transform* child : GetTransform().Children())
        if (engine::Collider2D* area = child->GetObject().GetComponent<engine::Collider2D>())
            area->SetEnabled(on);
}

void Puzzle4Logic::DisableColliders() {
    SetColliders(false);
}
