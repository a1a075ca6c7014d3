#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <string_view>

namespace engine {
class Object;
}
class SavePuzzleController;

// The toucan room: taking the star at the end records the beach star on the map, marks the room
// solved and its reward taken, and after a short celebration sends Zad to the beach.
class TucanPuzzleController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "tucanpuzzle";
    static constexpr std::string_view FanfareSound = "LV_Fanfarria_8";
    static constexpr const char* BeachScene = "000_Beach";
    static constexpr float ArrivalX = 71.3f;
    static constexpr float ArrivalY = -12.7f;

    engine::Ref<SavePuzzleController> savePuzzleController;
    engine::Ref<engine::Object> Star;
    engine::Ref<engine::Object> Coin;

    void EndPuzzleAndTeleport();

protected:
    void OnStart() override;

private:
    engine::Routine EndSequence();

    HeroHold hold{HeroKey};
    engine::RoutineSlot ending;
};
