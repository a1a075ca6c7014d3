#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "puzzles/boards/mini/RotationBoardRules.h"
#include <vector>

namespace engine::ui {
class Text;
}
class Puzzle3Block;

// The timed rotation board: its children are its pieces; every rotatable one must stand at a right
// angle before the countdown ends.
class Puzzle3Logic final : public engine::Component {
public:
    static Puzzle3Logic* obj;
    static constexpr const char* LostText = "Perdiste";

    bool victory = false;
    int rand = 0;
    int tokenNumber = 0;
    int initialTimer = 30;
    engine::Ref<engine::ui::Text> timerText;
    engine::Ref<engine::Object> winnerText;
    // For the room around the board: raised once when it is won or lost.
    engine::Event<> Won;
    engine::Event<> Lost;

    void StartGame();
    void CheckWinner();
    void LoseGame();
    void ActivateWinner();

    // A piece's quarter turn, through the board's rules; false when it may not turn.
    bool Turn(Puzzle3Block& piece);
    bool CheckAfterTurn(Puzzle3Block& piece);
    RotationBoardRules::State State() const { return rules.GetState(); }

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDestroy() override;

private:
    engine::Routine Countdown();
    int IndexOf(const Puzzle3Block& piece) const;
    void ShowTime();
    void SwitchPiecesOff();

    RotationBoardRules rules{{}, 0};
    engine::RoutineSlot countdown;
};
