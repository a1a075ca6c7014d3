#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "foundation/core/Enums.h"
#include "player/HeroHold.h"
#include "puzzles/rooms/helena/JumpFlight.h"
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
} // namespace engine
class SavePuzzleController;

// Helena's room, crossed by jumping: spring pads throw Zad 6 or 13 units along a curve, growing as he
// flies and without control; a gap puts him back at his section's checkpoint.
class HelenaPuzzleController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "helenapuzzle";
    static constexpr std::string_view SpringSound = "LV_03_TOWER_JUMP_SPRING_01";
    static constexpr std::string_view TeleportSound = "LV_05_TOWER_TELEPORT_PLATE_01";
    static constexpr std::string_view FanfareSound = "LV_Fanfarria_8";
    static constexpr float LandingHold = 0.2f;

    engine::AnimationCurve scaleCurve;
    engine::AnimationCurve positionCurve;
    std::vector<engine::Vector3> playerPosToReset; // one checkpoint per section
    std::string smokeEffect;
    engine::Ref<engine::Object> cameraFinalRoom;
    engine::Ref<SavePuzzleController> savePuzzleController;
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> coin;
    float startDelay = 0.5f;

    void ShortJump(Enums::Direction direction) { Jump(direction, false); }
    void LongJump(Enums::Direction direction) { Jump(direction, true); }
    bool CanJump() const { return flight.Flying(); } // whether a jump is under way
    void ResetPlayerPos();
    void CheckPoint(int phase) { indexPhase = phase; }
    void ChangeCamera();
    void PlayAudioPuzzleCompleted();

    int Phase() const { return indexPhase; }

protected:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDeactivate() override;

private:
    engine::Routine TakeHero();
    engine::Routine Landing();
    void Jump(Enums::Direction direction, bool longJump);
    void SetShadow(bool shown) const;
    void RestoreHero();

    engine::Ref<engine::Object> player; // the hero's object
    JumpFlight flight;
    int indexPhase = 0;
    HeroHold hold{HeroKey};
    engine::RoutineSlot takeHero;
    engine::RoutineSlot moveAgainRoutine;
};
