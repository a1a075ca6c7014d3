#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include "tower/rooms/PuzzleRoomRules.h"
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Object;
}
class CageItemPuzzles;
class GameData;
class SavePuzzleController;

// A room's reward: restores the room from its record as it starts, and once the room is solved runs
// the reward sequence (record marked solved, fanfare, the hero held under the room's key, the item or
// the coin shown, the cage lowered and opened, the hero given back).
class PuzzleRewardController final : public engine::Component {
public:
    static constexpr std::string_view FanfareSound = "LV_Fanfarria_8";

    engine::Ref<SavePuzzleController> savePuzzleController;
    engine::Ref<CageItemPuzzles> cage;
    engine::Ref<engine::Object> itemObject;      // the reward's pick-up
    engine::Ref<engine::Object> coinObject;      // shown instead when the reward was taken before
    engine::Ref<engine::Object> highlightCamera; // over the reward while it is paid; may be none
    std::shared_ptr<GameData> gameData;
    std::string heroKey = "puzzlerewardcontroller"; // the room's own key
    float rewardPause = 1.0f;                       // from the solve to the reward shown
    float releasePause = 0.5f; // from the cage's start to the room's camera off and the hero free

    engine::Event<> OnRestoredSolved; // put the room's pieces in their solved state
    engine::Event<> OnRewardShown;

    // Bound by the scene to what solves the room. A room already solved in this visit ignores it.
    void PuzzleSolved();

    bool IsSolved() const { return solved; }
    PuzzleRoomRules::RoomStart Started() const { return started; }

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine RewardSequence();

    bool solved = false;
    PuzzleRoomRules::RoomStart started = PuzzleRoomRules::RoomStart::PlayFromStart;
    HeroHold hold;
    engine::RoutineSlot reward;
};
