#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include "puzzles/rooms/shared/OwnRoomRecord.h"
#include <memory>
#include <string_view>

namespace engine {
class Object;
}
class CageItemPuzzles;
class CatEyesController;
class GameData;

// The cat statue's room: beams turned by mirrors must open both of the statue's eyes at once; then
// the room is solved and the caged key comes down. While unsolved, each visit starts with a look at
// the statue closing its eyes. Keeps its own floor record.
class LaserRoomController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "laserroom";
    static constexpr const char* Label = "CatPuzzle";

    int RoomIndex = 0;
    engine::Ref<CatEyesController> LeftEye;
    engine::Ref<CatEyesController> RigthEye;
    std::shared_ptr<GameData> gameData;
    bool ItemPicket = false;
    engine::Ref<engine::Object> KeyItem;
    engine::Ref<engine::Object> Coin;
    TowerQuestSaveData tSaveData;
    bool CatStatueDestroyed = false;
    engine::Ref<engine::Object> cameraTutorial;
    engine::Ref<CageItemPuzzles> cagePuzzle;
    bool explotedStatue = false;

    void saveItemColected();
    void OpenWindowSigns();

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDeactivate() override;

private:
    engine::Routine Tutorial();
    engine::Routine Finishing();
    void ReleaseReward();

    HeroHold hold{HeroKey};
    engine::RoutineSlot sequence;
};
