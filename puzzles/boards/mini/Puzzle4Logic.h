#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "puzzles/boards/mini/MemorySequenceRules.h"
#include <string>
#include <vector>

namespace engine::ui {
class Text;
}

// The memory-sequence board: its children are its four buttons. Each stage flashes a new sequence,
// which the player presses back within the turn's time.
class Puzzle4Logic final : public engine::Component {
public:
    static Puzzle4Logic* obj;
    static constexpr float FlashPause = 0.4f;
    static constexpr int TurnCountFrom = 10;

    std::string shineAnimation = "Shine";
    int difficultyNumber = 0;
    int challengeValue = 1;
    int actualTouch = 0;
    int sequencesLimit = 0;
    int actualchallenge = 0;
    std::vector<int> options;
    engine::Ref<engine::ui::Text> messageText;
    engine::Ref<engine::ui::Text> winLoseGame;
    // For the room around the board.
    engine::Event<> Won;
    engine::Event<> Lost;

    // The start button's release: the start sequence runs.
    void BeginGame();
    // A button released during a turn.
    void Pressed(int tokenId);
    void SetValuesDifficulty();
    void CorrectPuzzle();
    void GameOver();
    void Winner();
    void DisableColliders();
    bool IsPlayerTurn() const { return rules.GetState() == MemorySequenceRules::State::PlayerTurn; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Routine StartGame();
    engine::Routine ReadytoPlay();
    engine::Routine PlayerTurn();
    void SetColliders(bool on);
    void Say(const engine::Ref<engine::ui::Text>& text, const std::string& what);

    MemorySequenceRules rules{0, 1};
    engine::RoutineSlot sequence;
};
