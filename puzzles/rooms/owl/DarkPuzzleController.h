#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include "puzzles/rooms/owl/MaskRadius.h"
#include "puzzles/rooms/shared/OwnRoomRecord.h"
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}
class CageItemPuzzles;
class GameData;
class LeverController;
class MaskController;
class ZadFaries;

// The owl statue's dark room: Zad's light grows near the fireflies' lights and shrinks away from
// them, his fairies going out one by one; once every lever is pulled the room is solved and the
// caged reward comes down. Keeps its own floor record. The light and the fairies belong to the
// room: they are parked and removed when it goes.
class DarkPuzzleController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "darkpuzzlecontroller";
    static constexpr const char* Label = "OwlQuest";
    static constexpr const char* Tag = "PuzzleController";

    int RoomIndex = 0;
    engine::Ref<MaskController> mask;
    engine::Ref<MaskController> Fairies;
    engine::Ref<ZadFaries> zadFairies;
    float growTimer = 1.0f;
    float shinkTimer = 1.0f;
    float RadioLight = 5.0f;
    engine::AnimationCurve TimeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    std::vector<engine::Ref<LeverController>> levelLevers;
    std::shared_ptr<GameData> gameData;
    bool ItemPicket = false;
    bool QwlStatueDestroyed = false;
    engine::Ref<CageItemPuzzles> cagePuzzle;
    engine::Ref<engine::Object> KeyItem;
    engine::Ref<engine::Object> Coin;
    TowerQuestSaveData tSaveData;
    bool explotedStatue = false;

    void GrowkMask();
    void ShrinkMask();
    // Starts one change with the bounds already set, beside any running one.
    void ScaleToTarget(MaskController* ignored, bool shrink);
    void checkAllLevers();
    void testCinematic();
    void saveItemColected();

    float CurrentRadius() const;
    const MaskRadius& Change() const { return change; }

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnDeactivate() override;

private:
    engine::Routine Changing(bool shrink);
    engine::Routine BreackStatue();

    MaskRadius change;
    HeroHold hold{HeroKey};
    engine::RoutineSlot routine;
    engine::RoutineSlot statue;
};
