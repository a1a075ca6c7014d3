#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <memory>

class GameData;
class InputController;
class Puzzle1Logic;

// The sliding picture shown over a story room: a dark backdrop, the board under its own camera
// and a pointer. Solving it plays the fanfare and, a second later, tells the story room and closes.
class Puzzle1GameActions final : public engine::Component {
public:
    static constexpr const char* HoldKey = "puzzle1actions";
    static constexpr float CloseGuardSeconds = 0.5f;
    static constexpr float SolvedPause = 1.0f;

    engine::Event<> PuzzleCompleted;
    engine::Ref<Puzzle1Logic> puzzle;
    engine::Ref<engine::Object> puzzleContainer;
    engine::Ref<engine::Object> darkScreen;
    engine::Ref<engine::Object> focusCamera;
    engine::Ref<engine::Object> puzzlePointer;
    std::shared_ptr<GameData> gameData;
    bool showingPuzzle = false;
    bool puzzleCompleted = false;
    bool isOpening = false;

    void ShowPuzzle();
    void HidePuzzle();
    void ExternallyComplete();
    void OnPuzzleCompleted();
    bool IsHoldingHero() const { return hold.IsHeld(); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine waitForClose();
    engine::Routine WaitToHide();
    void ShowParts(bool shown);
    InputController* Input() const;

    HeroHold hold{HoldKey};
    engine::Subscription solvedListen;
    engine::Subscription closeListen;
};
