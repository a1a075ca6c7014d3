#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/save/TowerQuestSaveData.h"
#include "foundation/ui/WindowSession.h"
#include <memory>
#include <string_view>

namespace engine {
class Object;
}
class GameData;
class PuzzleCombinationsLogic;

// The key chest's rune lock, seen under its own camera: the winning runes mark the room's record
// done and show the key. It keeps a tower record of its own, and the action button closes the view.
class Puzzle2GameActions final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "puzzle2actions";
    static constexpr std::string_view QuestName = "KeyPuzzle";
    static constexpr float SolvedPause = 1.0f;
    static constexpr float LockCameraPause = 0.3f;
    static constexpr float KeyPause = 1.0f;
    static constexpr float CelebratePause = 1.5f;

    int RoomIndex = 0;
    engine::Ref<PuzzleCombinationsLogic> puzzle;
    engine::Ref<engine::Object> puzzleContainer;
    engine::Ref<engine::Object> canvasBlocker;
    engine::Ref<engine::Object> puzzleCamera;
    engine::Ref<engine::Object> keyCamera;
    engine::Ref<engine::Object> winCamera;
    std::shared_ptr<GameData> gameData;
    engine::Ref<engine::Object> key;
    TowerQuestSaveData tSaveData;
    bool chestKeyReleased = false; // read from the record at the scene's start only

    void ShowPuzzle();
    void HidePuzzle();
    void OnPuzzleCompleted();
    bool IsShowing() const { return showing; }

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine CompleteQuest();
    engine::Event<>* ActionButton() const;

    WindowSession session{HeroKey};
    engine::Subscription completed;
    engine::RoutineSlot completeRoutine;
    bool showing = false;
};
